/*
 * Tests reading and writing the project file. A full project turns into text that reads back field
 * for field and writes the same text again, a golden version-6 fixture reads and rewrites byte for
 * byte, and older fixtures read with reset values for what they lack. The golden file is then
 * edited one line at a time and cut short to fix which inputs are refused, leaving the reset
 * project, and which break off, keeping what was read, and what the message says about file, line
 * and expected item. Write tests cover case-insensitive names, links, write-protected files,
 * injected disk-full faults and KOSM_JKN snapshots, all inside an AppFolder that records each
 * message box.
 */
#include "kosmcalc/model/project_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/cp932.h"
#include "common/line_file.h"
#include "common/replace_file.h"
#include "kosmcalc/model/project_file_format.h"
#include "kosmcalc/model/project_reset.h"
#include "tests/kosmcalc/model/saved_fields.h"
#include "tests/kosmcalc/model/small_project.h"
#include "tests/support/scripted_message_box.h"
#include "tests/support/temp_folder.h"

namespace kosmcalc::model {
namespace {

// SUITE_FIXTURES comes from the build; the fixtures of this program sit in its kosmcalc subfolder.
const std::filesystem::path kFixtures = std::filesystem::path(SUITE_FIXTURES) / "kosmcalc";
// Lead line of a failed snapshot write; unlike the project-file message it names the fixed
// snapshot file, not the target's own name.
const char* const kSnapshotFailureLine =
    "message warning ok default=0 [] 計算用条件ﾌｧｲﾙ(KOSM_JKN)に書き込み出来ません。";

// The box that refuses to read file: its name, its path, then why.
std::vector<std::string> ReadRefusal(const std::filesystem::path& file, const std::string& cause) {
  // The three parts are joined by CRLF inside one recorded line, so the expected vector holds one
  // string for the one box shown.
  return {"message warning ok default=0 [] 条件ﾌｧｲﾙ(" + file.filename().string() +
          ")が読み込み出来ません。\r\n" + file.string() + "\r\n" + cause};
}

// The first line of the box that refuses to write file.
std::string WriteRefusalLead(const std::filesystem::path& file) {
  return "message warning ok default=0 [] 条件ﾌｧｲﾙ(" + file.filename().string() +
         ")に書き込み出来ません。";
}

// A program folder whose default sand curves differ from every fixture's.
class AppFolder {
 public:
  // AppDir is the temporary folder, so the reset reads its sand curves there and snapshots are
  // written there.
  AppFolder() {
    files.AppDir = dir.path();
    // One sand curve of one point at 50. The truncated-file test expects exactly this (Count 1,
    // P[0] 50) after the break, which shows the read takes it from this file through the reset.
    common::WriteFileBytes(dir.path() / "BKHough1.CSV", "1\r\n50,0.5,0.4,0.3,0.2,0.1\r\n");
  }
  // The project as a reset leaves it in this folder.
  std::unique_ptr<Project> Reset() {
    auto p = std::make_unique<Project>();
    // A box of its own, so messages from the reset never reach the folder's box that the tests
    // inspect.
    test::ScriptedMessageBox box;
    InitProjectData(*p, files.AppDir, box);
    return p;
  }
  // Reads path (less its extension) into a fresh project.
  bool Read(const std::filesystem::path& base, Project& project) {
    // base has no extension; the tests show the read adds .KSM, matches the name
    // case-insensitively and records the version in files.FileVersion.
    return ReadProjectFile(project, files, base.string(), box);
  }
  test::TempFolder dir;
  ProgramFiles files;
  // Records every message the reads and writes of this folder show; tests compare its lines.
  test::ScriptedMessageBox box;
};

// Every kind of item, every saved field away from its reset value.
std::unique_ptr<Project> FullProject() {
  // SmallProject supplies the items; the edits below move each saved field away from its reset
  // value so a field the writer or reader drops shows up as a difference.
  auto project = test::SmallProject();
  Project& p = *project;
  auto& c = p.Conditions;
  c.LeavePeriodDays = 365;
  p.Counts.PositionCount = 3;
  c.PositionName[2] = "";
  c.PositionX[2] = 0.1 + 0.2;  // not a short decimal
  c.MvPressureRule = 0;
  c.CvPressureRule = 0;
  c.CutPreload = 0;
  c.CutStressRule = 1;
  c.SandImmediate = 0;
  c.ResidualSettlement = 1e-5;
  c.TimeMode = 1;
  c.SeparateAxisScale = 1;
  c.SoilNameLabels = 1;
  c.EmbNameLabels = 1;
  p.BoundaryPoints[3].X = -123.456789;
  p.BoundaryPoints[4].Y = 1.0 / 3;

  p.Counts.LineCount = 3;
  p.BoundaryLines[0] = {0, 1};
  p.BoundaryLines[1] = {1, 2};
  // End -1 is accepted as an empty line end, as the edited-line test shows; 11 is a point index
  // within the table.
  p.BoundaryLines[2] = {11, -1};
  p.Counts.TerrainLineCount = 2;
  p.TerrainLines[0] = {4, 5};
  p.TerrainLines[1] = {5, 6};

  p.SoilBlocks[1].Stage = 4;  // carried though unused
  p.Counts.CutBlockCount = 1;
  test::SetBlock(p.CutBlocks[0], {{0, 0}, {10, 0}, {5, -1}}, 5, -0.3, "切土 K1", 17.5, 2);
  p.SoilProps[1] = {1, 5, 1, 0.35, 0, 0, 12};
  p.Improvements[1] = {2, 1.2, 0.4, 2.0, 0.01, 3.0, 0.25, 0.8};
  test::SetCurve(p.LogMvCurves[1], {{2, 0.1}});
  // Every stage row gets distinct days, so a dropped or swapped row changes the result.
  for (int r = 0; r < kMaxStages; ++r) {
    p.Stages.StartDay[r] = static_cast<std::int16_t>(10 * r + 1);
    p.Stages.ConstructionDays[r] = static_cast<std::int16_t>(r + 2);
  }
  p.Counts.PointLoadCount = 2;
  p.PointLoads[1] = {7.5, 0.25, 7.5, 0.25, 120, 3};
  // Strip loads and sheet piles fill their tables, so the top allowed counts are written and read.
  p.Counts.StripLoadCount = kMaxLoads;
  for (int i = 0; i < kMaxLoads; ++i)
    p.StripLoads[i] = {1.0 * i, 0, 1.0 * i + 0.5, -0.1, 9.81, static_cast<std::int16_t>(i + 1)};
  p.Counts.SheetPileCount = kMaxSheetPiles;
  p.SheetPiles[0] = {9, 0.5, -12};
  p.SheetPiles[1] = {31, 0.5, -12.25};
  p.SheetPiles[2] = {-1, 0, -3};
  return project;
}

// The text of a file as UTF-8 lines.
std::vector<std::string> Lines(const std::string& utf8) {
  // Copies the split lines into owned strings so callers can compare and edit them.
  auto lines = common::SplitLines(utf8);
  return {lines.begin(), lines.end()};
}

TEST(ProjectFile, EveryKindOfItemReadsBackAsWritten) {
  auto original = FullProject();
  // text is empty when the project cannot be written, so it is checked before use.
  const auto text = ProjectFileText(*original);
  ASSERT_TRUE(text);
  auto read = std::make_unique<Project>();
  const auto result = ReadProjectText(*text, *read);
  EXPECT_EQ(result.status, ProjectRead::Complete);
  // The writer produces version 6, the latest the reader knows.
  EXPECT_EQ(result.version, 6);
  test::ExpectSameSavedFields(*read, *original);
  // And the read project writes the same text again.
  EXPECT_EQ(ProjectFileText(*read), text);
}

TEST(ProjectFile, WhatTheFileDoesNotCarryComesBackFromTheReset) {
  AppFolder folder;
  auto original = FullProject();
  std::int16_t failed = 0;
  WriteProjectFile(*original, folder.files.AppDir, (folder.dir.path() / "p").string(), 0, failed,
                   folder.box);
  ASSERT_EQ(failed, 0);

  // The target gets values the file does not carry, to show which a read resets and which it
  // keeps.
  auto project = FullProject();
  project->Conditions.CalcStamp[0][0] = 24;
  project->BoundaryPoints[0].LineIds[0] = 7;
  project->BoundaryPoints[0].LineIdCount = 1;
  project->SoilProps[0].CcExtra1 = 0.5;
  project->ProfileResult[0].Settlement = 0.3;
  ASSERT_TRUE(folder.Read(folder.dir.path() / "p", *project));
  // FullProject never sets StageCount, yet after the read it is 10.
  EXPECT_EQ(project->Stages.StageCount, 10);
  // Line ids, the closing vertex copies, the extra Cc value and profile results are cleared by the
  // read; only CalcStamp survives.
  EXPECT_EQ(project->BoundaryPoints[0].LineIdCount, 0);
  EXPECT_EQ(project->BoundaryPoints[0].LineIds[0], -1);
  EXPECT_EQ(project->SoilBlocks[1].VertexY[4], 0) << "closing vertex copy";
  EXPECT_EQ(project->EmbBlocks[0].VertexX[4], 0) << "closing vertex copy";
  EXPECT_EQ(project->SoilProps[0].CcExtra1, 0);
  EXPECT_EQ(project->ProfileResult[0].Settlement, 0);
  EXPECT_EQ(project->Conditions.CalcStamp[0][0], 24) << "the time stamp is kept";
  EXPECT_EQ(folder.files.FileVersion, 6);
  // A good read shows no message.
  EXPECT_TRUE(folder.box.lines.empty());
}

TEST(ProjectFile, GoldenVersion6FileReadsAndWritesBackByteForByte) {
  AppFolder folder;
  // The reset runs before the read, so anything the fixture leaves out keeps its reset value and
  // the byte comparison below covers it too.
  auto project = folder.Reset();
  ASSERT_TRUE(folder.Read(kFixtures / "project_v6", *project));
  EXPECT_EQ(folder.files.FileVersion, 6);
  const Project& p = *project;
  EXPECT_EQ(p.Conditions.JobName, "盛土試験");
  EXPECT_EQ(p.Conditions.PositionName[1], "法尻");
  EXPECT_EQ(p.Conditions.PositionX[1], -2.5);
  EXPECT_EQ(p.Conditions.CutStressRule, 1);
  EXPECT_EQ(p.Conditions.ResidualSettlement, 0.3);
  EXPECT_EQ(p.Counts.PointCount, 4);
  EXPECT_EQ(p.BoundaryLines[3].StartPoint, 3);
  EXPECT_EQ(p.EmbBlocks[0].VertexY[1], 1);
  EXPECT_EQ(p.SoilBlocks[0].UnitWeight, 7);
  EXPECT_EQ(p.ELogPCurves[0].V[1], 1.2);
  EXPECT_EQ(p.SandCurves[4].V[1], 0.6);
  EXPECT_EQ(p.SoilProps[0].NValue, 2);
  EXPECT_EQ(p.Stages.StartDay[1], 60);
  EXPECT_EQ(p.StripLoads[0].Stage, 2);
  EXPECT_EQ(p.Improvements[0].Beta, 0.9);
  EXPECT_EQ(p.SheetPiles[0].BottomLevel, -8);

  std::int16_t failed = 0;
  WriteProjectFile(*project, folder.files.AppDir, (folder.dir.path() / "copy").string(), 0, failed,
                   folder.box);
  EXPECT_EQ(failed, 0);
  // Byte equality covers the CP932 encoding, CRLF line ends and the number formatting.
  EXPECT_EQ(common::ReadFileBytes(folder.dir.path() / "copy.KSM"),
            common::ReadFileBytes(kFixtures / "project_v6.KSM"));
}

TEST(ProjectFile, OlderVersionsReadWithTheDefaultsOfWhatTheyLack) {
  AppFolder folder;
  auto v6 = folder.Reset();
  // The v6 read is the reference; each older case takes from a copy what its version cannot carry.
  ASSERT_TRUE(folder.Read(kFixtures / "project_v6", *v6));

  struct Case {
    const char* file;
    std::int16_t version;
    void (*lacks)(Project&);  // what the older file cannot hold, as read
  };
  const Case cases[] = {
      {"project_v3", 3,
       [](Project& p) {
         p.Conditions.CutStressRule = 0;
         p.Conditions.SoilNameLabels = 0;
         p.Conditions.EmbNameLabels = 0;
       }},
      {"project_v1", 1,
       [](Project& p) {
         p.Conditions.CutStressRule = 0;
         p.Conditions.SoilNameLabels = 0;
         p.Conditions.EmbNameLabels = 0;
         p.Improvements[0].StressRatio = 0;
         p.Improvements[0].ReplaceRatio = 0;
         // Beta falls back to 1.0, its reset value; the truncated-file test also expects 1.0 after
         // the break.
         p.Improvements[0].Beta = 1.0;
         p.Counts.SheetPileCount = 0;
       }},
  };
  for (const auto& c : cases) {
    auto expected = std::make_unique<Project>(*v6);
    c.lacks(*expected);
    // A fresh reset per case, so one case's read cannot leak into the next.
    auto project = folder.Reset();
    EXPECT_TRUE(folder.Read(kFixtures / c.file, *project)) << c.file;
    EXPECT_EQ(folder.files.FileVersion, c.version) << c.file;
    test::ExpectSameSavedFields(*project, *expected, c.file);
  }
  // Older versions read without any message.
  EXPECT_TRUE(folder.box.lines.empty());
}

TEST(ProjectFile, FileThatBreaksOffKeepsWhatWasReadBeforeTheBreak) {
  AppFolder folder;
  // Not reset here, yet the sand curve checked after the break matches BKHough1.CSV: the read
  // resets the project from the program folder before it parses.
  auto project = std::make_unique<Project>();
  EXPECT_FALSE(folder.Read(kFixtures / "project_truncated", *project));
  // Line 50 holds the first of the two points announced on line 49.
  EXPECT_EQ(
      folder.box.lines,
      ReadRefusal(kFixtures / "project_truncated.KSM",
                  "ファイルが 50 行目で終わっています（e-LogP曲線の点の座標が続くはずです）。"));
  const Project& p = *project;
  EXPECT_EQ(folder.files.FileVersion, 6);
  EXPECT_EQ(p.Conditions.JobName, "盛土試験");
  EXPECT_EQ(p.Counts.PointCount, 4);
  EXPECT_EQ(p.Counts.LineCount, 4);
  EXPECT_EQ(p.Counts.EmbBlockCount, 1);
  EXPECT_EQ(p.SoilBlocks[0].Name, "粘土");
  // The e-logP curve announced two points and had one.
  EXPECT_EQ(p.ELogPCurves[0].Count, 2);
  EXPECT_EQ(p.ELogPCurves[0].P[0], 1);
  EXPECT_EQ(p.ELogPCurves[0].V[0], 1.5);
  // Everything after the break keeps the reset values.
  EXPECT_EQ(p.SandCurves[0].Count, 1);
  EXPECT_EQ(p.SandCurves[0].P[0], 50);
  EXPECT_EQ(p.SoilProps[0].NValue, 0);
  EXPECT_EQ(p.Stages.StageCount, 1);
  EXPECT_EQ(p.Improvements[0].Beta, 1.0);
  EXPECT_EQ(p.Counts.SheetPileCount, 0);
}

// One line of the golden file changed: a count or index beyond its table
// is refused and leaves the reset project; an item that is no number breaks
// the read off there. Either way the message says the line of the file and
// what was to stand there (the line numbers and names as the format lists
// them: line 17 the point count, 22 the boundary-line count, 28 the
// embankment-block count, and so on).
TEST(ProjectFile, FileOutsideTheTablesIsRefusedAndLeavesTheResetProject) {
  // Decoded from CP932 so lines can be edited as UTF-8 and encoded back before writing.
  const std::string golden =
      common::FromCp932(*common::ReadFileBytes(kFixtures / "project_v6.KSM"));
  struct Case {
    const char* name;
    int line;  // 1-based, in project_v6.KSM
    const char* was;
    const char* becomes;
    // Refused is a count or index beyond its bound, Broken an item that is no number or is cut,
    // Complete an edit that is accepted.
    ProjectRead result;
    const char* cause;  // the message's last line
  };
  // Example: 41 positions exceed the bound of 40, so the whole file is refused and the project
  // stays reset; -1 falls below the lower bound 0 the same way.
  const Case cases[] = {
      {"41 positions", 4, "2", "41", ProjectRead::Refused,
       "4 行目：計算位置の数 41 が上限 40 を超えています。"},
      {"negative position count", 4, "2", "-1", ProjectRead::Refused,
       "4 行目：計算位置の数 -1 が下限 0 を下回っています。"},
      {"501 points", 17, "4", "501", ProjectRead::Refused,
       "17 行目：境界点の数 501 が上限 500 を超えています。"},
      {"502 boundary lines", 22, "4", "502", ProjectRead::Refused,
       "22 行目：境界線の数 502 が上限 501 を超えています。"},
      {"line naming point 600", 24, "1,2", "1,600", ProjectRead::Refused,
       "24 行目：境界線の終点の番号 600 が上限 500 を超えています。"},
      {"line end -2", 24, "1,2", "-2,2", ProjectRead::Refused,
       "24 行目：境界線の始点の番号 -2 が下限 -1 を下回っています。"},
      {"21 embankment blocks", 28, "1", "21", ProjectRead::Refused,
       "28 行目：盛土ブロックの数 21 が上限 20 を超えています。"},
      {"embankment stage 0", 32, "1", "0", ProjectRead::Refused,
       "32 行目：盛土ブロックの段階載荷番号 0 が下限 1 を下回っています。"},
      {"embankment stage 11", 32, "1", "11", ProjectRead::Refused,
       "32 行目：盛土ブロックの段階載荷番号 11 が上限 10 を超えています。"},
      {"101 vertices", 33, "3", "101", ProjectRead::Refused,
       "33 行目：盛土ブロックの頂点の数 101 が上限 100 を超えています。"},
      {"41 soil layers at the curves", 48, "1", "41", ProjectRead::Refused,
       "48 行目：土層ブロックの数 41 が上限 40 を超えています。"},
      {"22 sand curve points", 54, "2", "22", ProjectRead::Refused,
       "54 行目：砂層のe-LogP曲線の点の数 22 が上限 21 を超えています。"},
      {"11 schedule rows", 71, "10", "11", ProjectRead::Refused,
       "71 行目：載荷工程の行数 11 が上限 10 を超えています。"},
      {"6 point loads", 82, "0", "6", ProjectRead::Refused,
       "82 行目：集中荷重の数 6 が上限 5 を超えています。"},
      {"strip load stage 11", 85, "12,0,18,0,10,2", "12,0,18,0,10,11", ProjectRead::Refused,
       "85 行目：帯状荷重の段階載荷番号 11 が上限 10 を超えています。"},
      {"4 sheet piles", 88, "1", "4", ProjectRead::Refused,
       "88 行目：矢板の数 4 が上限 3 を超えています。"},
      {"version tag not a number", 1, "000006", "version 6", ProjectRead::Broken,
       "1 行目：版番号（整数）が必要なところに「version 6」があります。"},
      {"leave period not a number", 3, "1000", "abc", ProjectRead::Broken,
       "3 行目：放置期間（整数）が必要なところに「abc」があります。"},
      {"leave period beyond 16 bits", 3, "1000", "40000", ProjectRead::Broken,
       "3 行目：放置期間 40000 が整数の範囲（-32768～32767）を超えています。"},
      {"point count not a number", 17, "4", "四", ProjectRead::Broken,
       "17 行目：境界点の数（整数）が必要なところに「四」があります。"},
      {"coordinate not a number", 19, "30,0", "30,O", ProjectRead::Broken,
       "19 行目：境界点の座標（数値）が必要なところに「O」があります。"},
      {"text for a number", 23, "0,1", "\"0\",1", ProjectRead::Broken,
       "23 行目：境界線の始点の番号（整数）が必要なところに「\"0\"」があります。"},
      {"block name without its closing quote", 29, "\"盛土\"", "\"盛土", ProjectRead::Broken,
       "29 行目：盛土ブロックの名称の「\"」が行の中で閉じていません。"},
      {"empty item", 85, "12,0,18,0,10,2", "12,,18,0,10,2", ProjectRead::Broken,
       "85 行目：帯状荷重の座標と荷重（数値）が必要なところが空です。"},
      {"empty line end is a table value", 24, "1,2", "1,-1", ProjectRead::Complete, ""},
      {"soil-layer stage is not checked", 41, "1", "0", ProjectRead::Complete, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto lines = Lines(golden);
    // Guards the fixture: if the golden file changes, the line to edit must still hold the text
    // the case expects.
    ASSERT_EQ(lines[c.line - 1], c.was);
    lines[c.line - 1] = c.becomes;
    std::string text;
    // Rejoined with CRLF, as in the golden file.
    for (const auto& l : lines) text += l + "\r\n";

    AppFolder folder;
    const auto file = folder.dir.path() / "p.KSM";
    common::WriteFileBytes(file, common::ToCp932(text));
    auto project = std::make_unique<Project>();
    // The read returns true only for a complete read.
    const bool complete = folder.Read(folder.dir.path() / "p", *project);
    EXPECT_EQ(complete, c.result == ProjectRead::Complete);
    if (c.result == ProjectRead::Complete) {
      EXPECT_TRUE(folder.box.lines.empty());
      continue;
    }
    EXPECT_EQ(folder.box.lines, ReadRefusal(file, c.cause));
    if (c.result == ProjectRead::Refused) {
      // A refused file changes nothing: the project equals a fresh reset.
      test::ExpectSameSavedFields(*project, *folder.Reset(), c.name);
    } else if (c.line > 2) {
      EXPECT_EQ(project->Conditions.JobName, "盛土試験");
    }
  }
}

// Files that are no project file, or one cut short: the message says so
// with the line where the file ends and what should have followed there,
// whether the cut fell at a line end or within a line.
TEST(ProjectFile, BrokenFilesNameTheLineAndWhatWasToCome) {
  const std::string golden =
      common::FromCp932(*common::ReadFileBytes(kFixtures / "project_v6.KSM"));
  // The golden file up to and with line n, and what of line n + 1 follows.
  auto through_line = [&](int n, const std::string& more = "") {
    std::size_t end = 0;
    for (int i = 0; i < n; ++i) end = golden.find('\n', end) + 1;
    return golden.substr(0, end) + more;
  };
  struct Case {
    const char* name;
    std::string text;
    const char* cause;
  };
  const Case cases[] = {
      {"empty file", "", "ファイルが空です。"},
      {"blank lines only", "\r\n  \r\n\r\n", "ファイルが空です。"},
      {"a note", "打合せメモ\r\n盛土の計画について\r\n",
       "1 行目：版番号（整数）が必要なところに「打合せメモ」があります。"},
      {"a note with a long first line", "Notes on the embankment of the second section\r\n",
       "1 行目：版番号（整数）が必要なところに「Notes on the embankm…」があります。"},
      {"a note that starts with a number", "6\r\nmeeting\r\nat three\r\n",
       "3 行目：放置期間（整数）が必要なところに「at three」があります。"},
      {"the version line alone", "000006\r\n",
       "ファイルが 1 行目で終わっています（業務名称が続くはずです）。"},
      {"cut after a whole line", through_line(23),
       "ファイルが 23 行目で終わっています（境界線の始点の番号が続くはずです）。"},
      {"cut after a whole line and blank lines", through_line(23, "\r\n\r\n"),
       "ファイルが 23 行目で終わっています（境界線の始点の番号が続くはずです）。"},
      {"cut within a line", through_line(23, "1,"),
       "ファイルが 24 行目の途中で終わっています（境界線の終点の番号が続くはずです）。"},
      {"cut within the strip load", through_line(84, "12,0,18"),
       "ファイルが 85 行目の途中で終わっています（帯状荷重の座標と荷重が続くはずです）。"},
      {"cut before the sheet pile", through_line(88),
       "ファイルが 88 行目で終わっています（矢板の位置と天端・下端が続くはずです）。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AppFolder folder;
    // ReadProjectFileAt takes the path as given, with any extension.
    const auto file = folder.dir.path() / "Proj.bak";
    common::WriteFileBytes(file, common::ToCp932(c.text));
    auto project = std::make_unique<Project>();
    EXPECT_FALSE(ReadProjectFileAt(*project, folder.files, file, folder.box));
    EXPECT_EQ(folder.box.lines, ReadRefusal(file, c.cause));
  }
}

// A name that names no file to read says why: there is none, it is a
// folder, or it is no regular file (a pipe, which is not opened, lest the
// read wait for a writer that never comes).
TEST(ProjectFile, NameThatIsNoFileSaysWhy) {
  AppFolder folder;
  const auto dir = folder.dir.path();
  std::filesystem::create_directory(dir / "folder.ksm");
  // A FIFO with no writer; ASSERT stops the test if it cannot be made.
  ASSERT_EQ(::mkfifo((dir / "pipe.ksm").c_str(), 0644), 0);
  struct Case {
    const char* name;
    const char* cause;
  };
  const Case cases[] = {
      {"none.ksm", "ファイルがありません。"},
      {"folder.ksm", "ファイルではなくフォルダです。"},
      {"pipe.ksm", "通常のファイルではありません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The folder's box is shared by the cases, so it is cleared before each.
    folder.box.lines.clear();
    auto project = std::make_unique<Project>();
    EXPECT_FALSE(ReadProjectFileAt(*project, folder.files, dir / c.name, folder.box));
    EXPECT_EQ(folder.box.lines, ReadRefusal(dir / c.name, c.cause));
  }
}

TEST(ProjectFile, EveryCutOfTheGoldenFileReadsAsBroken) {
  const std::string golden =
      common::FromCp932(*common::ReadFileBytes(kFixtures / "project_v6.KSM"));
  // The sheet pile's bottom level -8 is the last item of the golden file; every cut before its
  // last character is broken and any cut after it, even before the final CRLF, is complete.
  const std::size_t last_item_end = golden.rfind("-8") + 2;
  for (std::size_t size = 0; size < golden.size(); ++size) {
    auto project = std::make_unique<Project>();
    // ReadProjectText reports status without a message box, so each prefix is read directly.
    const auto result = ReadProjectText(golden.substr(0, size), *project);
    EXPECT_EQ(result.status, size < last_item_end ? ProjectRead::Broken : ProjectRead::Complete)
        << size << " bytes";
  }
}

TEST(ProjectFile, MissingFileShowsTheReadMessageAndKeepsTheVersion) {
  AppFolder folder;
  // Preset so the test can show that a failed read leaves it alone.
  folder.files.FileVersion = 4;
  auto project = FullProject();
  EXPECT_FALSE(folder.Read(folder.dir.path() / "none", *project));
  EXPECT_EQ(folder.box.lines,
            ReadRefusal(folder.dir.path() / "none.KSM", "ファイルがありません。"));
  EXPECT_EQ(folder.files.FileVersion, 4);
  // Though the file is missing, the project no longer holds FullProject's values: it equals a
  // fresh reset.
  test::ExpectSameSavedFields(*project, *folder.Reset());
}

TEST(ProjectFile, NamesAreTrimmedInPlaceAndBlankNamesWrittenAsBlanks) {
  auto project = test::SmallProject();
  project->Conditions.JobName = "   ";
  project->EmbBlocks[0].Name = " 盛土 1 ";
  project->EmbBlocks[1].Name = "";
  const auto text = ProjectFileText(*project);
  ASSERT_TRUE(text);
  const auto lines = Lines(*text);
  // An all-blank job name is written as kJobNameBlanks spaces in quotes, not as an empty string.
  EXPECT_EQ(lines[1], "\"" + std::string(kJobNameBlanks, ' ') + "\"");
  EXPECT_EQ(project->Conditions.JobName, "") << "trimmed in the model too";
  EXPECT_EQ(project->EmbBlocks[0].Name, "盛土 1");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "\"盛土 1\""), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "\"" + std::string(kBlockNameBlanks, ' ') + "\""),
            lines.end());

  // Read back, the blanks stay blanks, and the next save writes them again.
  auto read = std::make_unique<Project>();
  ASSERT_EQ(ReadProjectText(*text, *read).status, ProjectRead::Complete);
  // Read back, the padding is kept as blanks and not trimmed away.
  EXPECT_EQ(read->Conditions.JobName, std::string(kJobNameBlanks, ' '));
  EXPECT_EQ(read->EmbBlocks[1].Name, std::string(kBlockNameBlanks, ' '));
  EXPECT_EQ(ProjectFileText(*read), text);
}

TEST(ProjectFile, QuotesAndLineBreaksInTextsAreReplacedSoTheFileReadsBack) {
  auto project = test::SmallProject();
  project->Conditions.JobName = "A\"B\r\nC";
  project->Conditions.PositionName[0] = "\"";
  const auto text = ProjectFileText(*project);
  ASSERT_TRUE(text);
  auto read = std::make_unique<Project>();
  ASSERT_EQ(ReadProjectText(*text, *read).status, ProjectRead::Complete);
  // Each double quote becomes a full-width quote and each CR and LF a space, so "A\"B\r\nC" reads
  // back as A＂B, two spaces, then C.
  EXPECT_EQ(read->Conditions.JobName, "A＂B  C");
  EXPECT_EQ(read->Conditions.PositionName[0], "＂");
  // The leave period on the line after the job name reads back correctly, so the replaced text did
  // not spill into the items that follow.
  EXPECT_EQ(read->Conditions.LeavePeriodDays, 730);
}

TEST(ProjectFile, OpenAndSaveIgnoreTheCaseOfTheFileName) {
  AppFolder folder;
  const auto dir = folder.dir.path() / "work";
  std::filesystem::create_directory(dir);
  std::filesystem::copy_file(kFixtures / "project_v6.KSM", dir / "abc.ksm");

  auto project = folder.Reset();
  // The base "ABC" finds abc.ksm.
  ASSERT_TRUE(folder.Read(dir / "ABC", *project));
  project->Conditions.JobName = "changed";
  std::int16_t failed = 0;
  // Saved under "abc", the existing abc.ksm is replaced in place.
  WriteProjectFile(*project, folder.files.AppDir, (dir / "abc").string(), 0, failed, folder.box);
  EXPECT_EQ(failed, 0);

  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  // Only abc.ksm remains: no upper-case twin and no temporary beside it.
  EXPECT_EQ(names, std::vector<std::string>{"abc.ksm"})
      << "replaced, no second file, no temporary left";
  EXPECT_EQ(Lines(common::FromCp932(*common::ReadFileBytes(dir / "abc.ksm")))[1], "\"changed\"");
}

// A file named by the user keeps the name as typed, in its case; a file
// whose name differs only in case is another project and stays as it was.
TEST(ProjectFile, FileWrittenUnderItsFullNameKeepsTheTypedCase) {
  AppFolder folder;
  const auto dir = folder.dir.path() / "work";
  std::filesystem::create_directory(dir);
  std::filesystem::copy_file(kFixtures / "project_v6.KSM", dir / "OLD.KSM");
  auto project = FullProject();
  std::int16_t failed = 0;
  // WriteProjectFileAt writes to the full name as given, while WriteProjectFile adds .KSM to a
  // base.
  WriteProjectFileAt(*project, dir / "emb.ksm", failed, folder.box);
  // old.ksm differs from OLD.KSM only in case and is created beside it, leaving OLD.KSM untouched.
  WriteProjectFileAt(*project, dir / "old.ksm", failed, folder.box);
  EXPECT_EQ(failed, 0);

  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"OLD.KSM", "emb.ksm", "old.ksm"}));
  EXPECT_EQ(common::ReadFileBytes(dir / "OLD.KSM"),
            common::ReadFileBytes(kFixtures / "project_v6.KSM"));
  EXPECT_EQ(common::ReadFileBytes(dir / "old.ksm"), common::ReadFileBytes(dir / "emb.ksm"));

  // Read back as chosen: "old.ksm", not "OLD.KSM" beside it.
  auto back = folder.Reset();
  // ReadProjectFileAt opens exactly the name given.
  ASSERT_TRUE(ReadProjectFileAt(*back, folder.files, dir / "old.ksm", folder.box));
  EXPECT_EQ(back->Counts.PositionCount, project->Counts.PositionCount);
}

// A project saved through a link goes into the file the link points to;
// one that may not be written (by its mode, whoever runs the program) or a
// disk that fills up part-way leaves the file as it was, and the message
// names the file and the cause.
TEST(ProjectFile, SavesThroughLinksAndNeverLosesTheOldFile) {
  struct Case {
    const char* name;
    std::filesystem::perms mode;
    std::optional<common::WriteStep> fault;
    const char* cause;  // nullptr: saved
  };
  const Case cases[] = {
      {"through a link", std::filesystem::perms(0640), std::nullopt, nullptr},
      {"write-protected", std::filesystem::perms(0444), std::nullopt, "書き込みの権限がありません"},
      {"disk full part-way", std::filesystem::perms(0644), common::WriteStep::Write,
       "ディスクに空きがありません"},
      {"disk full on flushing", std::filesystem::perms(0644), common::WriteStep::Flush,
       "ディスクに空きがありません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AppFolder folder;
    const auto dir = folder.dir.path();
    std::filesystem::create_directory(dir / "store");
    const auto real = dir / "store" / "real.KSM";
    std::filesystem::copy_file(kFixtures / "project_v6.KSM", real);
    std::filesystem::permissions(real, c.mode);
    // p.KSM is a symlink to real.KSM; a save must replace the target while the link stays a link.
    std::filesystem::create_symlink(real, dir / "p.KSM");
    const auto old_bytes = common::ReadFileBytes(real);

    std::int16_t failed = 0;
    {
      std::optional<common::ScopedWriteFault> fault;
      // The fault makes the chosen write step fail with ENOSPC while it lives; the braces end it
      // before the checks read any file.
      if (c.fault) fault.emplace(*c.fault, ENOSPC);
      WriteProjectFileAt(*FullProject(), dir / "p.KSM", failed, folder.box);
    }
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "p.KSM"));
    // The target keeps its mode in every case, also when its content is replaced.
    EXPECT_EQ(std::filesystem::status(real).permissions(), c.mode);
    if (c.cause == nullptr) {
      EXPECT_EQ(failed, 0);
      EXPECT_TRUE(folder.box.lines.empty());
      EXPECT_NE(common::ReadFileBytes(real), old_bytes);
      auto back = folder.Reset();
      ASSERT_TRUE(folder.Read(dir / "p", *back));
      EXPECT_EQ(back->Counts.PositionCount, FullProject()->Counts.PositionCount);
    } else {
      // Any failed write sets failed to -1.
      EXPECT_EQ(failed, -1);
      // The file by the name it was saved under, then where it really is.
      EXPECT_EQ(folder.box.lines,
                std::vector<std::string>{WriteRefusalLead(dir / "p.KSM") + "\r\n" + real.string() +
                                         "\r\n" + c.cause + "。元のファイルはそのままです。"});
      EXPECT_EQ(common::ReadFileBytes(real), old_bytes);
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "store"))
      names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"real.KSM"}) << "no new file left beside it";
  }
}

TEST(ProjectFile, SnapshotHoldsWhatTheProjectFileHolds) {
  AppFolder folder;
  auto project = FullProject();
  std::int16_t failed = 0;
  WriteProjectFile(*project, folder.files.AppDir, (folder.dir.path() / "p").string(), 0, failed,
                   folder.box);
  // to_snapshot 1 with base "ORG" writes KOSM_JKN.ORG into the program folder instead of base.KSM.
  WriteProjectFile(*project, folder.files.AppDir, "ORG", 1, failed, folder.box);
  EXPECT_EQ(failed, 0);
  // The snapshot and the project file written from the same project are identical byte for byte.
  EXPECT_EQ(common::ReadFileBytes(folder.dir.path() / "KOSM_JKN.ORG"),
            common::ReadFileBytes(folder.dir.path() / "p.KSM"));
}

TEST(ProjectFile, FailedWritesSayWhichFileAndLeaveTheOldOne) {
  struct Case {
    const char* name;
    bool missing_folder;
    std::int16_t to_snapshot;
    std::int16_t positions;
    const char* cause;
  };
  // A file that could not be written is named with the cause; a project
  // the file cannot hold is refused before any file is touched, the count
  // beyond its bound the cause.
  const Case cases[] = {
      {"project file in a missing folder", true, 0, 2, "保存先のフォルダがありません。"},
      {"snapshot in a missing program folder", true, 1, 2, "保存先のフォルダがありません。"},
      {"project with 41 positions", false, 0, 41, "計算位置の数 41 が上限 40 を超えています。"},
      {"snapshot of 41 positions", false, 1, 41, "計算位置の数 41 が上限 40 を超えています。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AppFolder folder;
    const auto dir = c.missing_folder ? folder.dir.path() / "missing" : folder.dir.path();
    // For a snapshot the base is only the extension: the file is dir/KOSM_JKN.<base>.
    const std::string base = c.to_snapshot ? "EDT" : (dir / "p").string();
    const auto target = c.to_snapshot ? dir / "KOSM_JKN.EDT" : dir / "p.KSM";
    // A prior file with known content shows that a failed write leaves it unchanged.
    if (!c.missing_folder) common::WriteFileBytes(target, "000006\r\ngood\r\n");
    auto project = test::SmallProject();
    project->Counts.PositionCount = c.positions;
    std::int16_t failed = 0;
    // The 41-position cases fail before any file is opened, yet the message still names the target
    // file.
    WriteProjectFile(*project, dir, base, c.to_snapshot, failed, folder.box);
    EXPECT_EQ(failed, -1);
    // A snapshot failure has its own lead line; a project file is named in the lead by its own
    // name.
    const std::string lead = c.to_snapshot ? kSnapshotFailureLine : WriteRefusalLead(target);
    EXPECT_EQ(folder.box.lines,
              std::vector<std::string>{lead + "\r\n" + target.string() + "\r\n" + c.cause});
    if (!c.missing_folder) {
      EXPECT_EQ(common::ReadFileBytes(target), "000006\r\ngood\r\n");
    }
  }
}

TEST(ProjectFile, SuccessfulWriteLeavesTheFailureFlagAsTheCallerSetIt) {
  AppFolder folder;
  std::int16_t failed = -1;  // from an earlier write of the same command
  // A success never clears failed, so one failure in a series of writes stays reported.
  WriteProjectFile(*test::SmallProject(), folder.files.AppDir, "CAL", 1, failed, folder.box);
  EXPECT_EQ(failed, -1);
  EXPECT_TRUE(folder.box.lines.empty());
  EXPECT_TRUE(std::filesystem::exists(folder.dir.path() / "KOSM_JKN.CAL"));
}

}  // namespace
}  // namespace kosmcalc::model
