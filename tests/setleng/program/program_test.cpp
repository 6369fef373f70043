// The built SETLENG end to end: a condition file in a fresh program folder,
// the program run there without arguments, the result tables compared with
// settlements worked out by hand with the textbook formulas.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/cp932.h"
#include "common/format.h"
#include "common/line_file.h"
#include "tests/setleng/driver/engine_fixture.h"
#include "tests/setleng/input/condition_fixture.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using test::ConditionFile;
using test::CondSoil;
using test::Number;
using test::ReadTable;
using test::Rectangle;

const fs::path kProgram = fs::path(SUITE_PROGRAM_DIR) / "SETLENG";

const std::vector<std::string> kTables = {"tnk.csv", "tnk1.csv", "ork_check.csv", "tnk2.csv"};

class SetlengRun : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(fs::exists(kProgram)) << kProgram; }

  // Runs the program in the folder with standard error going to a file.
  int Run(const ConditionFile& condition) {
    EXPECT_TRUE(test::WriteCondition(folder_.path(), condition));
    return RunAsIs();
  }
  int RunAsIs() {
    const fs::path log =
        folder_.path().parent_path() / (folder_.path().filename().string() + ".err");
    fflush(stderr);
    const int saved = dup(2);
    const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, 2);
    close(fd);
    const int code = test::RunProgram(kProgram, {}, folder_.path());
    dup2(saved, 2);
    close(saved);
    errors_ = common::ReadFileBytes(log).value_or("");
    fs::remove(log);
    return code;
  }
  std::vector<std::vector<std::string>> Table(const std::string& name) const {
    return ReadTable(folder_.path() / name);
  }
  bool Exists(const std::string& name) const { return fs::exists(folder_.path() / name); }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_.path()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  test::TempFolder folder_;
  std::string errors_;
};

// One clay layer (H 10 m, P0 40 kN/m2) under a wide strip load of 50 kN/m2.
// Cc:     S = Cc H / (1 + e0) log10(P1 / P0) with e0 = e(40) = 1.518 and
//         log10(90 / 40) = 0.35218: 0.8 * 10 / 2.518 * 0.35218 = 1.119 m.
// e-LogP: S = H (e0 - e1) / (1 + e0), e1 = e(90) = 1.237:
//         strain 0.281 / 2.518 = 0.1116, S = 1.116 m.
// Mv:     S = mv dP H = 0.001 * 50 * 10 = 0.500 m.
struct WideStripCase {
  int method;
  const char* settlement;
};

class WideStrip : public SetlengRun, public testing::WithParamInterface<WideStripCase> {};

TEST_P(WideStrip, SettlesAsTheTextbookSays) {
  ASSERT_EQ(Run(test::ClayUnderWideStrip(GetParam().method)), 0) << errors_;
  EXPECT_EQ(errors_, "");

  const auto positions = Table("tnk1.csv");
  ASSERT_EQ(positions.size(), 1u);
  EXPECT_EQ(positions[0],
            (std::vector<std::string>{"0.000000", "0.000000", GetParam().settlement}));

  // The same settlement all along the section, from x_min + 0.001 in steps
  // of (x_max - x_min) / 1000 = 0.2 m.
  const auto profile = Table("tnk.csv");
  ASSERT_EQ(profile.size(), 1000u);
  EXPECT_EQ(profile[0],
            (std::vector<std::string>{"-99.999000", "0.000000", GetParam().settlement}));
  EXPECT_EQ(profile[1][0], "-99.800000");
  EXPECT_EQ(profile[999][0], "99.800000");
  for (const auto& row : profile) {
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(row[1], "0.000000");
    EXPECT_EQ(row[2], GetParam().settlement) << row[0];
  }

  const auto stresses = Table("ork_check.csv");
  ASSERT_EQ(stresses.size(), 1u);
  ASSERT_EQ(stresses[0].size(), 3u);
  EXPECT_EQ(stresses[0][0], common::ToCp932("中央"));
  EXPECT_EQ(stresses[0][1], "1");
  EXPECT_NEAR(Number(stresses[0][2]), 50, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Methods, WideStrip,
                         testing::Values(WideStripCase{1, "1.119000"}, WideStripCase{0, "1.116000"},
                                         WideStripCase{2, "0.500000"}));

// Drains change the time behaviour, not the final settlement, but their
// reduction factor beta scales it: 0.9 * 1.119 = 1.0071 m.
TEST_F(SetlengRun, DrainsScaleTheSettlementByTheirReductionFactor) {
  ConditionFile c = test::ClayUnderWideStrip(1);
  c.soils[0].improvement = 1;
  c.soils[0].detail = {1.5, 0.05, 2, 0.0001, 0, 0, 0.9};
  ASSERT_EQ(Run(c), 0) << errors_;
  EXPECT_EQ(Table("tnk1.csv")[0][2], "1.007100");
  EXPECT_EQ(Table("tnk.csv")[500][2], "1.007100");
}

// A sand layer 4 m thick (unit weight 9 kN/m3, N 10) under a point load of
// 1000 kN at x = 0 on its surface. Below the load at the layer's middle
// (d = 2 m) Boussinesq gives 3P / (2 pi d^2) = 119.366 kN/m2, on top of
// P0 = 18 kN/m2.
// B.K.Hough class N 4..10, e = 0.875 - 0.025 log10(P / 10): e0 = e(18) =
// 0.869, e1 = e(137.366) = 0.847, strain 0.022 / 1.869 = 0.0118,
// S = 4 * 0.0118 = 0.047 m.
// DeBeer: S = P0 / N * 0.004 * H * log10(P1 / P0)
//       = 1.8 * 0.004 * 4 * log10(7.63146) = 0.0288 * 0.88261 = 0.025 m.
struct SandCase {
  int method;
  int sand_immediate;
  const char* settlement;
};

class SandUnderPointLoad : public SetlengRun, public testing::WithParamInterface<SandCase> {};

TEST_P(SandUnderPointLoad, SettlesAtOnce) {
  ConditionFile c;
  CondSoil sand;
  sand.outline = Rectangle(-20, 20, 0, -4);
  sand.soil_type = 1;
  sand.name = "砂層";
  sand.unit_weight = 9;
  sand.n_value = 10;
  sand.method = GetParam().method;
  c.soils.push_back(sand);
  c.hough[1] = {{10, 0.875}, {1000, 0.825}};
  c.sand_immediate = GetParam().sand_immediate;
  c.point_loads.push_back({0, 0, 1000, 1, 0, 0});
  c.positions.push_back({"載荷点", 0});
  ASSERT_EQ(Run(c), 0) << errors_;

  EXPECT_EQ(Table("tnk1.csv")[0],
            (std::vector<std::string>{"0.000000", "0.000000", GetParam().settlement}));
  const auto stresses = Table("ork_check.csv");
  EXPECT_NEAR(Number(stresses[0][2]), 3 * 1000 / (2 * M_PI * 4), 1e-6);

  // The profile passes x = 0 at row 500, where the sand settles most; it
  // is symmetric about the load.
  const auto profile = Table("tnk.csv");
  EXPECT_NEAR(Number(profile[500][0]), 0, 1e-9);
  EXPECT_EQ(profile[500][2], GetParam().settlement);
  for (const auto& row : profile) EXPECT_LE(Number(row[2]), Number(GetParam().settlement));
  EXPECT_EQ(profile[400][2], profile[600][2]);
}

INSTANTIATE_TEST_SUITE_P(Methods, SandUnderPointLoad,
                         testing::Values(SandCase{3, 1, "0.047000"}, SandCase{5, 1, "0.025000"},
                                         SandCase{3, 0, "0.000000"}));

// Nothing loads the ground: every settlement is 0, no stage is loaded, so
// the stress check rows carry only the name and the block number, and no
// time curve ran, so "tnk2.csv" holds its head and zeros.
TEST_F(SetlengRun, ProjectWithoutLoadsSettlesNowhere) {
  ConditionFile c = test::ClayUnderWideStrip(1);
  c.strips.clear();
  c.positions.push_back({"右", 60});
  ASSERT_EQ(Run(c), 0) << errors_;

  for (const auto& row : Table("tnk.csv")) EXPECT_EQ(row[2], "0.000000");
  EXPECT_EQ(Table("tnk1.csv"),
            (std::vector<std::vector<std::string>>{{"0.000000", "0.000000", "0.000000"},
                                                   {"60.000000", "0.000000", "0.000000"}}));
  EXPECT_EQ(Table("ork_check.csv"),
            (std::vector<std::vector<std::string>>{{common::ToCp932("中央"), "1"},
                                                   {common::ToCp932("右"), "1"}}));
  EXPECT_EQ(common::ReadFileBytes(folder_.path() / "tnk2.csv").value_or(""),
            common::ToCp932("指定日数\r\n0\r\n"
                            "計算位置名称,指定日の沈下量,残留沈下量,最終沈下量,90％圧密日数\r\n"
                            "中央,0.000000,0.000000,0.000000,0\r\n"
                            "右,0.000000,0.000000,0.000000,0\r\n"));
}

// Mv 0.001 m2/kN, H 10 m: stage 1 adds 20 kN/m2 (S = 0.2 m), stage 2 another
// 30 kN/m2 on top (S = 0.001 * 50 * 10 = 0.5 m). Stage 2 carries the loads
// of both stages; the profile has both at once.
TEST_F(SetlengRun, TwoStagesAddUp) {
  ConditionFile c = test::ClayUnderWideStrip(2);
  c.strips = {{-1000, 0, 1000, 0, 20, 1, 0, 30}, {-1000, 0, 1000, 0, 30, 2, 100, 20}};
  ASSERT_EQ(Run(c), 0) << errors_;

  EXPECT_EQ(Table("tnk1.csv")[0][2], "0.500000");
  const auto stresses = Table("ork_check.csv");
  ASSERT_EQ(stresses.size(), 1u);
  ASSERT_EQ(stresses[0].size(), 4u);
  EXPECT_NEAR(Number(stresses[0][2]), 20, 1e-5);
  EXPECT_NEAR(Number(stresses[0][3]), 50, 1e-5);
  EXPECT_EQ(Table("tnk.csv")[123][2], "0.500000");
}

// Without a display a notice goes to standard error and the run goes on
// with the figures as the input stands: a void ratio that rises with
// pressure gives a heave under the load.
TEST_F(SetlengRun, ANoticeGoesToStandardErrorAndTheRunGoesOn) {
  ConditionFile c = test::ClayUnderWideStrip(0);
  c.soils[0].elogp = {{10, 0.4}, {1000, 2.0}};
  ASSERT_EQ(Run(c), 0) << errors_;
  EXPECT_NE(
      errors_.find("沈下量計算注意: S1のe-logP曲線で、圧力が増えると間隙比eが大きくなっています"),
      std::string::npos)
      << errors_;
  EXPECT_LT(Number(Table("tnk1.csv")[0][2]), 0);
}

// 40 positions on a section whose e-LogP curve ends at 60 kN/m2: the 22
// under the strip (x -95 .. -74, P1 about 40 + 50 kN/m2) pass its end, the
// 18 far from its edge at x 0 (x 50 .. 67) do not. Standard error names the
// curve once with the positions, and a DeBeer layer without an N value
// below the clay once more, on its own.
TEST_F(SetlengRun, FortyPositionsPastACurvesEndAreNamedOnce) {
  ConditionFile c = test::ClayUnderWideStrip(0);
  c.soils[0].elogp = {{10, 2.0}, {60, 1.6}};
  c.strips[0].x_right = 0;
  c.positions.clear();
  for (int k = 1; k <= 22; ++k) c.positions.push_back({std::to_string(k), -96.0 + k});
  for (int k = 23; k <= 40; ++k) c.positions.push_back({std::to_string(k), 27.0 + k});
  CondSoil sand = c.soils[0];
  sand.outline = Rectangle(-100, 100, -10, -14);
  sand.soil_type = 1;
  sand.method = 5;
  sand.n_value = 0;
  c.soils.push_back(sand);
  ASSERT_EQ(Run(c), 0) << errors_;
  // The greatest pressure, P1 = 40 + the strip's stress at 5 m depth, is
  // read at x = -95, the farthest from the strip's edge.
  EXPECT_EQ(
      errors_,
      "沈下量計算注意: S1の圧力（最大P=" +
          common::Format("%1.3lf", 40 + test::StripStress(50, -1000, 0, -95, 5)) +
          "kN/m2）がe-logP曲線の最後の点（P=60.000kN/m2）を超えています。\n"
          "最後の点より大きな圧力では最後の点の値のまま計算します。\n"
          "（計算位置「1」(x=-95.000m)、「2」(x=-94.000m)、「3」(x=-93.000m)ほか、全22か所）\n"
          "DeBeer法注意: S2のN値が0以下のため、DeBeer法の沈下量を0とします。\n"
          "（計算位置「1」(x=-95.000m)、「2」(x=-94.000m)、「3」(x=-93.000m)ほか、全40か所）\n");
}

TEST_F(SetlengRun, WritesTheConditionEchoBesideTheTables) {
  ASSERT_EQ(Run(test::ClayUnderWideStrip(1)), 0) << errors_;
  const auto echo = common::ReadLines(folder_.path() / "CHK_LIST.TMP");
  ASSERT_TRUE(echo.has_value());
  EXPECT_EQ(echo->front(), common::ToCp932("業務名称    :試験業務"));
  for (const std::string& name : kTables) EXPECT_TRUE(Exists(name)) << name;
}

// Refused input: exit code 1 with a message, no crash and no result table.
struct RefusalCase {
  const char* what;
  std::string (*bytes)();  // the condition file; empty for none
  const char* message;     // a part of the message on standard error
};

std::string NoFile() {
  return {};
}
std::string Truncated() {
  const std::string whole = test::ClayUnderWideStrip(1).Bytes();
  return whole.substr(0, whole.size() / 2);
}
std::string TooManyPositions() {
  ConditionFile c = test::ClayUnderWideStrip(1);
  for (int i = 0; i < 40; ++i) c.positions.push_back({"追加", static_cast<double>(i)});
  return c.Bytes();
}
std::string StageOneMissing() {
  ConditionFile c = test::ClayUnderWideStrip(1);
  c.strips[0].stage = 2;
  return c.Bytes();
}
std::string StageGap() {
  ConditionFile c = test::ClayUnderWideStrip(1);
  c.strips.push_back({-1000, 0, 1000, 0, 10, 3, 60, 10});
  return c.Bytes();
}

std::string PositionOutsideTheSection() {
  ConditionFile c = test::ClayUnderWideStrip(1);
  c.positions[0].x = -150;
  return c.Bytes();
}

// The small project's embankment walked counter-clockwise: its vertex lines
// 75 to 78 name points 2, 13, 14, 4 the other way round.
std::string AnticlockwiseEmbankment() {
  std::vector<std::string> lines = test::SmallConditionLines();
  const char* reversed[] = {"1,4,", "2,14,", "3,13,", "4,2,"};
  for (int k = 0; k < 4; ++k)
    test::ReplaceLine(lines, 75 + k, {std::string(reversed[k]) + "\"盛土構成点番号\""});
  return test::JoinCrLf(lines);
}

class RefusedInput : public SetlengRun, public testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedInput, EndsWithExitCodeOneAndAMessage) {
  const std::string bytes = GetParam().bytes();
  if (!bytes.empty()) {
    ASSERT_TRUE(common::WriteFileBytes(folder_.path() / "CAL_TNK.DAT", bytes));
  }
  EXPECT_EQ(RunAsIs(), 1);
  EXPECT_NE(errors_.find(GetParam().message), std::string::npos) << errors_;
  for (const std::string& name : kTables) EXPECT_FALSE(Exists(name)) << name;
  const std::vector<std::string> left =
      bytes.empty() ? std::vector<std::string>{} : std::vector<std::string>{"CAL_TNK.DAT"};
  EXPECT_EQ(Files(), left);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedInput,
    testing::Values(RefusalCase{"missing", NoFile, "条件ファイルが見つかりません。"},
                    RefusalCase{"truncated", Truncated, "途中で終わっています"},
                    RefusalCase{"too many positions", TooManyPositions, "範囲外です"},
                    RefusalCase{"stage gap", StageGap, "段階載荷番号2の荷重がありません。"},
                    RefusalCase{"stage one missing", StageOneMissing,
                                "段階載荷番号1の荷重がありません。"},
                    RefusalCase{"position outside the section", PositionOutsideTheSection,
                                "計算位置「中央」(x=-150.000m)は土層の範囲（x=-100.000～100."
                                "000m）の外にあるため、沈下量を計算できません。"},
                    RefusalCase{"anticlockwise embankment", AnticlockwiseEmbankment,
                                "error:  ERROR:ブロック分割 \n盛土ブロックM1「盛土一」の外形線を"
                                "帯状に分割できません。\n"}),
    [](const testing::TestParamInfo<RefusalCase>& info) {
      std::string name = info.param.what;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

// The program's own ends say why on standard error too: a folder in the way
// of the condition echo, and a working folder that was removed before the
// engine could take it (the shell removes its own current folder and then
// becomes the engine there).
TEST_F(SetlengRun, AnEchoThatCannotBeWrittenIsTold) {
  fs::create_directory(folder_.path() / "CHK_LIST.TMP");
  EXPECT_EQ(Run(test::ClayUnderWideStrip(1)), 1);
  EXPECT_EQ(errors_, "error: チェックリストファイル(CHK_LIST.TMP)に書き込み出来ません。\r\n" +
                         (folder_.path() / "CHK_LIST.TMP").string() +
                         "\r\n同じ名前のフォルダがあります。\n");
  EXPECT_EQ(Files(), (std::vector<std::string>{"CAL_TNK.DAT", "CHK_LIST.TMP"}));
}

TEST(SetlengProgram, ARemovedWorkingFolderIsTold) {
  ASSERT_TRUE(fs::exists(kProgram)) << kProgram;
  test::TempFolder parent;
  const fs::path gone = parent.path() / "gone";
  fs::create_directory(gone);
  const fs::path errors = parent.path() / "errors";
  const int code = test::RunProgram(
      "/bin/sh", {"-c", "rmdir \"$(pwd -P)\" && exec \"$0\"", kProgram.string()}, gone, errors);
  EXPECT_FALSE(fs::exists(gone));
  EXPECT_EQ(code, 1);
  EXPECT_EQ(common::ReadFileBytes(errors).value_or(""),
            "error: 計算する作業フォルダが分かりません。\n作業フォルダが削除されています。\n"
            "計算を終了します。\n");
}

}  // namespace
