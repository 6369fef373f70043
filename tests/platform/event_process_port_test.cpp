/*
 * Runs real shell commands through platform::EventProcessPort: RunAndWait gives back the child's
 * exit code, reports a missing program as not started, and keeps the Qt event loop turning during
 * the wait.
 */
#include "platform/event_process_port.h"

#include <gtest/gtest.h>

#include <QTimer>

#include "tests/support/qt_app.h"

namespace {

using ports::ProgramRun;

TEST(EventProcessPortTest, ReturnsTheExitCode) {
  test::QtApp();
  platform::EventProcessPort port;
  EXPECT_EQ(port.RunAndWait(ProgramRun{"/bin/sh", {"-c", "exit 3"}, "/"}).exit_code, 3);
  EXPECT_EQ(port.RunAndWait(ProgramRun{"/bin/sh", {"-c", "exit 0"}, "/"}).exit_code, 0);
  EXPECT_FALSE(port.RunAndWait(ProgramRun{"/no/such/program", {}, "/"}).Started());
}

TEST(EventProcessPortTest, TheWindowKeepsHandlingEventsWhileItWaits) {
  test::QtApp();
  for (const auto pause : {platform::kEventPollPause, platform::kUpdaterPollPause}) {
    platform::EventProcessPort port(pause);
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    EXPECT_EQ(port.RunAndWait(ProgramRun{"/bin/sh", {"-c", "sleep 0.3; exit 2"}, "/"}).exit_code,
              2);
    // A 10 ms timer over a 0.3 s wait could tick about 30 times, so at least five ticks for each
    // pause shows events ran while waiting.
    EXPECT_GE(ticks, 5) << "pause " << pause.count() << " ms";
  }
}

}  // namespace
