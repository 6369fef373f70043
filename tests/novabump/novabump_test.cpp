// The updater stand-in and the files the shell reads, as they ship in the
// program folder: the built Novabump runs for each command line the programs
// give it, and the shell's start-up runs against the program folder itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ports/posix_process_port.h"
#include "shell/startup.h"
#include "shell/update_history.h"
#include "shell/version_file.h"
#include "tools/novabump/update_check.h"
#include "tests/support/memory_settings_store.h"
#include "tests/support/recording_shell_ports.h"
#include "tests/support/run_program.h"
#include "tests/support/scripted_message_box.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

const fs::path kProgramDir = SUITE_PROGRAM_DIR;

TEST(Novabump, NeverAsksTheProgramToEnd) {
  struct Case {
    std::vector<std::string> args;
    int code;
  };
  const Case cases[] = {
      {{"False"}, 0},  // no check wanted at start-up
      {{"True"}, 1},   // a check wanted, none possible
      {{}, 1},         // the help menu's update command
      {{"true"}, 2},   // not a command line the programs give
      {{"True", "extra"}, 2},
  };
  const test::TempFolder folder;
  for (const Case& c : cases) {
    const int code = test::RunProgram(kProgramDir / "Novabump", c.args, folder.path());
    EXPECT_EQ(code, c.code) << testing::PrintToString(c.args);
    EXPECT_NE(code, 3);
  }
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

// A check the user asked for (at start-up with True, or from the help menu)
// is answered with a message, not only a line on standard error that no
// user sees.
TEST(Novabump, TellsTheUserThatItCannotCheck) {
  struct Case {
    std::vector<std::string_view> args;
    int code;
    bool told;
  };
  const Case cases[] = {
      {{"False"}, 0, false},
      {{"True"}, 1, true},
      {{}, 1, true},
      {{"true"}, 2, false},
  };
  for (const Case& c : cases) {
    std::vector<std::string> told;
    const int code = novabump::CheckForUpdate(
        c.args, [&](const std::string& text, const std::string& caption) {
          told.push_back("[" + caption + "] " + text);
        });
    EXPECT_EQ(code, c.code);
    if (c.told) {
      ASSERT_EQ(told.size(), 1u);
      EXPECT_EQ(told[0].rfind("[最新バージョンの確認] 最新バージョンを確認できません。", 0), 0u)
          << told[0];
    } else {
      EXPECT_TRUE(told.empty());
    }
  }
}

TEST(ShippedFiles, VersionTextIsReadFromTheProgramFolder) {
  EXPECT_EQ(shell::ReadVersionText(kProgramDir), "1.0.0");
}

TEST(ShippedFiles, UpdateHistoryNamedByLineSevenShips) {
  const auto target = shell::UpdateHistoryTarget(kProgramDir);
  ASSERT_TRUE(target);
  EXPECT_EQ(fs::path(*target), kProgramDir / "更新履歴.txt");
  EXPECT_TRUE(fs::is_regular_file(*target));
}

TEST(ShippedFiles, StartUpWithTheRealUpdaterGoesOn) {
  const fs::path start_dir = fs::current_path();
  std::vector<std::string> log;
  test::MemorySettingsStore settings;
  settings.Put("Brel_SUB", "Settings", "VerCheckFlag", "True");
  test::ScriptedMessageBox messages{&log};
  test::FakeInstance instance;
  test::RecordingSplash splash{log};
  test::RecordingMainForm main_form{log};
  ports::PosixProcessPort process;
  shell::ShellState state;

  const auto outcome =
      shell::Main(shell::kBrelpredProfile, kProgramDir, state,
                  shell::StartupPorts{instance, messages, settings, splash, process, main_form});
  fs::current_path(start_dir);

  EXPECT_EQ(outcome, shell::StartOutcome::MainFormShown);
  EXPECT_EQ(log, (std::vector<std::string>{"splash show", "main form show"}));
  EXPECT_EQ(state.VersionText, "1.0.0");
  EXPECT_TRUE(state.VerCheckFlag);
}

}  // namespace
