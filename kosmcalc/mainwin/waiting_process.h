#pragma once
// Starting another program (the engine, the report viewer, the DXF
// pre-converter, the updater) through the window, which keeps processing its
// events while the program runs and must know that it is waiting: closing
// the window then would leave the program running unseen and the command
// that waits for it without its window.

#include "ports/process_port.h"

namespace kosmcalc::mainwin {

class WaitingProcess : public ports::ProcessPort {
 public:
  explicit WaitingProcess(ports::ProcessPort& programs) : programs_(programs) {}

  ports::ProgramEnd RunAndWait(const ports::ProgramRun& run) override {
    ++waits_;
    struct Done {
      int& waits;
      ~Done() { --waits; }
    } done{waits_};
    return programs_.RunAndWait(run);
  }

  // True while a command waits for a program to end.
  bool Waiting() const { return waits_ > 0; }

 private:
  ports::ProcessPort& programs_;
  int waits_ = 0;
};

}  // namespace kosmcalc::mainwin
