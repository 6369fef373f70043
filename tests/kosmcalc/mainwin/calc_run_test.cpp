#include "kosmcalc/mainwin/calc_run.h"

#include "kosmcalc/mainwin/print_command.h"

#include "common/app_dir.h"
#include "common/cp932.h"
#include "common/format.h"
#include "common/line_file.h"
#include "ports/posix_process_port.h"
#include "tests/kosmcalc/mainwin/command_fixture.h"
#include "tests/kosmcalc/model/small_project.h"

namespace kosmcalc::mainwin {
namespace {

using Lines = std::vector<std::string>;
using Answer = test::ScriptedMessageBox::Answer;

const char* const kFailureMessage =
    "message warning ok default=0 [] 計算過程でエラーが発生しました。";

std::string Table(int rows, double settlement) {
  common::LineBuffer b;
  for (int i = 0; i < rows; ++i) b.Add(common::Format("%lf,%lf,%lf", i * 0.04, 0.0, settlement));
  return b.Bytes();
}

// 21:07:05 on 13 December 2026.
std::tm TestTime() {
  std::tm t{};
  t.tm_year = 126;
  t.tm_mon = 11;
  t.tm_mday = 13;
  t.tm_hour = 21;
  t.tm_min = 7;
  t.tm_sec = 5;
  return t;
}

class CalcRunTest : public test::CommandFixture {
 protected:
  CalcRunTest() {
    *project = *test::SmallProject();
    commands.WriteSnapshot(model::kSnapshotOriginal);
    // The engine's part: the result tables and the condition echo.
    process.on_run = [this](const ports::ProgramRun& run) {
      engine_saw_conditions = std::filesystem::exists(run.folder / "CAL_TNK.DAT");
      engine_window_enabled = main_window.enabled;
      engine_pointer = window.pointer;
      engine_status = window.panels[0];
      common::WriteFileBytes(run.folder / "tnk.csv", Table(1000, 0.5));
      common::WriteFileBytes(run.folder / "tnk1.csv", Table(2, 0.25));
      common::WriteFileBytes(run.folder / "CHK_LIST.TMP", common::ToCp932("条件\r\n"));
    };
    log.clear();
  }

  CalcRunEnd Run() { return cal_tnk_Click(*project, files, commands, ports, TestTime); }

  test::ScriptedOptionsDialog options{log};
  CalcRunPorts ports{messages, process, window, main_window, main_window, options, window, window};
  bool engine_saw_conditions = false;
  double painted_settlement = -9;
  bool engine_window_enabled = true;
  std::int16_t engine_pointer = model::kDefaultPointer;
  std::string engine_status;
};

TEST_F(CalcRunTest, UnchangedProjectRunsStraightThrough) {
  common::WriteFileBytes(dir.path() / "TK_DT_01.PDT", "old");
  window.StartIn(model::CMD_LINE_ADD);

  EXPECT_EQ(Run(), CalcRunEnd::Done);

  EXPECT_EQ(log, (Lines{"neutral mode", "cmd_mode 0", "options dialog", "window disabled",
                        "pointer 11", "status 1 沈下計算中です。しばらくお待ちください。",
                        "status 1 ", "pointer 0", "window enabled", "paint"}));
  EXPECT_EQ(process.lines, Lines{"run SETLENG"});
  EXPECT_EQ(process.runs[0].folder, dir.path());
  EXPECT_TRUE(process.runs[0].arguments.empty());
  EXPECT_TRUE(engine_saw_conditions);
  EXPECT_FALSE(engine_window_enabled);
  EXPECT_EQ(engine_pointer, model::kBusyPointer);
  EXPECT_EQ(engine_status, kCalcWaitText);
  EXPECT_FALSE(Exists("TK_DT_01.PDT"));
  EXPECT_TRUE(Exists("KOSM_JKN.CAL"));
  EXPECT_EQ(commands.SnapshotsDiffer(model::kSnapshotCalculated, model::kSnapshotOriginal), 0);

  EXPECT_DOUBLE_EQ(project->ProfileResult[999].X, 39.96);
  EXPECT_DOUBLE_EQ(project->ProfileResult[999].Settlement, 0.5);
  EXPECT_DOUBLE_EQ(project->PositionResult[1].Settlement, 0.25);
  EXPECT_EQ(project->PositionResult[2].Settlement, -1.0);
  const auto& s = project->Conditions.CalcStamp;
  EXPECT_EQ((Lines{std::to_string(s[0][0]), std::to_string(s[1][0]), std::to_string(s[2][0]),
                   std::to_string(s[0][1]), std::to_string(s[1][1]), std::to_string(s[2][1])}),
            (Lines{"26", "12", "13", "21", "7", "5"}));
  EXPECT_EQ(s[3][0], 0);
  const auto report = common::ReadLines(dir.path() / "CHK00000.PDT").value_or(Lines{});
  ASSERT_EQ(report.size(), 4u);
  EXPECT_EQ(report[1], "  26  12  13  21   7   5        " + common::ToCp932("無題"));
  EXPECT_TRUE(Exists("C_LIST00.PFM"));
}

TEST_F(CalcRunTest, StageGapEndsTheRunBeforeTheOptions) {
  project->EmbBlocks[1].Stage = 3;
  project->Counts.PointLoadCount = 0;
  project->Counts.LineLoadCount = 0;
  project->Counts.StripLoadCount = 0;
  EXPECT_EQ(Run(), CalcRunEnd::StageGap);
  EXPECT_EQ(log, Lines{"message warning ok default=0 [] "
                       "段階載荷番号に抜けがあります。連番に再設定して下さい"});
  EXPECT_EQ(project->Stages.StageCount, 3);
  EXPECT_FALSE(Exists("KOSM_JKN.CAL"));
}

TEST_F(CalcRunTest, CancelledOptionsTouchNoFile) {
  common::WriteFileBytes(dir.path() / "TNK.CSV", "old");
  project->ProfileResult[0].Settlement = 9;
  options.on_show = [&] { window.set_cmd_mode(model::CMD_CANCELLED); };
  EXPECT_EQ(Run(), CalcRunEnd::Cancelled);
  EXPECT_EQ(window.cmd_mode(), model::CMD_IDLE);
  EXPECT_EQ(log.back(), "cmd_mode 0");
  EXPECT_FALSE(Exists("KOSM_JKN.CAL"));
  EXPECT_FALSE(Exists("KOSM_JKN.EDT"));
  EXPECT_TRUE(Exists("TNK.CSV"));
  EXPECT_TRUE(process.lines.empty());
  EXPECT_EQ(project->ProfileResult[0].Settlement, 9);
}

TEST_F(CalcRunTest, ChangedProjectAsksAndCancelEndsTheRun) {
  Edit();
  messages.Script({Answer::Cancel});
  EXPECT_EQ(Run(), CalcRunEnd::Cancelled);
  EXPECT_EQ(MessageLines(), Lines{"message information yesnocancel default=1 [保存確認] "
                                  "検討条件が更新されています。保存しますか？"});
  EXPECT_FALSE(Exists("KOSM_JKN.CAL"));
}

// Yes asked to keep the changes; the run does not go on without them.
TEST_F(CalcRunTest, YesOnAnUntitledProjectWithACancelledSaveAsEndsTheRun) {
  common::WriteFileBytes(dir.path() / "TNK.CSV", "old");
  Edit();
  messages.Script({Answer::Yes});
  file_dialog.Script({std::nullopt});
  EXPECT_EQ(Run(), CalcRunEnd::Cancelled);
  EXPECT_TRUE(process.lines.empty());
  EXPECT_FALSE(Exists("KOSM_JKN.CAL"));
  EXPECT_TRUE(Exists("TNK.CSV"));
  EXPECT_EQ(project->Conditions.JobName, "変更");
}

// An engine that ends on a fatal condition (with its own message) or that
// cannot be started leaves no result current: the earlier run's results
// are no longer drawn, whatever the engine left goes with the condition
// file, and printing has nothing to print. The stamp of the last
// calculation stays (only a complete run writes the check list it stamps).
TEST_F(CalcRunTest, AnEngineThatEndsWithoutResultsLeavesNoneCurrent) {
  const struct {
    const char* what;
    ports::ProgramEnd end_of_engine;
    CalcRunEnd end;
    Lines messages;
  } cases[] = {
      {"ended on a fatal condition", {1}, CalcRunEnd::EngineFailed, {}},
      {"killed on the way", test::kKilled, CalcRunEnd::Failed, {kFailureMessage}},
      {"not started",
       test::kMissing,
       CalcRunEnd::Failed,
       {std::string(kFailureMessage) + "\r\nプログラム：SETLENG\r\n探したフォルダ：" +
        dir.path().string() + "\r\nプログラムのファイルがありません。"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    common::WriteFileBytes(dir.path() / "TNK.CSV", "old");
    common::WriteFileBytes(dir.path() / "tnk2.csv", "old");
    common::WriteFileBytes(dir.path() / "ork_check.csv", "old");
    project->ProfileResult[0] = {1, 0, 9};
    project->PositionResult[0] = {20, 0, 8};
    project->Conditions.CalcStamp[0][0] = 25;
    // An engine killed part-way may leave a position's reports.
    process.on_run = [](const ports::ProgramRun& run) {
      common::WriteFileBytes(run.folder / "TK_DT_01.PDT", "first position");
      common::WriteFileBytes(run.folder / "TNJ_H_01.PZK", "first position");
      common::WriteFileBytes(run.folder / "TNK_Z_01.PZK", "first position");
    };
    process.Script({c.end_of_engine});
    messages.shown.clear();
    EXPECT_EQ(Run(), c.end);
    EXPECT_EQ(MessageLines(), c.messages);
    EXPECT_TRUE(main_window.enabled);
    for (const char* name : {"TNK.CSV", "tnk2.csv", "ork_check.csv", "CAL_TNK.DAT", "TK_DT_01.PDT",
                             "TNJ_H_01.PZK", "TNK_Z_01.PZK"}) {
      EXPECT_FALSE(Exists(name)) << name;
    }
    EXPECT_EQ(project->ProfileResult[0].Settlement, 0);
    EXPECT_EQ(project->PositionResult[0].Settlement, -1.0);
    EXPECT_EQ(project->Conditions.CalcStamp[0][0], 25);

    messages.shown.clear();
    process.lines.clear();
    EXPECT_EQ(printout_Click(files, commands, PrintPorts{messages, process, main_window}),
              PrintEnd::NothingToPrint);
    EXPECT_EQ(MessageLines(), Lines{"message information ok default=0 [帳票印刷] "
                                    "未計算の為、印刷する帳票はありません。"});
    EXPECT_TRUE(process.lines.empty());
  }
}

// An engine that could not be started is named with the folder it was
// looked for in and why; one killed on the way gets the catch-all message
// alone.
TEST_F(CalcRunTest, EngineThatCannotStartIsReported) {
  process.on_run = nullptr;
  process.Script({test::kMissing, test::kKilled});
  EXPECT_EQ(Run(), CalcRunEnd::Failed);
  EXPECT_EQ(MessageLines(),
            Lines{std::string(kFailureMessage) + "\r\nプログラム：SETLENG\r\n探したフォルダ：" +
                  dir.path().string() + "\r\nプログラムのファイルがありません。"});
  EXPECT_TRUE(main_window.enabled);
  messages.shown.clear();
  EXPECT_EQ(Run(), CalcRunEnd::Failed);
  EXPECT_EQ(MessageLines(), Lines{kFailureMessage});
  EXPECT_TRUE(main_window.enabled);
}

// However the engine ends, the window is enabled again and shows neither
// the busy pointer nor the waiting text.
TEST_F(CalcRunTest, EveryEndOfTheEngineUndoesTheWait) {
  const struct {
    const char* what;
    ports::ProgramEnd engine;
    CalcRunEnd end;
  } cases[] = {
      {"done", {0}, CalcRunEnd::Done},
      {"failed", {1}, CalcRunEnd::EngineFailed},
      {"not started", test::kMissing, CalcRunEnd::Failed},
      {"killed", test::kKilled, CalcRunEnd::Failed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    process.Script({c.engine});
    EXPECT_EQ(Run(), c.end);
    EXPECT_EQ(engine_pointer, model::kBusyPointer);
    EXPECT_EQ(engine_status, kCalcWaitText);
    EXPECT_TRUE(main_window.enabled);
    EXPECT_EQ(window.pointer, model::kDefaultPointer);
    EXPECT_EQ(window.panels[0], "");
  }
}

TEST_F(CalcRunTest, ShortPositionTableIsReportedAfterTheProfileWasRead) {
  process.on_run = [](const ports::ProgramRun& run) {
    common::WriteFileBytes(run.folder / "tnk.csv", Table(1000, 0.5));
    common::WriteFileBytes(run.folder / "tnk1.csv", Table(1, 0.25));
  };
  EXPECT_EQ(Run(), CalcRunEnd::Failed);
  EXPECT_EQ(MessageLines(), Lines{kFailureMessage});
  EXPECT_DOUBLE_EQ(project->ProfileResult[0].Settlement, 0.5);
  EXPECT_EQ(project->Conditions.CalcStamp[0][0], 0);
}

TEST_F(CalcRunTest, MissingCheckListIsReportedAfterTheStamp) {
  process.on_run = [](const ports::ProgramRun& run) {
    common::WriteFileBytes(run.folder / "tnk.csv", Table(1000, 0.5));
    common::WriteFileBytes(run.folder / "tnk1.csv", Table(2, 0.25));
  };
  EXPECT_EQ(Run(), CalcRunEnd::Failed);
  EXPECT_EQ(MessageLines(), Lines{kFailureMessage});
  EXPECT_EQ(project->Conditions.CalcStamp[0][0], 26);
}

TEST_F(CalcRunTest, IncompleteConditionFileStartsNoEngine) {
  common::WriteFileBytes(dir.path() / "TNK.CSV", "old");
  project->SoilBlocks[0].VertexX[1] += 0.0000001;
  commands.WriteSnapshot(model::kSnapshotOriginal);
  EXPECT_EQ(Run(), CalcRunEnd::ConditionIncomplete);
  ASSERT_EQ(MessageLines().size(), 1u);
  EXPECT_NE(MessageLines()[0].find("【S1】土層ブロックを構成する境界点がありません"),
            std::string::npos);
  EXPECT_TRUE(process.lines.empty());
  EXPECT_FALSE(Exists("TNK.CSV"));
}

// The earlier run's settled surface is not drawn after a run that stopped
// at an incomplete condition file either: its outputs are gone.
TEST_F(CalcRunTest, IncompleteConditionFileClearsTheResults) {
  project->ProfileResult[0] = {1, 0, 9};
  project->PositionResult[0] = {20, 0, 8};
  project->SoilBlocks[0].VertexX[1] += 0.0000001;
  commands.WriteSnapshot(model::kSnapshotOriginal);
  EXPECT_EQ(Run(), CalcRunEnd::ConditionIncomplete);
  EXPECT_EQ(project->ProfileResult[0].Settlement, 0);
  EXPECT_EQ(project->PositionResult[0].Settlement, -1.0);
}

// The part of "CAL_TNK.DAT" written before the bad vertex, and the reports of
// an earlier run, would let printing show an earlier project's results as
// this one's.
TEST_F(CalcRunTest, IncompleteConditionFileLeavesNothingToPrint) {
  for (const char* name : {"CHK00000.PDT", "C_LIST00.PFM", "C_LIST01.PFM", "TNK_MAX.PZK"}) {
    common::WriteFileBytes(dir.path() / name, "earlier run");
  }
  common::WriteFileBytes(dir.path() / "tnk2.csv", "earlier run");
  project->SoilBlocks[0].VertexX[1] += 0.0000001;
  commands.WriteSnapshot(model::kSnapshotOriginal);
  EXPECT_EQ(Run(), CalcRunEnd::ConditionIncomplete);
  for (const char* name :
       {"CAL_TNK.DAT", "CHK00000.PDT", "C_LIST00.PFM", "C_LIST01.PFM", "TNK_MAX.PZK"}) {
    EXPECT_FALSE(Exists(name)) << name;
  }
  EXPECT_FALSE(Exists("tnk2.csv"));  // read by no program, yet no table of an earlier run stays

  messages.lines.clear();
  log.clear();
  EXPECT_EQ(printout_Click(files, commands, PrintPorts{messages, process, main_window}),
            PrintEnd::NothingToPrint);
  EXPECT_TRUE(process.lines.empty());
}

// An engine that ends with 0 but leaves no profile table has not calculated:
// the run fails, and the settled surface of the earlier run goes.
TEST_F(CalcRunTest, MissingResultTableAfterExitCodeZeroIsAFailure) {
  project->ProfileResult[500] = {20, 1, 0.7};
  project->PositionResult[0] = {15, 1, 0.6};
  project->Conditions.CalcStamp[0][0] = 25;
  process.on_run = [](const ports::ProgramRun& run) {
    common::WriteFileBytes(run.folder / "tnk1.csv", Table(2, 0.25));
  };
  main_window.on_paint = [&] { painted_settlement = project->ProfileResult[500].Settlement; };
  EXPECT_EQ(Run(), CalcRunEnd::Failed);
  EXPECT_EQ(MessageLines(), Lines{kFailureMessage});
  EXPECT_EQ(project->ProfileResult[500].Settlement, 0);
  EXPECT_EQ(project->ProfileResult[500].X, 0);
  EXPECT_EQ(project->PositionResult[0].Settlement, -1.0);
  EXPECT_EQ(painted_settlement, 0);  // the drawing has dropped the old surface
  EXPECT_EQ(project->Conditions.CalcStamp[0][0], 25);
  EXPECT_TRUE(main_window.enabled);
}

TEST_F(CalcRunTest, MissingPositionTableKeepsTheNewProfile) {
  project->PositionResult[0] = {15, 1, 0.6};
  process.on_run = [](const ports::ProgramRun& run) {
    common::WriteFileBytes(run.folder / "tnk.csv", Table(1000, 0.5));
  };
  EXPECT_EQ(Run(), CalcRunEnd::Failed);
  EXPECT_EQ(MessageLines(), Lines{kFailureMessage});
  EXPECT_DOUBLE_EQ(project->ProfileResult[500].Settlement, 0.5);
  EXPECT_EQ(project->PositionResult[0].Settlement, -1.0);
}

TEST_F(CalcRunTest, CalcSnapshotThatCannotBeWrittenEndsTheRunBeforeAnyDeletion) {
  std::filesystem::create_directory(dir.path() / "KOSM_JKN.CAL");  // cannot be replaced
  common::WriteFileBytes(dir.path() / "TNK.CSV", "old");
  EXPECT_EQ(Run(), CalcRunEnd::SnapshotFailed);
  EXPECT_EQ(MessageLines(),
            Lines{"message warning ok default=0 [] "
                  "計算用条件ﾌｧｲﾙ(KOSM_JKN)に書き込み出来ません。\r\n" +
                  (dir.path() / "KOSM_JKN.CAL").string() + "\r\n同じ名前のフォルダがあります。"});
  EXPECT_TRUE(Exists("TNK.CSV"));
  EXPECT_FALSE(Exists("CAL_TNK.DAT"));
  EXPECT_TRUE(process.lines.empty());
}

TEST(StampCalculation, TakesEachNumberOfTheClock) {
  model::CalcConditions c;
  std::tm t{};
  t.tm_year = 100;  // 2000
  t.tm_mon = 0;
  t.tm_mday = 1;
  StampCalculation(c, t);
  EXPECT_EQ(c.CalcStamp[0][0], 0);
  EXPECT_EQ(c.CalcStamp[1][0], 1);
  EXPECT_EQ(c.CalcStamp[2][0], 1);
}

// The real engine on the small project: the results come back into the
// tables and the check list is paged.
TEST_F(CalcRunTest, RealEngineResultsAreReadBack) {
  const auto engine = common::FindFileNoCase(SUITE_PROGRAM_DIR, "SETLENG");
  ASSERT_TRUE(engine);
  std::filesystem::copy_file(*engine, dir.path() / "SETLENG");
  ports::PosixProcessPort real_process;
  CalcRunPorts real{messages,    real_process, window, main_window,
                    main_window, options,      window, window};

  EXPECT_EQ(cal_tnk_Click(*project, files, commands, real, TestTime), CalcRunEnd::Done);

  EXPECT_TRUE(MessageLines().empty());
  // Positions at their x along the section, where the clay under the
  // embankment settles (a settlement is positive).
  for (int i = 0; i < 2; ++i) {
    EXPECT_DOUBLE_EQ(project->PositionResult[i].X, project->Conditions.PositionX[i]);
    EXPECT_GT(project->PositionResult[i].Settlement, 0.0);
  }
  EXPECT_EQ(project->PositionResult[2].Settlement, -1.0);
  // The profile spans the 40 m section in 1000 steps of 0.04 m; row 0 lies
  // 1 mm inside the left edge.
  EXPECT_NEAR(project->ProfileResult[0].X, 0.001, 1e-9);
  EXPECT_NEAR(project->ProfileResult[999].X, 39.96, 1e-9);
  EXPECT_GT(project->ProfileResult[500].Settlement, 0.0);
  const auto report = common::ReadLines(dir.path() / "CHK00000.PDT").value_or(Lines{});
  ASSERT_GE(report.size(), 4u);
  EXPECT_EQ(report[3], "$0  C_LIST00.PFM");
}

}  // namespace
}  // namespace kosmcalc::mainwin
