#pragma once
// A program that a command of the main window starts and waits for, with
// the window disabled, so that no second command (a second import, an Open,
// a calculation) runs in the middle of this one and mixes its project into
// it. While a program works on its own (the engine, the DXF pre-converter)
// the window also shows that it waits: the busy pointer, and what it waits
// for in status panel 1. Everything is undone when the program has ended,
// however it ended.
#include <string>
#include <utility>

#include "kosmcalc/mainwin/command_ports.h"
#include "kosmcalc/model/window_ports.h"
#include "ports/process_port.h"

namespace kosmcalc::mainwin {

struct BusyWindowPorts {
  WindowEnablePort& window;
  model::MousePointerPort& pointer;
  model::StatusBarPort& status;
};

class BusyWindowProcess : public ports::ProcessPort {
 public:
  // For a program the user waits for. text: what status panel 1 shows while
  // it runs. Afterwards panel 1 is empty and the pointer the default one:
  // the commands that wait have put the window into the neutral mode first,
  // which shows no prompt and the default pointer.
  BusyWindowProcess(ports::ProcessPort& programs, const BusyWindowPorts& ports, std::string text)
      : programs_(programs),
        window_(ports.window),
        pointer_(&ports.pointer),
        status_(&ports.status),
        text_(std::move(text)) {}

  // For a program the user works in (the report viewer): the window is only
  // disabled. A busy pointer over it would say that the user has to wait,
  // and panel 1 keeps the prompt of the mode the window is in, which holds
  // again when the program has ended.
  BusyWindowProcess(ports::ProcessPort& programs, WindowEnablePort& window)
      : programs_(programs), window_(window) {}

  ports::ProgramEnd RunAndWait(const ports::ProgramRun& run) override;

 private:
  void Begin();
  void End();

  ports::ProcessPort& programs_;
  WindowEnablePort& window_;
  model::MousePointerPort* pointer_ = nullptr;
  model::StatusBarPort* status_ = nullptr;
  std::string text_;
};

}  // namespace kosmcalc::mainwin
