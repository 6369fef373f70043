#pragma once
// Starting a program and waiting for it while the window keeps handling its
// events: the POSIX process port with the Qt event loop run between polls.
#include <chrono>

#include "ports/posix_process_port.h"

namespace platform {

// Pause after each poll: short for the waits that would otherwise poll
// without pause (the engine, the report viewer, the pre-converter, the
// updater at start-up), 10 ms for the update command.
inline constexpr std::chrono::milliseconds kEventPollPause{5};
inline constexpr std::chrono::milliseconds kUpdaterPollPause{10};

class EventProcessPort : public ports::PosixProcessPort {
 public:
  // Between polls the pending events of the window are processed, then the
  // wait pauses.
  explicit EventProcessPort(std::chrono::milliseconds pause = kEventPollPause);
};

}  // namespace platform
