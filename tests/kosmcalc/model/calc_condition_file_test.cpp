/*
 * Tests WriteCalcCondition, which writes CAL_TNK.DAT into a folder as CP932 with CR LF line ends
 * and returns 0 on success or -1 on failure, reporting failures through a message box. One test
 * compares the output of test::SmallProject with a fixture file. The others change that project,
 * or an empty one, in a single place and check a chosen line, the point where the file stops, or
 * the exact message text. Write bundles a temporary folder and a scripted message box, and returns
 * the result, the lines as UTF-8 and the recorded messages together.
 */
#include "kosmcalc/model/calc_condition_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/cp932.h"
#include "common/line_file.h"
#include "tests/kosmcalc/model/small_project.h"
#include "tests/support/scripted_message_box.h"
#include "tests/support/temp_folder.h"

namespace kosmcalc::model {
namespace {

const std::filesystem::path kGolden =
    std::filesystem::path(SUITE_FIXTURES) / "kosmcalc" / "CAL_TNK.DAT";
// The message recorded for a write failure, such as a stage out of range or too many positions.
const char* const kWriteFailureLine =
    "message warning ok default=0 [] 条件ﾌｧｲﾙ(CAL_TNK.DAT)に書き込み出来ません。";

// The lines of a CP932 file as UTF-8, line ends dropped.
std::vector<std::string> Utf8Lines(const std::filesystem::path& path) {
  std::vector<std::string> lines;
  auto raw = common::ReadLines(path);
  // A file that cannot be read yields no lines, so a missing output compares as an empty file.
  if (!raw) return lines;
  for (const auto& line : *raw) lines.push_back(common::FromCp932(line));
  return lines;
}

struct Written {
  std::int16_t result;
  std::vector<std::string> lines;     // UTF-8
  std::vector<std::string> messages;  // as the recording box describes them
};

Written Write(const Project& project) {
  test::TempFolder dir;
  test::ScriptedMessageBox box;
  Written w;
  // The file is read back while dir is still in scope, before the folder goes away.
  w.result = WriteCalcCondition(project, dir.path(), box);
  w.lines = Utf8Lines(dir.path() / kCalcConditionFileName);
  w.messages = box.lines;
  return w;
}

TEST(WriteCalcCondition, SmallProjectGivesTheGoldenFileLineByLine) {
  test::TempFolder dir;
  test::ScriptedMessageBox box;
  ASSERT_EQ(WriteCalcCondition(*test::SmallProject(), dir.path(), box), 0);
  EXPECT_TRUE(box.lines.empty());

  const auto written = Utf8Lines(dir.path() / kCalcConditionFileName);
  const auto golden = Utf8Lines(kGolden);
  // Guards the fixture itself, so that a damaged fixture fails here and not in the line
  // comparison.
  ASSERT_EQ(golden.size(), 140u);
  for (std::size_t i = 0; i < std::max(written.size(), golden.size()); ++i) {
    EXPECT_EQ(i < written.size() ? written[i] : "<none>", i < golden.size() ? golden[i] : "<none>")
        << "line " << i + 1;
  }
  // Byte for byte, CP932 and CR LF included.
  EXPECT_EQ(common::ReadFileBytes(dir.path() / kCalcConditionFileName),
            common::ReadFileBytes(kGolden));
}

// Even an empty project writes every count line, plus five curve entries, each with zero elements
// and indexes 0 to 4.
TEST(WriteCalcCondition, EmptyProjectHasEveryCountLineAndTheFiveSandClasses) {
  auto project = std::make_unique<Project>();
  const char* const expected = R"(""
1000
1
0
1
1
0
1
1
0
0
0
0,"計算位置数"
0,"境界点数"
0,"土層数"
0,"盛土数"
0,"切土数"
0,"土層数"
5,"BKHough曲線数"
1,0,"BKHough曲線要素数"
0
2,0,"BKHough曲線要素数"
1
3,0,"BKHough曲線要素数"
2
4,0,"BKHough曲線要素数"
3
5,0,"BKHough曲線要素数"
4
0,"集中荷重数"
0,"線荷重数"
0,"帯状荷重数"
0,"矢板の数")";
  const Written w = Write(*project);
  EXPECT_EQ(w.result, 0);
  EXPECT_EQ(w.lines, common::SplitLines(expected));
}

TEST(WriteCalcCondition, PointCoordinatesAreRoundedToMillimetresHalfAwayFromZero) {
  struct Case {
    double value;
    const char* text;
  };
  // Values are rounded to three decimals with halves away from zero, trailing zeros are dropped,
  // and a value rounding to zero prints as "0" without a sign: -0.0004 gives "0".
  const Case cases[] = {{1.2345, "1.235"}, {-1.2345, "-1.235"}, {0.0004, "0"},   {-0.0004, "0"},
                        {0.0005, "0.001"}, {12.3456, "12.346"}, {-7.0001, "-7"}, {100, "100"}};
  for (const auto& c : cases) {
    auto project = std::make_unique<Project>();
    project->Counts.PointCount = 1;
    project->BoundaryPoints[0] = {c.value, c.value};
    const Written w = Write(*project);
    ASSERT_GE(w.lines.size(), 15u);
    EXPECT_EQ(w.lines[14], std::string("1,") + c.text + "," + c.text + R"(,"境界点座標")")
        << c.value;
  }
}

// Index of the first line equal to text, or the line count.
std::size_t Find(const std::vector<std::string>& lines, const std::string& text) {
  return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), text) - lines.begin());
}

// Vertices are matched to boundary points exactly, so an offset of 1e-7 is enough to fail. The
// file then stops just before the line that needed the point, the result is -1, and the message
// names the block and the vertex rounded to three decimals.
TEST(WriteCalcCondition, VertexWithoutBoundaryPointStopsTheFileThere) {
  struct Case {
    const char* name;
    void (*change)(Project&);
    const char* message;
    const char* first_missing_line;       // of the golden file
    std::vector<std::string> then_lines;  // written in its place
  };
  const Case cases[] = {
      {"soil layer",
       [](Project& p) { p.SoilBlocks[1].VertexX[0] += 1e-7; },
       "【S2】土層ブロックを構成する境界点がありません\n座標 X:0.000 "
       "Y:-5.000付近を確認してください",
       R"(1,5,"土層構成点番号")",
       {}},
      {"embankment",
       [](Project& p) { p.EmbBlocks[1].VertexX[2] = 26.0000001; },
       "【M2】盛土ブロックを構成する境界点がありません\n座標 X:26.000 "
       "Y:2.000付近を確認してください",
       R"(3,12,"盛土構成点番号")",
       {}},
      {"cut",
       [](Project& p) {
         p.Counts.CutBlockCount = 1;
         // The fixture has no cut blocks. This adds one whose third vertex (5,-1.2345) is not a
         // boundary point, so the count line and the first two vertex numbers are written before
         // the stop.
         test::SetBlock(p.CutBlocks[0], {{0, 0}, {10, 0}, {5, -1.2345}}, 5, -0.3, "切土", 18, 1);
       },
       "【K1】切土ブロックを構成する境界点がありません\n座標 X:5.000 "
       "Y:-1.235付近を確認してください",
       R"(0,"切土数")",
       {R"(1,"切土数")", R"(1,3,"切土構成点数")", R"(1,1,"切土構成点番号")",
        R"(2,2,"切土構成点番号")"}},
  };
  const auto golden = Utf8Lines(kGolden);
  for (const auto& c : cases) {
    auto project = test::SmallProject();
    c.change(*project);
    const Written w = Write(*project);
    EXPECT_EQ(w.result, -1) << c.name;
    EXPECT_EQ(w.messages,
              std::vector<std::string>{std::string("message none ok default=0 [] ") + c.message})
        << c.name;
    // The expected output is the fixture up to the first line that can no longer be written,
    // followed by then_lines.
    std::vector<std::string> expected(
        golden.begin(), golden.begin() + static_cast<long>(Find(golden, c.first_missing_line)));
    expected.insert(expected.end(), c.then_lines.begin(), c.then_lines.end());
    EXPECT_EQ(w.lines, expected) << c.name;
  }
}

TEST(WriteCalcCondition, VertexOnTwoEqualPointsTakesTheLaterOne) {
  auto project = test::SmallProject();
  // Point 13 repeats point 3, (30,0). The vertices at that spot then refer to 13, so the last
  // matching point wins.
  project->BoundaryPoints[12] = {30, 0};  // point 13 repeats point 3
  project->Counts.PointCount = 13;
  const Written w = Write(*project);
  ASSERT_EQ(w.result, 0);
  EXPECT_NE(Find(w.lines, R"(3,13,"土層構成点番号")"), w.lines.size());
  EXPECT_NE(Find(w.lines, R"(4,13,"盛土構成点番号")"), w.lines.size());
  EXPECT_EQ(Find(w.lines, R"(3,3,"土層構成点番号")"), w.lines.size());
}

TEST(WriteCalcCondition, StageLinesTakeTheDaysOfTheirStage) {
  struct Case {
    const char* name;
    void (*change)(Project&);
    const char* line;  // expected in the file, or nullptr for the write failure
  };
  const Case cases[] = {
      {"embankment stage 3 reads index 2", [](Project& p) { p.EmbBlocks[1].Stage = 3; },
       R"(3,200,45,"段階荷重番号,施工開始日,施工日数")"},
      {"stage 11 reads the spare index 10", [](Project& p) { p.LineLoads[0].Stage = 11; },
       R"(11,7,8,"段階荷重番号,施工開始日,施工日数")"},
      {"load stage 0", [](Project& p) { p.PointLoads[0].Stage = 0; }, nullptr},
      {"strip stage 12", [](Project& p) { p.StripLoads[0].Stage = 12; }, nullptr},
      {"embankment stage -1", [](Project& p) { p.EmbBlocks[0].Stage = -1; }, nullptr},
      {"41 positions", [](Project& p) { p.Counts.PositionCount = 41; }, nullptr},
      {"vertex count 101", [](Project& p) { p.SoilBlocks[0].VertexCount = 101; }, nullptr},
  };
  for (const auto& c : cases) {
    auto project = test::SmallProject();
    // Stage s reads index s - 1 of the stage tables, so these values show up only if that mapping
    // holds.
    project->Stages.StartDay[2] = 200;
    project->Stages.ConstructionDays[2] = 45;
    project->Stages.StartDay[10] = 7;
    project->Stages.ConstructionDays[10] = 8;
    c.change(*project);
    const Written w = Write(*project);
    if (c.line) {
      EXPECT_EQ(w.result, 0) << c.name;
      EXPECT_TRUE(w.messages.empty()) << c.name;
      EXPECT_NE(Find(w.lines, c.line), w.lines.size()) << c.name;
    } else {
      EXPECT_EQ(w.result, -1) << c.name;
      EXPECT_EQ(w.messages, std::vector<std::string>{kWriteFailureLine}) << c.name;
    }
  }
}

TEST(WriteCalcCondition, NamesAreCutToFitTheEnginesLineReader) {
  auto project = test::SmallProject();
  std::string job;
  // Each of these characters takes 2 bytes in CP932.
  for (int i = 0; i < 70; ++i) job += "盛";  // 140 bytes in CP932
  project->Conditions.JobName = job;
  project->Conditions.PositionName[0] = std::string(200, 'a');
  project->SoilBlocks[0].Name = std::string(300, 'b');
  project->EmbBlocks[0].Name = "A\"B\r\nC";

  test::TempFolder dir;
  test::ScriptedMessageBox box;
  ASSERT_EQ(WriteCalcCondition(*project, dir.path(), box), 0);
  const auto raw = common::ReadLines(dir.path() / kCalcConditionFileName);
  ASSERT_TRUE(raw);
  std::string expected_job;
  // Names are cut at a character boundary: 63 double-byte characters fit within the limit, and a
  // 64th would go over it.
  for (int i = 0; i < 63; ++i) expected_job += "盛";  // 126 bytes: a 64th would need 128
  EXPECT_EQ(common::FromCp932((*raw)[0]), "\"" + expected_job + "\"");
  EXPECT_EQ((*raw)[14], "\"" + std::string(127, 'a') + "\"");
  EXPECT_NE(std::find(raw->begin(), raw->end(), "\"" + std::string(251, 'b') + "\""), raw->end());
  // A double quote becomes a full-width quote, and CR and LF each become a space.
  EXPECT_NE(std::find(raw->begin(), raw->end(), common::ToCp932("\"A＂B  C\"")), raw->end());
  for (std::size_t i = 0; i < raw->size(); ++i) {
    EXPECT_LE((*raw)[i].size(), static_cast<std::size_t>(kConditionLineBytes)) << "line " << i + 1;
  }
}

// An existing file whose name differs only in case is overwritten under its own name, and no
// second file is made.
TEST(WriteCalcCondition, ReplacesAFileOfTheSameNameInAnyCase) {
  test::TempFolder dir;
  test::ScriptedMessageBox box;
  ASSERT_TRUE(common::WriteFileBytes(dir.path() / "cal_tnk.dat", "old\r\n"));
  ASSERT_EQ(WriteCalcCondition(*test::SmallProject(), dir.path(), box), 0);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{"cal_tnk.dat"});
  EXPECT_EQ(common::ReadFileBytes(dir.path() / "cal_tnk.dat"), common::ReadFileBytes(kGolden));
}

TEST(WriteCalcCondition, FolderThatCannotBeWrittenGivesTheWriteFailure) {
  test::TempFolder dir;
  test::ScriptedMessageBox box;
  // The target folder does not exist.
  EXPECT_EQ(WriteCalcCondition(*test::SmallProject(), dir.path() / "missing", box), -1);
  // The message adds CR LF, the full path and a note that the target folder is missing.
  EXPECT_EQ(box.lines, std::vector<std::string>{std::string(kWriteFailureLine) + "\r\n" +
                                                (dir.path() / "missing" / "CAL_TNK.DAT").string() +
                                                "\r\n保存先のフォルダがありません。"});
}

}  // namespace
}  // namespace kosmcalc::model
