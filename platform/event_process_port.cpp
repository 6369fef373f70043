/*
 * Gives the POSIX process port a poll hook that runs pending Qt events.
 */
#include "platform/event_process_port.h"

#include <QCoreApplication>

namespace platform {

EventProcessPort::EventProcessPort(std::chrono::milliseconds pause)
    : PosixProcessPort([] { QCoreApplication::processEvents(); }, pause) {}

}  // namespace platform
