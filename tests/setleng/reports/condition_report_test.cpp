/*
 * Checks the condition report that condition_report renders from an EngineRun. Each test builds
 * the fixture run with test::MakeRun, may change its model or time results, then splits the
 * rendered bytes into lines. Two kinds of lines are checked. Form lines ("$1"/"$0" plus a form
 * name, "$R  n") give the page layout and are compared as one ordered sequence with
 * test::FormLines. Field lines ("NN  value") are compared with test::FieldsAfter, whose index
 * picks one of a form's repeated rows.
 */
#include "setleng/reports/condition_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/setleng/reports/report_fixture.h"

namespace setleng {
namespace {

using Lines = std::vector<std::string>;

// Compares text lines rather than raw bytes, so every test sees the report the same way.
Lines Report(const EngineRun& run) {
  return test::ReportLines(condition_report(run).Bytes());
}

// Used for forms that repeat once per row; an n of 0 gives an empty list.
Lines Repeat(const std::string& line, int n) {
  return Lines(n, line);
}

// Keeps duplicates and the order of the groups, because the expected form list is compared as a
// whole sequence.
Lines Concat(std::initializer_list<Lines> parts) {
  Lines all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Whole-line equality, not a substring search, so a field line must match with its padding.
bool Has(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(ConditionReport, FormsOfTheFullFixture) {
  auto run = test::MakeRun();
  Lines lines = Report(*run);
  EXPECT_EQ(lines[0], "検討条件");
  EXPECT_EQ(lines[1], "  26   1   5   9   7  30               ");
  EXPECT_EQ(lines[3], "00  試験業務");
  // Each "$R  n" that opens a curve table holds the larger point count plus 4 heading lines. Block
  // 1 has 3 and 4 points, so max 4 + 4 = 8. Hough has 3 points, so 7. Block 3 has 2 beside 3, so
  // 7. Block 4 has 2 beside 1, so 6. An empty "$R  " closes the table.
  Lines expected = Concat({
      {"$1  SJK_0000.PFM", "$0  SJK_0001.PFM"},
      Repeat("$0  SJK_0002.PFM", 7),  // six soil blocks and the cut block
      {"$0  SJK_0003.PFM", "$0  SJK_0004.PFM", "$0  SJK_0005.PFM", "$0  SJK_0006.PFM"},
      // e-LogP of block 1: 3 points beside 4 of LogCv-LogP.
      {"$R  8", "$0  SJK_0010.PFM"},
      Repeat("$0  SJK_0011.PFM", 4),
      {"$R  ", "$0  SJK_0003.PFM"},
      // B.K.Hough of block 2: the 3 points of curve 1.
      {"$R  7", "$0  SJK_0013.PFM"},
      Repeat("$0  SJK_0014.PFM", 3),
      {"$R  ", "$0  SJK_0003.PFM"},
      // LogMv-LogP of block 3: 2 points beside 3.
      {"$R  7", "$0  SJK_0010.PFM"},
      Repeat("$0  SJK_0011.PFM", 3),
      {"$R  ", "$0  SJK_0003.PFM"},
      // Cc block 4: e-LogP 2 points beside 1; blocks 5 (none) and 6 (DeBeer) have no table.
      {"$R  6", "$0  SJK_0010.PFM"},
      Repeat("$0  SJK_0011.PFM", 2),
      {"$R  ", "$0  SJK_0003.PFM"},
      {"$R  6", "$0  SJK_0020.PFM"},
      Repeat("$0  SJK_0021.PFM", 2),
      {"$R  5", "$0  SJK_0030.PFM", "$0  SJK_0031.PFM"},
      {"$R  5", "$0  SJK_0033.PFM", "$0  SJK_0031.PFM"},
      {"$R  5", "$0  SJK_0040.PFM", "$0  SJK_0041.PFM"},
      {"$1                  KT_ZUMEN.PZK", "$1                  TNK_MAX.PZK",
       "$1  TIJ_0003.PFM    TIJ_0003.PZK"},
      {"$1  SJK_0052.PFM"},
      Repeat("$0  SJK_0053.PFM", 2),
  });
  // Only form lines take part in this comparison, so changes to field contents cannot break it.
  EXPECT_EQ(test::FormLines(lines), expected);
}

TEST(ConditionReport, LayerAndCutRows) {
  auto run = test::MakeRun();
  Lines lines = Report(*run);
  // Values sit at fixed widths after the two-digit field number, and the name field 07 comes
  // second in the row.
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SJK_0002.PFM", 0),
            (Lines{"00    1", "07  粘土A", "01  粘性土", "02  Δｅ法", "03   両面 ", "04    7.000",
                   "05   2.0", "06     0.850"}));
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SJK_0002.PFM", 1),
            (Lines{"00    2", "07  砂B", "01  砂質土", "02  B.K.Hough", "03   片面 ", "04    9.000",
                   "05  15.0", "06     0.000"}));
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SJK_0002.PFM", 5)[3], "02  DeBeer");
  // The cut block follows the six soil blocks and is marked "* 1". Dash runs fill the fields that
  // have no meaning for a cut.
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SJK_0002.PFM", 6),
            (Lines{"00  * 1", "01  切り土", "02  ─────", "03  ───", "04   18.000", "05  ──",
                   "06  ────", "07  切土K1"}));
}

TEST(ConditionReport, MethodOutsideTheCodesHasNoMethodField) {
  auto run = test::MakeRun();
  // Code 9 is not a known method, so field 02 is dropped rather than left blank. The row shrinks
  // to 7 fields and index 3 becomes the drainage field 03.
  run->model.soil_blocks[4].method = 9;
  Lines fields = test::FieldsAfter(Report(*run), "$0  SJK_0002.PFM", 4);
  EXPECT_EQ(fields[3], "03   両面 ");
  EXPECT_EQ(fields.size(), 7u);
}

TEST(ConditionReport, DrainRowsOnlyForBlocksWithDrains) {
  auto run = test::MakeRun();
  Lines lines = Report(*run);
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SJK_0005.PFM"),
            (Lines{"00    1", "01  ドレーン三角", "02     1.200", "03     0.050", "04     2.000",
                   "05  0.001000", "06     3.000", "07     0.100"}));

  // With the drains gone, the form lines run SJK_0000, SJK_0001 and seven SJK_0002, which is
  // indexes 0 to 8. SJK_0003 then follows directly at index 9.
  run->model.soil_blocks[0].improvement = 0;
  Lines forms = test::FormLines(Report(*run));
  for (const char* form : {"$0  SJK_0004.PFM", "$0  SJK_0005.PFM", "$0  SJK_0006.PFM"}) {
    EXPECT_FALSE(Has(forms, form)) << form;
  }
  EXPECT_EQ(forms[9], "$0  SJK_0003.PFM");
}

TEST(ConditionReport, CurveRowsLeaveOutPointsBeyondEachCurve) {
  auto run = test::MakeRun();
  Lines lines = Report(*run);
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SJK_0010.PFM", 0),
            (Lines{"00   1:粘土A", "01  e", "02  e"}));
  // Cv is printed in cm2/day: 0.02 m2/day reads 200.
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SJK_0011.PFM", 0),
            (Lines{"00    1", "01    10.000", "02     2.100", "03    10.000", "04   200.000"}));
  // Row 4 of block 1 is past the 3 e-LogP points, so fields 01 and 02 are left out. 160 cm2/day
  // corresponds to 0.016 m2/day.
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SJK_0011.PFM", 3),
            (Lines{"00    4", "03   160.000", "04   100.000"}));
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SJK_0010.PFM", 1),
            (Lines{"00   3:粘土C", "01  LogMv", "02  Mv", "03  (m$U2$Z/kN)"}));
  // Index 4 is the first row of block 3's table. Mv is printed with six decimals.
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SJK_0011.PFM", 4),
            (Lines{"00    1", "01    20.000", "02  0.002000", "03    20.000", "04   300.000"}));
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SJK_0011.PFM", 6),
            (Lines{"00    3", "03   200.000", "04   180.000"}));
  // Block 4 has 2 e-LogP points beside 1 Cv point, so its second row drops the Cv fields 03 and 04
  // instead.
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SJK_0011.PFM", 8),
            (Lines{"00    2", "01   200.000", "02     1.200"}));
}

// Five e-LogP points and seven LogCv-LogP points: 7 rows, 4 heading lines.
TEST(ConditionReport, LongerCvCurveSetsTheRows) {
  auto run = test::MakeRun();
  // The longer Cv curve sets the row count: max(5, 7) + 4 = 11 for the "$R" line after SJK_0006.
  test::SetCurve(run->model.elogp_curves[1], {10, 20, 40, 80, 160}, {2, 1.9, 1.8, 1.7, 1.6});
  test::SetCurve(run->model.cv_curves[1], {10, 20, 40, 80, 160, 320, 640},
                 {0.01, 0.01, 0.01, 0.01, 0.01, 0.01, 0.005});
  Lines lines = Report(*run);
  Lines forms = test::FormLines(lines);
  auto at = std::find(forms.begin(), forms.end(), "$0  SJK_0006.PFM");
  ASSERT_NE(at, forms.end());
  EXPECT_EQ(*(at + 1), "$R  11");
  // Rows 6 and 7 carry only Cv columns. 0.01 m2/day prints 100 and 0.005 prints 50.
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SJK_0011.PFM", 5),
            (Lines{"00    6", "03   320.000", "04   100.000"}));
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SJK_0011.PFM", 6),
            (Lines{"00    7", "03   640.000", "04    50.000"}));
}

TEST(ConditionReport, SandTableFollowsCurveOneWithTheDensityClassValues) {
  auto run = test::MakeRun();
  Lines lines = Report(*run);
  // Field 04 of the heading carries the density class text; field 03 is absent.
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SJK_0013.PFM"),
            (Lines{"00   2:砂B", "01  e", "02  e", "04  ：中位に締った砂"}));
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SJK_0014.PFM", 0),
            (Lines{"00    1", "01    10.000", "02     0.850"}));
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SJK_0014.PFM", 2),
            (Lines{"00    3", "01  1000.000", "02     0.750"}));
}

// As the driver leaves the model without immediate sand settlement: every
// sand block non-consolidating, listed, without a curve table.
TEST(ConditionReport, SandWithoutImmediateSettlement) {
  auto run = test::MakeRun();
  // With immediate settlement off, both sand blocks read as non-consolidating and the Hough table
  // vanishes. That leaves three SJK_0010 tables, for blocks 1, 3 and 4.
  run->model.opt_sand_immediate = 0;
  run->model.soil_blocks[1].method = kMethodNone;
  run->model.soil_blocks[5].method = kMethodNone;
  Lines lines = Report(*run);
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SJK_0002.PFM", 1)[3], "02  非圧密層");
  EXPECT_FALSE(Has(test::FormLines(lines), "$0  SJK_0013.PFM"));
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "$0  SJK_0010.PFM"), 3);

  // A sand block keeps no table even with a curve method.
  run->model.soil_blocks[1].method = kMethodHough;
  EXPECT_EQ(test::FieldsAfter(Report(*run), "$0  SJK_0002.PFM", 1)[3], "02  非圧密層");
  EXPECT_FALSE(Has(test::FormLines(Report(*run)), "$0  SJK_0013.PFM"));
}

TEST(ConditionReport, NoCutRowsWithoutCutPreload) {
  auto run = test::MakeRun();
  run->model.opt_cut_preload = 0;  // whatever cut_count holds
  Lines lines = Report(*run);
  Lines forms = test::FormLines(lines);
  // Only the six soil rows remain, so the cut row depends on opt_cut_preload alone.
  EXPECT_EQ(std::count(forms.begin(), forms.end(), "$0  SJK_0002.PFM"), 6);
  EXPECT_FALSE(Has(lines, "01  切り土"));
}

TEST(ConditionReport, EmbankmentAndLoadRows) {
  auto run = test::MakeRun();
  Lines lines = Report(*run);
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SJK_0021.PFM", 0),
            (Lines{"00    1", "01    19.000", "02         0", "03        30", "07  盛土1"}));
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SJK_0021.PFM", 1),
            (Lines{"00    2", "01    19.500", "02       120", "03        60", "07  盛土2"}));
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SJK_0031.PFM", 0),
            (Lines{"00    1", "01    12.500", "02     1.000", "03   100.000", "04         0",
                   "05        30"}));
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SJK_0031.PFM", 1),
            (Lines{"00    1", "01    20.000", "02     1.500", "03    15.000", "04       120",
                   "05        60"}));
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SJK_0041.PFM"),
            (Lines{"00    1", "01     5.000", "02     1.000", "03    15.000", "04     1.500",
                   "05    10.000", "06         0", "07        30"}));
}

TEST(ConditionReport, NoEmbankmentsAndNoLoads) {
  auto run = test::MakeRun();
  InputModel& m = run->model;
  // With all four counts at 0, every embankment and load form is omitted. The drawing line then
  // comes right after the last curve table's closing "$R  " and its SJK_0003.
  m.emb_count = m.point_load_count = m.line_load_count = m.strip_load_count = 0;
  Lines forms = test::FormLines(Report(*run));
  auto at = std::find(forms.begin(), forms.end(), "$1                  KT_ZUMEN.PZK");
  ASSERT_NE(at, forms.end());
  EXPECT_EQ(*(at - 1), "$0  SJK_0003.PFM");
  EXPECT_EQ(*(at - 2), "$R  ");
  for (const char* form :
       {"$0  SJK_0020.PFM", "$0  SJK_0030.PFM", "$0  SJK_0033.PFM", "$0  SJK_0040.PFM"}) {
    EXPECT_FALSE(Has(forms, form)) << form;
  }
}

TEST(ConditionReport, ResultsWithTheLeavePeriod) {
  auto run = test::MakeRun();
  // A leave period adds SJK_0050 with the day count. Position values are rounded to three
  // decimals: 0.0566 prints 0.057, 0.3066 prints 0.307 and 0.1234 prints 0.123.
  run->time_results.leave_days = 180;
  run->time_results.position[0] = {0.25, 0.0566, 0.3066, 412};
  // Position 2 without a time curve: only its final settlement is known.
  run->time_results.position[1] = {0, 0, 0.1234, 0};
  Lines lines = Report(*run);
  EXPECT_EQ(test::FieldsAfter(lines, "$1  SJK_0050.PFM"), (Lines{"00  180"}));
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SJK_0051.PFM", 0),
            (Lines{"00  中央", "01  0.250", "02  0.057", "03  0.307", "04  412"}));
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SJK_0051.PFM", 1),
            (Lines{"00  法尻", "01  0.000", "02  0.000", "03  0.123", "04  0"}));
  // The report ends with the last position's field 04.
  EXPECT_EQ(lines.back(), "04  0");
}

TEST(ConditionReport, ResultsWithoutTimeCurves) {
  auto run = test::MakeRun();
  // The fixture has no leave period, so SJK_0052 carries no fields. Position rows then drop fields
  // 01 and 02 and keep only the final settlement and field 04.
  run->time_results.position[0] = {0, 0, 1.5, 0};
  Lines lines = Report(*run);
  EXPECT_EQ(test::FieldsAfter(lines, "$1  SJK_0052.PFM"), Lines{});
  EXPECT_EQ(test::FieldsAfter(lines, "$0  SJK_0053.PFM", 0),
            (Lines{"00  中央", "03  1.500", "04  0"}));
}

}  // namespace
}  // namespace setleng
