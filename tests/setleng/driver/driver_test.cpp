// The driver called directly: what it hands the report seam and when, what
// the records hold for each position, the notices, the run options and how
// a fatal condition leaves the folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/cp932.h"
#include "common/format.h"
#include "common/line_file.h"
#include "common/replace_file.h"
#include "setleng/driver/driver.h"
#include "setleng/results/engine_run.h"
#include "tests/setleng/driver/engine_fixture.h"
#include "tests/support/recording_notices.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using test::ConditionFile;
using test::CondSoil;
using test::ReadTable;
using test::Rectangle;

class Driver : public testing::Test {
 protected:
  int Run(const ConditionFile& condition) {
    EXPECT_TRUE(test::WriteCondition(folder_.path(), condition));
    return setleng::run_engine(folder_.path(), notices_, reports_);
  }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_.path()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  test::TempFolder folder_;
  test::RecordingNotices notices_;
  test::RecordingReports reports_;
};

TEST_F(Driver, CallsTheReportWritersAtTheirPointsOfTheRun) {
  ConditionFile c = test::ClayUnderWideStrip(1);
  c.positions.push_back({"右", 60});
  ASSERT_EQ(Run(c), 0);
  EXPECT_EQ(reports_.calls,
            (std::vector<std::string>{"position 0", "position 1", "max plot", "condition report"}));
  EXPECT_TRUE(notices_.shown.empty());
  // Each position's time part ran before its report, without any writer's
  // help, and "tnk2.csv" prints the results it gave: the final settlement
  // is the one loaded stage's, reached 90 % on a day after loading.
  ASSERT_EQ(reports_.positions.size(), 2u);
  std::string expected = common::ToCp932(
      "指定日数\r\n180\r\n"
      "計算位置名称,指定日の沈下量,残留沈下量,最終沈下量,90％圧密日数\r\n");
  const char* names[] = {"中央", "右"};
  for (int p = 0; p < 2; ++p) {
    const auto& at = reports_.positions[p];
    EXPECT_TRUE(at.time_part_present);
    EXPECT_GT(at.time_result.final_settlement, 0);
    EXPECT_EQ(at.time_result.final_settlement, at.stage_results.stage_total[0]);
    EXPECT_GT(at.time_result.days_90, 0);
    EXPECT_NEAR(at.time_result.settlement_at_day + at.time_result.residual,
                at.time_result.final_settlement, 1e-9);
    expected += common::ToCp932(names[p]) +
                common::Format(",%lf,%lf,%lf,%d\r\n", at.time_result.settlement_at_day,
                               at.time_result.residual, at.time_result.final_settlement,
                               at.time_result.days_90);
  }
  EXPECT_EQ(common::ReadFileBytes(folder_.path() / "tnk2.csv").value_or(""), expected);
}

// Mv 0.001 m2/kN, H 10 m, Cv 100 cm2/day: stage 1 (20 kN/m2 from day 0,
// built over 30 days) settles 0.2 m, stage 2 (30 kN/m2 more from day 100,
// over 20 days) brings it to 0.5 m. One unit, drained on both faces: H' 10 m,
// drainage length 5 m, Cv 0.01 m2/day; its settlement is 0.2 m in stage 1
// and 0.3 m in stage 2 alone.
TEST_F(Driver, StoresEveryLoadedStageOfThePosition) {
  ConditionFile c = test::ClayUnderWideStrip(2);
  c.strips = {{-1000, 0, 1000, 0, 20, 1, 0, 30}, {-1000, 0, 1000, 0, 30, 2, 100, 20}};
  ASSERT_EQ(Run(c), 0);
  ASSERT_EQ(reports_.positions.size(), 1u);
  const auto& at = reports_.positions[0];

  EXPECT_EQ(at.snapshot.layer_count, 1);
  EXPECT_EQ(at.snapshot.stage_count, 2);
  EXPECT_EQ(at.snapshot.block[0], 0);
  EXPECT_EQ(at.snapshot.p0[0], 40);
  EXPECT_EQ(at.snapshot.thickness[0], 10);
  EXPECT_EQ(at.snapshot.method[0], 2);
  EXPECT_NEAR(at.snapshot.stress[0][0], 20, 1e-5);
  EXPECT_NEAR(at.snapshot.stress[1][0], 50, 1e-5);

  EXPECT_DOUBLE_EQ(at.stage_results.mv[0][0], 0.001);
  EXPECT_DOUBLE_EQ(at.stage_results.method_term[1][0], 50);
  EXPECT_DOUBLE_EQ(at.stage_results.settlement[0][0], 0.2);
  EXPECT_DOUBLE_EQ(at.stage_results.settlement[1][0], 0.5);
  EXPECT_DOUBLE_EQ(at.stage_results.stage_total[1], 0.5);
  EXPECT_DOUBLE_EQ(at.stage_results.cv[0][0], 0.01);

  const setleng::stage_units_t& units = at.stage_units;
  EXPECT_EQ(units.unit_count, 1);
  EXPECT_EQ(units.start_day[0], 0);
  EXPECT_EQ(units.build_days[0], 30);
  EXPECT_EQ(units.start_day[1], 100);
  EXPECT_EQ(units.build_days[1], 20);
  EXPECT_DOUBLE_EQ(units.h_eq[1][0], 10);
  EXPECT_DOUBLE_EQ(units.drain_length[1][0], 5);
  EXPECT_DOUBLE_EQ(units.cv[1][0], 0.01);
  EXPECT_DOUBLE_EQ(units.settlement[0][0], 0.2);
  EXPECT_DOUBLE_EQ(units.settlement[1][0], 0.3);
  EXPECT_DOUBLE_EQ(units.cum_settlement[0][0], 0.2);
  EXPECT_DOUBLE_EQ(units.cum_settlement[1][0], 0.5);
}

// Triangular drains of spacing 1.5 m act over de = 1.05 * 1.5 = 1.575 m with
// Ch = alpha Cv = 2 * 0.01 m2/day; the unit's settlement is the sublayer's
// 0.9 * 1.119 m rounded to 0.001.
TEST_F(Driver, UnitsWithDrainsDrainRadially) {
  ConditionFile c = test::ClayUnderWideStrip(1);
  c.soils[0].improvement = 1;
  c.soils[0].detail = {1.5, 0.05, 2, 0.0001, 0, 0, 0.9};
  ASSERT_EQ(Run(c), 0);
  const setleng::stage_units_t& units = reports_.positions[0].stage_units;
  EXPECT_EQ(units.unit_count, 1);
  EXPECT_DOUBLE_EQ(units.cv[0][0], 0.02);
  EXPECT_DOUBLE_EQ(units.drain_length[0][0], 1.575);
  EXPECT_DOUBLE_EQ(units.h_eq[0][0], 10);
  EXPECT_DOUBLE_EQ(units.settlement[0][0], 1.007);
}

// A load on a stage outside 1 .. 10 (as only a file edited by hand holds)
// would be dropped from the positions or merged into every stage: the run
// ends naming it before the echo or any table is written.
TEST_F(Driver, AStageNumberOutsideOneToTenEndsTheRunBeforeAnyFile) {
  for (int stage : {0, 11}) {
    SCOPED_TRACE(stage);
    ConditionFile c = test::ClayUnderWideStrip(2);
    c.strips.push_back({-1000, 0, 1000, 0, 10, stage, 0, 0});
    notices_.shown.clear();
    ASSERT_EQ(Run(c), 1);
    EXPECT_EQ(notices_.shown, (std::vector<std::string>{common::Format(
                                  "error: 等分布帯状荷重 No.2の段階載荷番号%dは扱えません。\n"
                                  "段階載荷番号には1～10を指定してください。",
                                  stage)}));
    EXPECT_TRUE(reports_.calls.empty());
    EXPECT_EQ(Files(), (std::vector<std::string>{"CAL_TNK.DAT"}));
  }
}

// A cut block 2.5 m high of 18 kN/m3 above the position preloaded the clay
// with pc = 45 kN/m2: with the preload option the clay recompresses from
// P0' = 85 to P1 = 90 kN/m2, e0 = e(85) = 1.256, log10(90 / 85) = 0.02482,
// S = 0.8 / 2.256 * 10 * 0.02482 = 0.088 m. Without the option the cut
// block is only echoed and the settlement is the plain 1.119 m.
TEST_F(Driver, CutPreloadOption) {
  ConditionFile c = test::ClayUnderWideStrip(1);
  c.cuts.push_back({{{-50, 2.5}, {50, 2.5}, {50, 0}, {-50, 0}}, "切土", 18});
  c.cut_preload = 1;
  ASSERT_EQ(Run(c), 0);
  EXPECT_DOUBLE_EQ(reports_.positions[0].pc, 45);
  EXPECT_EQ(ReadTable(folder_.path() / "tnk1.csv")[0][2], "0.088000");

  reports_.positions.clear();
  c.cut_preload = 0;
  ASSERT_EQ(Run(c), 0);
  EXPECT_DOUBLE_EQ(reports_.positions[0].pc, 0);
  EXPECT_EQ(reports_.positions[0].snapshot.cut_stress[0], 0);
  EXPECT_EQ(ReadTable(folder_.path() / "tnk1.csv")[0][2], "1.119000");
  const std::string echo =
      common::FromCp932(common::ReadFileBytes(folder_.path() / "CHK_LIST.TMP").value_or(""));
  EXPECT_NE(echo.find("切土ブロック:[K1:切土]"), std::string::npos);
}

// A lens (the second soil block) inside the clay is left out at both
// positions, told once under the first position's heading with both
// positions; the profile leaves it out silently.
TEST_F(Driver, NestedLayerNoticeAtEveryPositionOnly) {
  ConditionFile c = test::ClayUnderWideStrip(1);
  CondSoil lens = c.soils[0];
  lens.outline = Rectangle(-50, 50, -3, -5);
  lens.name = "レンズ";
  c.soils.push_back(lens);
  c.positions.push_back({"右", 10});
  ASSERT_EQ(Run(c), 0);
  EXPECT_EQ(notices_.shown,
            (std::vector<std::string>{
                "土層ブロック注意: "
                "計算位置(0.000m)の鉛直断面\nS1の層内に存在する中間層(S2)は省略します。\n"
                "（計算位置「中央」(x=0.000m)、「右」(x=10.000m)の2か所）"}));
  EXPECT_EQ(reports_.positions[0].snapshot.layer_count, 1);
}

// Without immediate sand settlement every sand block is non-consolidating
// from the echo on; the echo still shows the method as read.
TEST(RunOptions, SandBecomesNonConsolidatingAndCutBlocksGo) {
  auto model = std::make_unique<setleng::InputModel>();
  model->soil_count = 2;
  model->soil_blocks[0].soil_type = 0;
  model->soil_blocks[0].method = 1;
  model->soil_blocks[1].soil_type = 1;
  model->soil_blocks[1].method = 3;
  model->cut_count = 2;
  model->opt_sand_immediate = 1;
  model->opt_cut_preload = 1;
  setleng::apply_run_options(*model);
  EXPECT_EQ(model->soil_blocks[1].method, 3);
  EXPECT_EQ(model->cut_count, 2);

  model->opt_sand_immediate = 0;
  model->opt_cut_preload = 0;
  setleng::apply_run_options(*model);
  EXPECT_EQ(model->soil_blocks[0].method, 1);
  EXPECT_EQ(model->soil_blocks[1].method, 4);
  EXPECT_EQ(model->cut_count, 0);
}

// A table that cannot be given its name, or a report writer that fails,
// ends the run with exit code 1 and leaves none of its outputs behind, the
// condition echo among them.
class FailingReports : public setleng::ReportWriters {
 public:
  void write_condition_report(const setleng::EngineRun&) override {
    throw setleng::FatalError{"帳票を書き込めません。", "error"};
  }
};

TEST_F(Driver, FatalConditionLeavesNoResultTable) {
  fs::create_directory(folder_.path() / "tnk1.csv");
  ASSERT_EQ(Run(test::ClayUnderWideStrip(1)), 1);
  EXPECT_EQ(notices_.shown,
            (std::vector<std::string>{"error: 結果ファイル(tnk1.csv)に書き込み出来ません。\r\n" +
                                      (folder_.path() / "tnk1.csv").string() +
                                      "\r\n同じ名前のフォルダがあります。"}));
  EXPECT_EQ(Files(), (std::vector<std::string>{"CAL_TNK.DAT", "tnk1.csv"}));
}

// The condition echo comes first: a folder where it cannot be written (here
// a directory holds its name, as a read-only folder or a full disk refuses
// it) ends the run with a message naming it, before any table.
TEST_F(Driver, AnEchoThatCannotBeWrittenEndsTheRunWithItsMessage) {
  fs::create_directory(folder_.path() / "CHK_LIST.TMP");
  ASSERT_EQ(Run(test::ClayUnderWideStrip(1)), 1);
  EXPECT_EQ(
      notices_.shown,
      (std::vector<std::string>{
          "error: チェックリストファイル(CHK_LIST.TMP)に書き込み出来ません。\r\n" +
          (folder_.path() / "CHK_LIST.TMP").string() + "\r\n同じ名前のフォルダがあります。"}));
  EXPECT_TRUE(reports_.calls.empty());
  EXPECT_EQ(Files(), (std::vector<std::string>{"CAL_TNK.DAT", "CHK_LIST.TMP"}));
}

TEST_F(Driver, FailingReportWriterLeavesNoResultTable) {
  ASSERT_TRUE(test::WriteCondition(folder_.path(), test::ClayUnderWideStrip(1)));
  FailingReports failing;
  ASSERT_EQ(setleng::run_engine(folder_.path(), notices_, failing), 1);
  EXPECT_EQ(notices_.shown, (std::vector<std::string>{"error: 帳票を書き込めません。"}));
  EXPECT_EQ(Files(), (std::vector<std::string>{"CAL_TNK.DAT"}));
}

// A result table that is a link is saved into the file it points to; one
// that is write-protected ends the run with a message naming it and the
// cause, stays as it was, and the run leaves none of its outputs: the
// earlier run's are as they were.
TEST_F(Driver, TablesGoThroughLinksAndAWriteProtectedOneEndsTheRun) {
  fs::create_directory(folder_.path() / "kept");
  const fs::path real = folder_.path() / "kept" / "times.csv";
  ASSERT_TRUE(common::WriteFileBytes(real, "old\r\n"));
  fs::permissions(real, fs::perms(0640));
  fs::create_symlink("kept/times.csv", folder_.path() / "tnk2.csv");
  ASSERT_EQ(Run(test::ClayUnderWideStrip(1)), 0);
  EXPECT_TRUE(fs::is_symlink(folder_.path() / "tnk2.csv"));
  EXPECT_EQ(common::ReadFileBytes(real).value_or("").substr(0, 8), common::ToCp932("指定日数"));
  EXPECT_EQ(fs::status(real).permissions(), fs::perms(0640));

  fs::permissions(real, fs::perms(0444));
  const auto before = common::ReadFileBytes(real);
  const std::vector<std::string> earlier = Files();
  const auto profile = common::ReadFileBytes(folder_.path() / "tnk.csv");
  ASSERT_EQ(Run(test::ClayUnderWideStrip(1)), 1);
  EXPECT_EQ(notices_.shown,
            (std::vector<std::string>{
                "error: 結果ファイル(tnk2.csv)に書き込み出来ません。\r\n" + real.string() +
                "\r\n書き込みの権限がありません。元のファイルはそのままです。"}));
  EXPECT_EQ(common::ReadFileBytes(real), before);
  EXPECT_EQ(fs::status(real).permissions(), fs::perms(0444));
  EXPECT_EQ(Files(), earlier);
  EXPECT_EQ(common::ReadFileBytes(folder_.path() / "tnk.csv"), profile);
}

// The outputs are put on disk once, at the end of the run: a disk that does
// not take them ends the run with a message naming the folder and the
// cause, and the run leaves none of its outputs: those it had named are
// removed again.
TEST_F(Driver, ADiskThatDoesNotTakeTheOutputsEndsTheRun) {
  common::ScopedWriteFault fault(common::WriteStep::Flush, EIO);
  ASSERT_EQ(Run(test::ClayUnderWideStrip(1)), 1);
  EXPECT_EQ(notices_.shown,
            (std::vector<std::string>{"error: " + std::string(setleng::kOutputsNotOnDisk) + "\r\n" +
                                      folder_.path().string() +
                                      "\r\nディスクの読み書きでエラーが発生しました。"}));
  EXPECT_EQ(Files(), (std::vector<std::string>{"CAL_TNK.DAT"}));
}

// A run that ends at its second position leaves none of the reports, plots
// and tables of the first (nor the echo), whether the positions are
// computed in turn or side by side: the clay in two blocks, x -100 .. 10
// and 10 .. 100, the second with drains it cannot consolidate by (alpha 0)
// or with a Cv of 0.0001 cm2/day (1e-8 m2/day, which rounds to 0 at the
// 0.000001 m2/day the days are worked out in), read only at x 50.
TEST(SecondPosition, ARunEndingAtItsSecondPositionLeavesNoOutput) {
  struct Case {
    const char* what;
    std::function<void(CondSoil&)> right;
    std::string message;
  };
  const Case cases[] = {
      {"drains with alpha 0",
       [](CondSoil& s) {
         s.improvement = 1;
         s.detail = {1.5, 0.05, 0, 0.0001, 0, 0, 1};
       },
       "error: 計算位置「右」(x=50.000m)で、S2 層のドレーンの係数α（0）が0以下のため、"
       "圧密を計算できません。促進工法の入力で係数αに0より大きい値を指定してください。"},
      {"a Cv that rounds to 0",
       [](CondSoil& s) {
         s.cv = {{40, 0.0001}};
       },
       // Cv read at P0' + dsigma / 2 = 40 + 50 / 2 kN/m2.
       "error: 計算位置「右」(x=50.000m)の1段目で、S2 層の圧密日数が扱える範囲（3652500日）を"
       "超えました。\nS2 層の圧密係数Cv（P=65.000kN/m2で0.0001cm2/日）は、計算に使う"
       "0.000001m2/日の単位に丸めると0になり、圧密が進みません。"},
  };
  for (const Case& k : cases) {
    for (const int threads : {1, 8}) {
      SCOPED_TRACE(testing::Message() << k.what << ", threads " << threads);
      ConditionFile c = test::ClayUnderWideStrip(1);
      c.soils.push_back(c.soils[0]);
      c.soils[0].outline = Rectangle(-100, 10, 0, -10);
      c.soils[1].outline = Rectangle(10, 100, 0, -10);
      k.right(c.soils[1]);
      c.positions = {{"左", -50}, {"右", 50}};
      test::TempFolder folder;
      const test::EngineOutcome run = test::RunWithReports(folder.path(), c, threads);
      EXPECT_EQ(run.code, 1);
      EXPECT_EQ(run.notices, std::vector<std::string>{k.message});
      EXPECT_EQ(run.files, std::vector<std::string>{"CAL_TNK.DAT"});
    }
  }
}

TEST_F(Driver, ReplacesTablesOfAnEarlierRunWhateverTheirCase) {
  ASSERT_TRUE(common::WriteFileBytes(folder_.path() / "TNK.CSV", "old\r\n"));
  ASSERT_TRUE(common::WriteFileBytes(folder_.path() / "chk_list.tmp", "old\r\n"));
  ASSERT_EQ(Run(test::ClayUnderWideStrip(1)), 0);
  EXPECT_EQ(ReadTable(folder_.path() / "TNK.CSV").size(), 1000u);
  EXPECT_FALSE(fs::exists(folder_.path() / "tnk.csv"));
  EXPECT_EQ(common::ReadFileBytes(folder_.path() / "chk_list.tmp").value_or("").substr(0, 12),
            common::ToCp932("業務名称    "));
  EXPECT_FALSE(fs::exists(folder_.path() / "CHK_LIST.TMP"));
}

}  // namespace
