/*
 * Runs the print command against the command fixture's scripted messages, process and main window.
 * With no calculated snapshot, it only says there is nothing to print and starts no program.
 * Otherwise it disables the main window, runs the viewer in the fixture's folder and enables the
 * window again. An edit made since the calculation is noted first. A viewer that cannot start is
 * reported only after the window is enabled again.
 */
#include "kosmcalc/mainwin/print_command.h"

#include <stdexcept>

#include "common/line_file.h"
#include "tests/kosmcalc/mainwin/command_fixture.h"

namespace kosmcalc::mainwin {
namespace {

using Lines = std::vector<std::string>;

class PrintCommandTest : public test::CommandFixture {
 protected:
  // Each call runs the click handler once and returns how the print ended, while the ports record
  // their messages and program runs.
  PrintEnd Print() { return printout_Click(files, commands, ports); }
  // As a calculation leaves the folder.
  void Calculated() {
    // Both the calculated snapshot and the results file are written. The test before any
    // calculation has neither.
    commands.WriteSnapshot(model::kSnapshotCalculated);
    common::WriteFileBytes(dir.path() / "cal_tnk.dat", "x");
  }
  PrintPorts ports{messages, process, main_window};
};

TEST_F(PrintCommandTest, BeforeAnyCalculationThereIsNothingToPrint) {
  EXPECT_EQ(Print(), PrintEnd::NothingToPrint);
  EXPECT_EQ(log, Lines{"message information ok default=0 [帳票印刷] "
                       "未計算の為、印刷する帳票はありません。"});
  // When there is nothing to print, no program is run and the window is never disabled.
  EXPECT_TRUE(process.lines.empty());
}

TEST_F(PrintCommandTest, UpToDateResultsGoStraightToTheViewer) {
  Calculated();
  EXPECT_EQ(Print(), PrintEnd::Printed);
  EXPECT_EQ(log, (Lines{"window disabled", "window enabled"}));
  EXPECT_EQ(process.lines, Lines{"run VIEWQEL2007 /PDTOPEN /KOSMCALC"});
  // The viewer is started with the fixture's folder as its folder.
  EXPECT_EQ(process.runs[0].folder, dir.path());
}

TEST_F(PrintCommandTest, AnEditAfterTheCalculationIsNoticedFirst) {
  Calculated();
  Edit();
  process.Script({3});
  // The edit notice is information only: the print still goes ahead with the earlier results.
  EXPECT_EQ(Print(), PrintEnd::Printed);
  EXPECT_EQ(log, (Lines{"message information ok default=0 [帳票印刷] "
                        "前回の計算よりデータが更新されています。\r\n"
                        "前回の計算結果の印刷を行います。",
                        "window disabled", "window enabled"}));
}

// The viewer is named with the folder it was looked for in and why it
// could not be started, once the window is enabled again.
TEST_F(PrintCommandTest, ViewerThatCannotStartIsReportedWithTheWindowEnabled) {
  Calculated();
  process.Script({test::kMissing});
  EXPECT_EQ(Print(), PrintEnd::ViewerMissing);
  // The enabled window is checked as well as the log, since the warning comes after the window is
  // enabled.
  EXPECT_TRUE(main_window.enabled);
  EXPECT_EQ(log, (Lines{"window disabled", "window enabled",
                        "message warning ok default=0 [帳票印刷] 帳票ビューアを起動できません。\r\n"
                        "プログラム：VIEWQEL2007\r\n探したフォルダ：" +
                            dir.path().string() + "\r\nプログラムのファイルがありません。"}));
}

// A viewer killed has still ended: nothing is said.
TEST_F(PrintCommandTest, KilledViewerEndsThePrintWithoutAWord) {
  Calculated();
  process.Script({test::kKilled});
  EXPECT_EQ(Print(), PrintEnd::Printed);
  EXPECT_EQ(log, (Lines{"window disabled", "window enabled"}));
}

TEST_F(PrintCommandTest, ViewerWaitThatThrowsLeavesTheWindowEnabled) {
  Calculated();
  // Even when the run throws, the window is enabled again before the exception leaves the command.
  // The exception is then passed on to the caller.
  process.on_run = [](const ports::ProgramRun&) { throw std::runtime_error("lost the viewer"); };
  EXPECT_THROW(Print(), std::runtime_error);
  EXPECT_TRUE(main_window.enabled);
  EXPECT_EQ(log, (Lines{"window disabled", "window enabled"}));
}

}  // namespace
}  // namespace kosmcalc::mainwin
