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
