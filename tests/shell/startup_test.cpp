/*
 * Tests shell::Main, the start sequence shared by both programs, against ShellFixture's recording
 * ports. A normal start makes the program folder current and reads the version text. It then shows
 * the splash, runs the updater with the stored check flag and shows the main form. The start ends
 * early when another instance is running, when the settlement program's engine file is missing, or
 * when the updater exits with code 3. Start runs Main with the fixture's folder and ports for a
 * given profile, and StartPrediction does so for the prediction profile.
 */
#include "shell/startup.h"

#include <gtest/gtest.h>

#include "tests/support/shell_fixture.h"

namespace {

namespace fs = std::filesystem;
using shell::StartOutcome;

class StartupTest : public test::ShellFixture {
 protected:
  StartOutcome Start(const shell::ShellProfile& profile) {
    return shell::Main(
        profile, AppDir(), state,
        shell::StartupPorts{instance, messages, settings, splash, process, main_form});
  }
  StartOutcome StartPrediction() { return Start(shell::kBrelpredProfile); }

  shell::ShellState state;
};

TEST_F(StartupTest, NormalStartShowsSplashRunsUpdaterThenMainForm) {
  // The settlement program needs its engine file; SYSVER.DAT gives the version text.
  PutFile("SETLENG", "");
  PutFile("SYSVER.DAT", "\"1.0.0\"\r\n");
  EXPECT_EQ(Start(shell::kKosmcalcProfile), StartOutcome::MainFormShown);
  EXPECT_EQ(log, (std::vector<std::string>{"splash show", "run Novabump False", "main form show"}));
  EXPECT_EQ(state.AppDir, AppDir());
  EXPECT_EQ(fs::current_path(), AppDir());
  EXPECT_EQ(state.VersionText, "1.0.0");
  EXPECT_FALSE(state.VerCheckFlag);
  // The updater is started by its path in the program folder, from there.
  ASSERT_EQ(process.runs.size(), 1u);
  EXPECT_EQ(process.runs[0].program, AppDir() / "Novabump");
  EXPECT_EQ(process.runs[0].folder, AppDir());
}

TEST_F(StartupTest, SecondInstanceEndsBeforeAnythingElse) {
  // A previous instance ends the start before the current folder is changed or AppDir is set.
  instance.previous = true;
  const fs::path before = fs::current_path();
  EXPECT_EQ(StartPrediction(), StartOutcome::ProgramEnds);
  EXPECT_EQ(log, (std::vector<std::string>{"message critical ok default=0 [ロードエラー] "
                                           "このアプリケーションは既に起動しています。"}));
  EXPECT_EQ(fs::current_path(), before);
  EXPECT_TRUE(state.AppDir.empty());
}

TEST_F(StartupTest, MissingEngineEndsTheSettlementProgramOnly) {
  // The fixture's folder has no engine file, so the settlement program stops with a critical
  // message; the prediction program does not need that file and starts.
  EXPECT_EQ(Start(shell::kKosmcalcProfile), StartOutcome::ProgramEnds);
  EXPECT_EQ(
      log,
      (std::vector<std::string>{"message critical ok default=0 [エラー] "
                                "実行ファイル(setleng.exe)が見つかりません。\r\n"
                                "セットアップが正常に行われていない可能性があります。\r\n"
                                "システムを終了します。\r\n"
                                "プログラム：SETLENG\r\n探したフォルダ：" +
                                AppDir().string() + "\r\nプログラムのファイルがありません。"}));

  log.clear();
  EXPECT_EQ(StartPrediction(), StartOutcome::MainFormShown);
  EXPECT_EQ(log.back(), "main form show");
}

TEST_F(StartupTest, EngineIsFoundWithoutRegardToCase) {
  // A lower-case name is accepted for the engine file.
  PutFile("setleng", "");
  EXPECT_EQ(Start(shell::kKosmcalcProfile), StartOutcome::MainFormShown);
}

TEST_F(StartupTest, VersionTextIsTheFirstItemOfSysverDat) {
  struct Case {
    const char* bytes;
    const char* version;
  };
  // The version is the first comma-separated item of the first line, unquoted and trimmed; a
  // quoted item may contain a comma, and an unclosed quote gives an empty version.
  const Case cases[] = {
      {"1.2.3,2026\r\n", "1.2.3"},
      {"\"1.0.0\"\r\n", "1.0.0"},
      {"\"2.0, beta\",2026\r\n", "2.0, beta"},
      {"  3.1  \r\nsecond line\r\n", "3.1"},
      {"4.0", "4.0"},
      {"", ""},
      {"\"broken\r\n", ""},
  };
  for (const Case& c : cases) {
    PutFile("SYSVER.DAT", c.bytes);
    // The outcome is not checked; only the version text matters here.
    StartPrediction();
    EXPECT_EQ(state.VersionText, c.version) << c.bytes;
  }
}

TEST_F(StartupTest, MissingVersionFileGivesAnEmptyVersionAndTheStartGoesOn) {
  // A stale value is replaced by empty when the file is missing.
  state.VersionText = "stale";
  EXPECT_EQ(StartPrediction(), StartOutcome::MainFormShown);
  EXPECT_EQ(state.VersionText, "");
}

TEST_F(StartupTest, VersionFileNameIgnoresCase) {
  PutFile("sysver.dat", "5.5\r\n");
  StartPrediction();
  EXPECT_EQ(state.VersionText, "5.5");
}

TEST_F(StartupTest, UpdaterGetsTheStoredCheckFlag) {
  struct Case {
    const char* stored;  // nullptr: no setting
    bool flag;
  };
  // True in any letter case and -1 read as true; anything else, no setting included, reads as
  // false.
  const Case cases[] = {
      {nullptr, false}, {"False", false}, {"True", true}, {"true", true},
      {"-1", true},     {"0", false},     {"yes", false}, {"", false},
  };
  for (const Case& c : cases) {
    // A fresh store for each case, so no value carries over from the previous one.
    test::MemorySettingsStore store;
    if (c.stored) store.Put("Brel_SUB", "Settings", "VerCheckFlag", c.stored);
    process.lines.clear();
    shell::Main(shell::kBrelpredProfile, AppDir(), state,
                shell::StartupPorts{instance, messages, store, splash, process, main_form});
    EXPECT_EQ(state.VerCheckFlag, c.flag) << (c.stored ? c.stored : "(none)");
    EXPECT_EQ(process.lines,
              std::vector<std::string>{c.flag ? "run Novabump True" : "run Novabump False"});
    // Reading the flag at start writes nothing back to the store.
    EXPECT_TRUE(store.lines.empty());
  }
}

TEST_F(StartupTest, CheckFlagIsReadUnderTheProgramsOwnName) {
  // A flag stored under the settlement program's name is not read by the prediction program.
  settings.Put("Kosm_SUB", "Settings", "VerCheckFlag", "True");
  StartPrediction();
  EXPECT_FALSE(state.VerCheckFlag);
}

TEST_F(StartupTest, UpdaterExitCodeThreeEndsWithoutMainForm) {
  // Exit code 3 closes the splash and ends without showing the main form.
  process.Script({3});
  EXPECT_EQ(StartPrediction(), StartOutcome::ProgramEnds);
  EXPECT_EQ(log, (std::vector<std::string>{"splash show", "run Novabump False", "splash close"}));
}

TEST_F(StartupTest, EveryOtherUpdaterOutcomeGoesOn) {
  // Every other exit code, a killed updater and a missing one all go on to the main form.
  const ports::ProgramEnd outcomes[] = {{0}, {1}, {2}, {4}, {255}, test::kKilled, test::kMissing};
  for (const auto& outcome : outcomes) {
    log.clear();
    process.Script({outcome});
    EXPECT_EQ(StartPrediction(), StartOutcome::MainFormShown) << outcome.exit_code.value_or(-1);
    EXPECT_EQ(log.back(), "main form show");
  }
}

// An updater that could not be started is said, naming it, the folder it
// was looked for in and why, and the start goes on; one that ran says
// nothing of itself.
TEST_F(StartupTest, UpdaterThatCannotStartIsSaidAndTheStartGoesOn) {
  // No exit code and the error number EACCES, which gives the permission message.
  process.Script({ports::ProgramEnd{std::nullopt, EACCES}});
  EXPECT_EQ(StartPrediction(), StartOutcome::MainFormShown);
  EXPECT_EQ(log, (std::vector<std::string>{"splash show", "run Novabump False",
                                           "message warning ok default=0 [Brelvista] "
                                           "更新プログラムを起動できません。\r\n"
                                           "プログラム：Novabump\r\n探したフォルダ：" +
                                               AppDir().string() + "\r\n実行の権限がありません。",
                                           "main form show"}));
  log.clear();
  // A killed updater did start, so nothing is said about it.
  process.Script({test::kKilled});
  StartPrediction();
  EXPECT_EQ(log, (std::vector<std::string>{"splash show", "run Novabump False", "main form show"}));
}

TEST_F(StartupTest, UpdaterFileIsFoundWithoutRegardToCase) {
  // The updater file is found in upper case and run under that name.
  PutFile("NOVABUMP", "");
  StartPrediction();
  ASSERT_EQ(process.runs.size(), 1u);
  EXPECT_EQ(process.runs[0].program, AppDir() / "NOVABUMP");
}

}  // namespace
