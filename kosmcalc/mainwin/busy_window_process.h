#pragma once
// A program that a command of the main window starts and waits for, with
// the window showing that it waits: disabled, so that no second command (a
// second import, an Open, a calculation) runs in the middle of this one and
// mixes its project into it; the busy pointer; and what it waits for in
// status panel 1. All three are undone when the program has ended, however
// it ended.
#include <optional>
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
  // text: what status panel 1 shows while the program runs.
  BusyWindowProcess(ports::ProcessPort& programs, const BusyWindowPorts& ports, std::string text)
      : programs_(programs), ports_(ports), text_(std::move(text)) {}

  // Afterwards panel 1 is empty and the pointer the default one: the
  // commands that wait have put the window into the neutral mode first,
  // which shows no prompt and the default pointer.
  std::optional<int> RunAndWait(const ports::ProgramRun& run) override;

 private:
  ports::ProcessPort& programs_;
  BusyWindowPorts ports_;
  std::string text_;
};

}  // namespace kosmcalc::mainwin
