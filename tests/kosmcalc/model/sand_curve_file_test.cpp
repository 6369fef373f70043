/*
 * Tests the sand curve file: ReadSandCurves parses a count line and then rows of one pressure and
 * five void ratios, the pressure going to every class's P and the ratio in column k + 1 to class
 * k's V. LoadSandCurves reads BKHough1.CSV from a folder and reports a failure through the message
 * box, SandCurveFileText writes the table back as text, and InitProjectData resets the project and
 * then loads the file. Curves start as Stale values so a check can tell which slots a read wrote.
 */
#include "kosmcalc/model/sand_curve_file.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/line_file.h"
#include "kosmcalc/model/project_reset.h"
#include "tests/support/scripted_message_box.h"
#include "tests/support/temp_folder.h"

namespace kosmcalc::model {
namespace {

// The one message line a failed load gives; for a refused file, its path and reason are appended
// to this same line.
const std::string kFailureLine =
    "message warning ok default=0 [] 条件ﾌｧｲﾙ(BKHough1.CSV)が読み込み出来ません。";

// Sand curves whose every slot holds -7, to see what a read leaves alone.
SandCurveTable Stale() {
  // None of the test files produce a count of 9 or a value of -7, so any slot still holding them
  // was left untouched.
  SandCurveTable curves{};
  for (auto& c : curves) {
    c.Count = 9;
    c.P.fill(-7);
    c.V.fill(-7);
  }
  return curves;
}

// n rows, row j: P = 10 (j + 1), e of class k = 1 - 0.1 k - 0.01 j.
std::string Rows(int n, int announced) {
  // The announced count can differ from n to build short or over-long files: Rows(2, 3) gives "3",
  // then "10,1.000000,0.900000,0.800000,0.700000,0.600000" and a row starting "20,0.990000", since
  // to_string writes six decimals.
  std::string text = std::to_string(announced) + "\r\n";
  for (int j = 0; j < n; ++j) {
    text += std::to_string(10 * (j + 1));
    for (int k = 0; k < 5; ++k) text += "," + std::to_string(1.0 - 0.1 * k - 0.01 * j);
    text += "\r\n";
  }
  return text;
}

struct Case {
  const char* name;
  std::string text;
  SandCurveRead result;
  int count;  // all five counts after the read
};

TEST(ReadSandCurves, Cases) {
  // A failing read keeps the rows it stored before failing (two of three when the file ends early,
  // one when the second row breaks), 22 announced stores 21 and fails, a negative count fails with
  // 0, an unparsable count writes nothing, and rows past the announced count are ignored.
  const Case cases[] = {
      {"valid", Rows(3, 3), SandCurveRead::Ok, 3},
      {"count 0", "0\r\n", SandCurveRead::Ok, 0},
      {"full table", Rows(21, 21), SandCurveRead::Ok, 21},
      {"22 announced and present", Rows(22, 22), SandCurveRead::Failed, 21},
      {"22 announced, 21 present", Rows(21, 22), SandCurveRead::Failed, 21},
      {"negative count", "-2\r\n10,1,1,1,1,1\r\n", SandCurveRead::Failed, 0},
      {"ends early", Rows(2, 3), SandCurveRead::Failed, 2},
      {"row cut short", "2\r\n10,1,1,1,1,1\r\n20,1,1\r\n", SandCurveRead::Failed, 1},
      {"not a number", "2\r\n10,1,1,1,1,1\r\n20,x,1,1,1,1\r\n", SandCurveRead::Failed, 1},
      {"count not a number", "abc\r\n", SandCurveRead::Failed, 9},
      {"empty file", "", SandCurveRead::Failed, 9},
      {"extra items ignored", Rows(2, 1), SandCurveRead::Ok, 1},
  };
  for (const auto& c : cases) {
    SandCurveTable curves = Stale();
    EXPECT_EQ(ReadSandCurves(c.text, curves), c.result) << c.name;
    for (int k = 0; k < kSandClasses; ++k) EXPECT_EQ(curves[k].Count, c.count) << c.name;
    EXPECT_EQ(curves[5].Count, 9) << c.name << ": entry 5 is never used";
  }
}

TEST(ReadSandCurves, SharesThePressureAndSpreadsTheVoidRatiosByClass) {
  SandCurveTable curves = Stale();
  // The first item of a row is the pressure for all classes and the next five are classes 0 to 4,
  // so 1.150 becomes class 1's V[0].
  ASSERT_EQ(ReadSandCurves("2\r\n10.0,1.200,1.150,1.100,1.050,1.000\r\n"
                           "100.0,1.000,0.950,0.900,0.850,0.800\r\n",
                           curves),
            SandCurveRead::Ok);
  const double e[2][5] = {{1.2, 1.15, 1.1, 1.05, 1.0}, {1.0, 0.95, 0.9, 0.85, 0.8}};
  for (int k = 0; k < kSandClasses; ++k) {
    EXPECT_EQ(curves[k].P[0], 10);
    EXPECT_EQ(curves[k].P[1], 100);
    EXPECT_EQ(curves[k].V[0], e[0][k]);
    EXPECT_EQ(curves[k].V[1], e[1][k]);
    EXPECT_EQ(curves[k].P[2], -7) << "rows beyond the count keep their values";
  }
}

TEST(ReadSandCurves, OneNumberPerLineReadsTheSame) {
  const std::string by_rows = "1\r\n10,0.9,0.8,0.7,0.6,0.5\r\n";
  // Items are taken in order whether a comma or a line break separates them; the file need not
  // keep one row to a line.
  const std::string by_items = "1\r\n10\r\n0.9\r\n0.8\r\n0.7\r\n0.6\r\n0.5\r\n";
  SandCurveTable a = Stale(), b = Stale();
  EXPECT_EQ(ReadSandCurves(by_rows, a), SandCurveRead::Ok);
  EXPECT_EQ(ReadSandCurves(by_items, b), SandCurveRead::Ok);
  for (int k = 0; k < kSandClasses; ++k) {
    EXPECT_EQ(a[k].Count, b[k].Count);
    EXPECT_EQ(a[k].P, b[k].P);
    EXPECT_EQ(a[k].V, b[k].V);
  }
  EXPECT_EQ(b[4].V[0], 0.5);
}

TEST(ReadSandCurves, TwentyTwoAnnouncedStoresTwentyOneRowsAndNoMore) {
  SandCurveTable curves = Stale();
  ReadSandCurves(Rows(22, 22), curves);
  // Row 21 of Rows(22, 22) has P = 10 × 21 = 210 and lands in slot 20; the twenty-second row does
  // not spill into entry 5.
  EXPECT_EQ(curves[0].P[20], 210);
  EXPECT_EQ(curves[5].P[0], -7);
}

TEST(LoadSandCurves, MessagesOnlyOnFailure) {
  struct FileCase {
    const char* name;
    const char* file_name;  // nullptr: no file
    std::string text;
    bool ok;
  };
  const FileCase cases[] = {
      {"valid", "BKHough1.CSV", Rows(2, 2), true},
      {"name in other case", "bkhough1.csv", Rows(2, 2), true},
      {"count 0", "BKHough1.CSV", "0\r\n", true},
      {"22 rows", "BKHough1.CSV", Rows(22, 22), false},
      {"missing", nullptr, "", false},
  };
  for (const auto& c : cases) {
    test::TempFolder folder;
    if (c.file_name) common::WriteFileBytes(folder.path() / c.file_name, c.text);
    test::ScriptedMessageBox messages;
    SandCurveTable curves = Stale();
    EXPECT_EQ(LoadSandCurves(folder.path(), curves, messages), c.ok) << c.name;
    if (c.ok) {
      EXPECT_TRUE(messages.lines.empty()) << c.name;
    } else {
      ASSERT_EQ(messages.lines.size(), 1u) << c.name;
      EXPECT_EQ(messages.lines[0], kFailureLine) << c.name;
    }
  }
}

TEST(LoadSandCurves, MissingFileLeavesTheCurvesUnchanged) {
  test::TempFolder folder;
  test::ScriptedMessageBox messages;
  SandCurveTable curves = Stale();
  LoadSandCurves(folder.path(), curves, messages);
  for (const auto& c : curves) {
    EXPECT_EQ(c.Count, 9);
    EXPECT_EQ(c.V[0], -7);
  }
}

// The dialog's formats where they are the number itself; a number they would
// round is written in full.
TEST(SandCurveFileText, WritesTheDialogsFormatsAndRoundsNothing) {
  SandCurveTable curves{};
  const double e[5] = {1.2, 1.15, 1.1, 1.05, 1.0};
  for (int k = 0; k < kSandClasses; ++k) {
    curves[k].P[0] = 10;
    curves[k].V[0] = e[k];
    curves[k].P[1] = 12.345;
    curves[k].V[1] = 0;
    curves[k].P[2] = 1000.04;
    curves[k].V[2] = 0;
  }
  curves[1].V[2] = 0.8246;
  // P is written with at least one decimal (10.0) and V with three (1.200), but 12.345, 1000.04
  // and 0.8246 need more and are written in full; a count of 0 gives the count line alone.
  EXPECT_EQ(SandCurveFileText(curves, 3),
            "3\r\n10.0,1.200,1.150,1.100,1.050,1.000\r\n12.345,0.000,0.000,0.000,0.000,0.000\r\n"
            "1000.04,0.000,0.8246,0.000,0.000,0.000\r\n");
  EXPECT_EQ(SandCurveFileText(curves, 0), "0\r\n");
}

TEST(SandCurveFileText, ReadsBackToTheSameCurves) {
  SandCurveTable curves{};
  for (int j = 0; j < 20; ++j) {
    for (int k = 0; k < kSandClasses; ++k) {
      curves[k].P[j] = 5.5 * (j + 1);
      curves[k].V[j] = 1.25 - 0.125 * k - 0.001 * j;
    }
  }
  SandCurveTable back = Stale();
  ASSERT_EQ(ReadSandCurves(SandCurveFileText(curves, 20), back), SandCurveRead::Ok);
  for (int k = 0; k < kSandClasses; ++k) {
    EXPECT_EQ(back[k].Count, 20);
    for (int j = 0; j < 20; ++j) {
      EXPECT_EQ(back[k].P[j], curves[k].P[j]);
      EXPECT_EQ(back[k].V[j], curves[k].V[j]);
    }
  }
}

TEST(InitProjectData, ResetsAndLoadsTheSandCurves) {
  test::TempFolder folder;
  common::WriteFileBytes(folder.path() / "BKHough1.CSV", Rows(4, 4));
  test::ScriptedMessageBox messages;
  auto p = std::make_unique<Project>();
  p->Counts.PointCount = 12;
  p->Conditions.LeavePeriodDays = 5;
  // The reset puts PointCount to 0, LeavePeriodDays to 1000 and StageCount to 1, then the load
  // gives every class 4 rows with a shared pressure column; P[3] is 10 × 4 = 40.
  InitProjectData(*p, folder.path(), messages);
  EXPECT_TRUE(messages.lines.empty());
  EXPECT_EQ(p->Counts.PointCount, 0);
  EXPECT_EQ(p->Conditions.LeavePeriodDays, 1000);
  EXPECT_EQ(p->Stages.StageCount, 1);
  for (int k = 0; k < kSandClasses; ++k) {
    EXPECT_EQ(p->SandCurves[k].Count, 4);
    EXPECT_EQ(p->SandCurves[k].P, p->SandCurves[0].P);
  }
  EXPECT_EQ(p->SandCurves[0].P[3], 40);
}

// A file that does not read whole, or whose curves have no meaning, leaves
// the sand curves as they were; the second is told with the file, the point
// and why.
TEST(InitProjectData, KeepsTheSandCurvesOverAFileItRefuses) {
  struct Case {
    const char* what;
    std::string text;
    const char* told;  // after the file's line; nullptr: the failure alone
  };
  const Case cases[] = {
      {"22 rows", Rows(22, 22), nullptr},
      {"ends early", Rows(2, 3), nullptr},
      {"e rising", "2\r\n10,1,1,1,1,1\r\n20,1,1,1.5,1,1\r\n",
       "eには上の行（圧力の小さい点）のe以下の値を指定してください（eは圧力とともに減ります）"
       "\r\nNo.2 e (N=10～30)：「1.5」"},
      {"a first P of 0", "2\r\n0,1,1,1,1,1\r\n20,1,1,1,1,1\r\n",
       "圧力Pには0より大きい数値を指定してください（2点以上の曲線は圧力の対数で読むため、"
       "0以下の圧力は使えません）\r\nNo.1 圧力P：「0」"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempFolder folder;
    const auto path = folder.path() / "BKHough1.CSV";
    common::WriteFileBytes(path, c.text);
    test::ScriptedMessageBox messages;
    auto p = std::make_unique<Project>();
    // Stale curves put in before the call must still be there afterwards: the reset keeps the sand
    // curves and the refused file writes none of them, while PointCount shows the reset still ran.
    p->SandCurves = Stale();
    p->Counts.PointCount = 3;
    InitProjectData(*p, folder.path(), messages);
    EXPECT_EQ(p->Counts.PointCount, 0);
    const SandCurveTable stale = Stale();
    for (int k = 0; k < kSandClasses; ++k) {
      EXPECT_EQ(p->SandCurves[k].Count, 9);
      EXPECT_EQ(p->SandCurves[k].P, stale[k].P);
      EXPECT_EQ(p->SandCurves[k].V, stale[k].V);
    }
    // With a reason, the expected single line is the failure line, CRLF, the file's path, CRLF and
    // the reason.
    const std::string told = c.told ? "\r\n" + path.string() + "\r\n" + c.told : "";
    EXPECT_EQ(messages.lines, std::vector<std::string>{kFailureLine + told});
  }
}

TEST(InitProjectData, MissingSandFileStillResetsTheRest) {
  test::TempFolder folder;
  test::ScriptedMessageBox messages;
  auto p = std::make_unique<Project>();
  p->Counts.LineCount = 3;
  p->Improvements[7].Beta = 0.5;
  InitProjectData(*p, folder.path(), messages);
  EXPECT_EQ(messages.lines, std::vector<std::string>{kFailureLine});
  EXPECT_EQ(p->Counts.LineCount, 0);
  EXPECT_EQ(p->Improvements[7].Beta, 1.0);
  // With no file, the sand curves keep what construction gave them, a count of 0, while Beta and
  // LineCount are still reset.
  EXPECT_EQ(p->SandCurves[0].Count, 0);
}

}  // namespace
}  // namespace kosmcalc::model
