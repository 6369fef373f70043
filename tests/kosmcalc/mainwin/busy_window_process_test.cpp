#include "kosmcalc/mainwin/busy_window_process.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/kosmcalc/support/recording_command_ports.h"
#include "tests/kosmcalc/support/recording_window.h"
#include "tests/support/scripted_process.h"

namespace kosmcalc::mainwin {
namespace {

using Lines = std::vector<std::string>;

constexpr const char* kWaitText = "変換中です。";

// Every way a waited-for program can end.
struct Ending {
  const char* what;
  ports::ProgramEnd end;
  bool throws;
};
constexpr Ending kEndings[] = {
    {"exit code 0", {0}, false},
    {"exit code 3", {3}, false},
    {"cannot start", test::kMissing, false},
    {"killed", test::kKilled, false},
    {"the wait throws", {0}, true},
};

class BusyWindowProcessTest : public ::testing::Test {
 protected:
  // Runs the program as wait starts it, ending as ending says; records how
  // the window looked while the program ran.
  void Run(ports::ProcessPort& wait, const Ending& ending) {
    process.Script({ending.end});
    process.on_run = [this, &ending](const ports::ProgramRun&) {
      during_enabled = main_window.enabled;
      during_pointer = window.pointer;
      during_panel = window.panels[0];
      if (ending.throws) throw std::runtime_error("lost the process");
    };
    ports::ProgramRun run;
    run.program = "DXF_FIXUP";
    if (ending.throws) {
      EXPECT_THROW(wait.RunAndWait(run), std::runtime_error);
    } else {
      EXPECT_EQ(wait.RunAndWait(run), ending.end);
    }
  }

  std::vector<std::string> log;
  test::ScriptedProcess process;
  test::RecordingWindow window{&log};
  test::RecordingMainWindow main_window{log};
  bool during_enabled = true;
  std::int16_t during_pointer = -1;
  std::string during_panel;
};

// A program the user waits for: disabled, busy pointer and the text, then
// the neutral look again (panel 1 empty, default pointer) however it ended.
TEST_F(BusyWindowProcessTest, EveryEndingUndoesTheBusyLook) {
  for (const auto& ending : kEndings) {
    SCOPED_TRACE(ending.what);
    log.clear();
    BusyWindowProcess wait(process, {main_window, window, window}, kWaitText);
    Run(wait, ending);
    EXPECT_FALSE(during_enabled);
    EXPECT_EQ(during_pointer, model::kBusyPointer);
    EXPECT_EQ(during_panel, kWaitText);
    EXPECT_TRUE(main_window.enabled);
    EXPECT_EQ(window.pointer, model::kDefaultPointer);
    EXPECT_EQ(window.panels[0], "");
    EXPECT_EQ(log, (Lines{"window disabled", "pointer 11", "status 1 変換中です。", "status 1 ",
                          "pointer 0", "window enabled"}));
  }
}

// A program the user works in: only disabled, and enabled again however it
// ended; the pointer and the mode's prompt are left as they were.
TEST_F(BusyWindowProcessTest, WindowOnlyWaitEnablesAgainAndKeepsThePrompt) {
  for (const auto& ending : kEndings) {
    SCOPED_TRACE(ending.what);
    log.clear();
    window.pointer = model::kZoomPointer;
    window.panels[0] = "拡大範囲を指定してください";
    BusyWindowProcess wait(process, main_window);
    Run(wait, ending);
    EXPECT_FALSE(during_enabled);
    EXPECT_EQ(during_pointer, model::kZoomPointer);
    EXPECT_EQ(during_panel, "拡大範囲を指定してください");
    EXPECT_TRUE(main_window.enabled);
    EXPECT_EQ(window.pointer, model::kZoomPointer);
    EXPECT_EQ(window.panels[0], "拡大範囲を指定してください");
    EXPECT_EQ(log, (Lines{"window disabled", "window enabled"}));
  }
}

}  // namespace
}  // namespace kosmcalc::mainwin
