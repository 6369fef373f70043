#pragma once
// ProcessPort on POSIX spawn and wait, without Qt: the program is started by
// its path with its argument list (no shell, so blanks and quotes in an
// argument need no care) in the run's folder, and waited for by polling, so
// that a window program can let its events run between two polls.
#include <chrono>
#include <functional>

#include "ports/process_port.h"

namespace ports {

class PosixProcessPort : public ProcessPort {
 public:
  // between_polls runs after every poll that finds the program still
  // running (a window program processes its pending events there); without
  // it the wait simply blocks. poll_interval is the pause after it.
  explicit PosixProcessPort(
      std::function<void()> between_polls = {},
      std::chrono::milliseconds poll_interval = std::chrono::milliseconds(20));

  // The program's exit code (0..255); nothing when it cannot be started
  // (missing, not executable, folder missing: the errno in start_error) or
  // when it does not end normally (killed by a signal), which callers treat
  // as a failure.
  ProgramEnd RunAndWait(const ProgramRun& run) override;

 private:
  std::function<void()> between_polls_;
  std::chrono::milliseconds poll_interval_;
};

}  // namespace ports
