#include "setleng/time/time_part.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/format.h"
#include "setleng/input/notices.h"
#include "setleng/time/time_curve.h"
#include "terzaghi_reference.h"
#include "tests/support/temp_folder.h"
#include "time_case.h"

namespace setleng {
namespace {

using test_time::TimeCase;

// Two clay units (blocks 1 and 3) and a non-consolidating block's unit,
// one stage loaded at once on day 0.
struct Position {
  Position() {
    c.run().folder = folder.path();
    c.stage(0, 0, 0.4);
    c.block(0);
    c.block(1, 0, 4);
    c.block(2);
    c.unit(0, 0.01, 2, 4, {0.25});
    c.unit(1, 0.01, 2, 4, {0});
    c.unit(2, 0.04, 2, 4, {0.15});
    c.model().leave_days = 100;
  }
  test::TempFolder folder;
  TimeCase c;
};

// A position named "No.1" at x = 2.5 m, for the messages that end a run.
struct NamedPosition {
  NamedPosition() {
    c.run().folder = folder.path();
    c.model().positions[0].name = "No.1";
    c.model().positions[0].x = 2.5;
  }
  // The time part ends the run with message, and writes nothing.
  void ExpectTheRunEnds(const std::string& message) {
    try {
      run_time_curve(c.run(), 0);
      ADD_FAILURE() << "the run went on";
    } catch (const FatalError& e) {
      EXPECT_EQ(e.message, message);
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
  }
  test::TempFolder folder;
  TimeCase c;
};

// The step draws the plot but writes no file: the position report's writer
// saves it.
TEST(TimePart, FillsTheResultsAndDrawsThePlot) {
  Position pos;
  const time_part_t part = run_time_curve(pos.c.run(), 2);
  ASSERT_TRUE(part.present);
  EXPECT_EQ(part.plot.rfind("TNJ_H_03.PZK\r\n", 0), 0u);
  EXPECT_TRUE(std::filesystem::is_empty(pos.folder.path()));
  // Stage table, t0 = 400 Tv for the first unit and 100 Tv for the third.
  EXPECT_EQ(part.stage_deciles[0][0][4].days, 79);
  EXPECT_EQ(part.stage_deciles[0][2][4].days, 20);  // 19.7
  EXPECT_EQ(part.stage_deciles[0][2][9].days, 300);
  EXPECT_EQ(part.stage_deciles[0][1][4].days, 0);  // non-consolidating
  EXPECT_EQ(part.stage_deciles[0][1][4].settlement, 0);
  // One stage: the total table repeats the stage's days; D is the first
  // unit's 90 % day, 339.
  EXPECT_EQ(part.total_deciles[0][8].days, 339);
  EXPECT_EQ(part.total_deciles[2][8].days, 85);  // 84.8
  EXPECT_EQ(part.greatest_day, 339);
  EXPECT_EQ(greatest_decile_day(part), 339);

  const time_results_t& r = pos.c.run().time_results;
  EXPECT_EQ(r.leave_days, 100);
  EXPECT_EQ(r.position[2].final_settlement, 0.4);
  EXPECT_GT(r.position[2].settlement_at_day, 0);
  EXPECT_GT(r.position[2].days_90, 0);
  EXPECT_NEAR(r.decile[2].settlement[8], 0.36, 1e-12);
}

// A position whose Cv curve is missing has no time part, but its final
// settlement is known and reported; its time values stay 0.
TEST(TimePart, MissingCvCurveKeepsTheFinalSettlement) {
  Position pos;
  pos.c.run().time_curve_missing = 1;
  pos.c.run().time_results.position[0].days_90 = 7;
  const time_part_t part = run_time_curve(pos.c.run(), 0);
  EXPECT_FALSE(part.present);
  const time_results_t& r = pos.c.run().time_results;
  EXPECT_EQ(r.position[0].final_settlement, 0.4);
  EXPECT_EQ(r.position[0].settlement_at_day, 0);
  EXPECT_EQ(r.position[0].residual, 0);
  EXPECT_EQ(r.position[0].days_90, 0);
  EXPECT_EQ(r.decile[0].days[0], 0);
  EXPECT_EQ(r.leave_days, 0);
  EXPECT_TRUE(part.plot.empty());
}

// Without a loaded stage there is no stage to take a settlement from.
TEST(TimePart, NoLoadedStageHasNoTimePart) {
  test::TempFolder folder;
  TimeCase c;
  c.run().folder = folder.path();
  c.block(0);
  const time_part_t part = run_time_curve(c.run(), 0);
  EXPECT_FALSE(part.present);
  EXPECT_EQ(c.run().time_results.position[0].final_settlement, 0);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// One clay unit 20 m thick draining at both faces (drainage length 10 m),
// one stage loaded at once on day 0. By hand, for Cv 0.001 m2/day:
//   the unit's 90 % day R(10^2 x 0.848 / 0.001, 1) = 84,800 is D, and the
//   time axis spans 100 floor((84,800 + 100) 0.01) = 84,900 days;
//   the column's 90 % day: beyond Tv 0.2 only the first term of U counts,
//   1 - (8 / pi^2) exp(-pi^2 Tv / 4) = 0.9 at Tv = -(4 / pi^2)
//   ln(0.1 pi^2 / 8) = 0.8480854, that is t = 0.8480854 x 100 / 0.001 =
//   84,808.5 days: the first whole day is 84,809.
//   Its 50 % day likewise: the first two terms give U = 0.5 at
//   Tv = 0.1967306 (the third, 1.7e-7 there, moves t by about 0.01 day),
//   t = 19,673.1 days: day 19,674.
// For Cv 0.000077 m2/day the same time factors give the unit's 1,101,299
// (D, the axis spanning 1,101,300 days) and the column's 1,101,409.6 and
// 255,494.3 days: the column's 90 % day 1,101,410 lies 110 days past the
// plot.
TEST(TimePart, ASlowClayKeepsItsDaysBeyondTheSearch) {
  struct Case {
    double cv;
    int unit_90, column_90, column_50;
  };
  const Case cases[] = {{0.001, 84800, 84809, 19674}, {0.000077, 1101299, 1101410, 255495}};
  for (const Case& cs : cases) {
    test::TempFolder folder;
    TimeCase c;
    c.run().folder = folder.path();
    c.stage(0, 0, 0.8);
    c.block(0);
    c.unit(0, cs.cv, 10, 20, {0.8});
    c.model().leave_days = 180;
    const time_part_t part = run_time_curve(c.run(), 0);
    ASSERT_TRUE(part.present);
    EXPECT_EQ(part.stage_deciles[0][0][8].days, cs.unit_90);
    EXPECT_EQ(part.total_deciles[0][8].days, cs.unit_90);
    EXPECT_EQ(part.greatest_day, cs.unit_90);
    const time_results_t& r = c.run().time_results;
    EXPECT_EQ(r.position[0].days_90, cs.column_90);
    EXPECT_EQ(r.decile[0].days[8], cs.column_90);
    EXPECT_EQ(r.decile[0].days[4], cs.column_50);
    const std::vector<test_time::ReferenceStage> stages{{0, 0, cs.cv, 10, 0.8}};
    EXPECT_EQ(test_time::reference_day(stages, 0.72, cs.unit_90, kLastDecileDay), cs.column_90);
  }
}

// A decile day beyond the greatest day a run reports ends the run with a
// message naming the position, the stage and the layer, and no plot; so
// does a day of the whole column beyond it, which lags the unit's
// closed-form day (its Tv of 0.848 is rounded from 0.848085).
TEST(TimePart, DecileDayBeyondTheReportedDaysEndsTheRun) {
  struct Case {
    double cv;            // m2/day
    const char* message;  // empty: the run goes on
  };
  // 90 % of the unit at R(100 x 0.848 / Cv): 3,652,500 days (10,000 years)
  // at Cv = 84.8 / 3,652,500, where the column's comes 0.01 % later, at
  // 100 x 0.8480854 / Cv = 3,652,867.9 (Tv = -(4 / pi^2) ln(0.1 pi^2 / 8),
  // where the first term of the series alone reaches 0.9); both within at
  // Cv = 84.81 / 3,652,500 (unit 3,652,069, column 3,652,437.1); the unit
  // one day more at 84.8 / 3,652,501; far beyond at 1e-12 (past the int
  // range).
  const std::string unit_beyond =
      "計算位置「No.1」(x=2.500m)の1段目で、S2 層の圧密日数が扱える範囲（3652500日）を超えました。";
  const std::string column_beyond =
      "計算位置「No.1」(x=2.500m)で、全層の圧密日数が扱える範囲（3652500日）を超えました。";
  const Case cases[] = {{84.81 / 3652500, ""},
                        {84.8 / 3652500, column_beyond.c_str()},
                        {84.8 / 3652501, unit_beyond.c_str()},
                        {1e-12, unit_beyond.c_str()}};
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.cv);
    NamedPosition pos;
    pos.c.stage(0, 0, 0.8);
    pos.c.block(0);
    pos.c.block(1);
    pos.c.unit(1, cs.cv, 10, 20, {0.8});
    if (std::string(cs.message).empty()) {
      const time_part_t part = run_time_curve(pos.c.run(), 0);
      EXPECT_EQ(part.greatest_day, 3652069);
      EXPECT_EQ(pos.c.run().time_results.position[0].days_90, 3652438);
      continue;
    }
    pos.ExpectTheRunEnds(cs.message);
  }
}

// Fill in two lifts on a fast clay and on a slow one below it, both loaded
// over 30 days from days 0 and 200; the days worked out apart from the
// engine (Terzaghi's degree of each lift superposed): the slow unit (Cv
// 0.001 m2/day, drainage length 12 m, 0.15 m per lift) reaches 80 % on day
// 81,787 and 90 % on day 122,240, the column (the fast unit adds 0.1 m per
// lift at Cv 0.01 m2/day over 2 m) 90 % of its 0.5 m on day 92,428. The plot
// spans the slow unit's 90 % day.
TEST(TimePart, StagedFillKeepsTheHandWorkedDaysPastTheFormerSearchBound) {
  test::TempFolder folder;
  TimeCase c;
  c.run().folder = folder.path();
  c.stage(0, 30, 0.25);
  c.stage(200, 30, 0.5);
  c.block(0);
  c.block(1);
  c.unit(0, 0.01, 2, 4, {0.1, 0.1});
  c.unit(1, 0.001, 12, 24, {0.15, 0.15});
  const time_part_t part = run_time_curve(c.run(), 0);
  const std::vector<test_time::ReferenceStage> fast{{0, 30, 0.01, 2, 0.1}, {200, 30, 0.01, 2, 0.1}};
  const std::vector<test_time::ReferenceStage> slow{{0, 30, 0.001, 12, 0.15},
                                                    {200, 30, 0.001, 12, 0.15}};
  std::vector<test_time::ReferenceStage> both = fast;
  both.insert(both.end(), slow.begin(), slow.end());
  const int slow_80 = test_time::reference_day(slow, 0.24, 70000, 200000);
  const int slow_90 = test_time::reference_day(slow, 0.27, slow_80, 200000);
  const int column_90 = test_time::reference_day(both, 0.45, 70000, 200000);
  EXPECT_EQ(slow_80, 81787);
  EXPECT_EQ(slow_90, 122240);
  EXPECT_EQ(column_90, 92428);
  EXPECT_NEAR(part.total_deciles[1][7].days, slow_80, 1);
  EXPECT_NEAR(part.total_deciles[1][8].days, slow_90, 1);
  EXPECT_EQ(part.greatest_day, part.total_deciles[1][8].days);
  EXPECT_GT(time_curve_scales(part.greatest_day, 0.5).span, slow_90);
  const time_results_t& r = c.run().time_results;
  EXPECT_NEAR(r.position[0].days_90, column_90, 1);
  EXPECT_NEAR(r.decile[0].days[8], column_90, 1);
}

// A consolidating sublayer that read a Cv rounding to 0 m2/day in some
// stage (0.004 cm2/day is 4e-7 m2/day; 0.006 would round to 1e-6) would
// never consolidate: its unit's decile days would all print 0. The run ends
// with the bound's message, naming the stage, the layer and the Cv it read
// (in cm2/day, at the pressure it was read at), before any day is worked
// out; a Cv of 0 or below is named as such.
TEST(TimePart, CvRoundingToZeroEndsTheRunNamingIt) {
  struct Case {
    double cv;  // cm2/day, the curve's one point
    const char* why;
  };
  const Case cases[] = {
      {0.004, "は、計算に使う0.000001m2/日の単位に丸めると0になり、"},
      {0, "が0以下のため、"},
      {-5, "が0以下のため、"},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.cv);
    NamedPosition pos;
    TimeCase& c = pos.c;
    c.stage(0, 30, 0.3);
    c.stage(100, 30, 0.4);
    c.block(0);
    soil_block_t& clay = c.block(1);
    clay.cv_curve = 2;
    soil_curve_t& curve = c.model().cv_curves[2];
    curve.count = 1;
    curve.p[0] = 40;
    curve.value[0] = cs.cv / 10000;
    c.sublayer(1, {0.3, 0.4});
    // The first stage read a Cv that does not round to 0, the second the
    // curve's.
    c.run().stage_results.cv[0][0] = 0.01;
    c.run().stage_results.p_cv[1][0] = 65;
    c.unit(1, 0.01, 5, 10, {0.3, 0.1});
    pos.ExpectTheRunEnds(
        std::string("計算位置「No.1」(x=2.500m)の2段目で、S2 層の圧密日数が扱える範囲"
                    "（3652500日）を超えました。\nS2 層の圧密係数Cv（P=65.000kN/m2で") +
        common::Format("%.6g", cs.cv) + "cm2/日）" + cs.why + "圧密が進みません。");
  }
}

// A unit of a block with drains must consolidate radially: a spacing or a
// diameter of 0 (a blank cell), a diameter typed in mm, or one so near the
// influence diameter (1.575 m) that F rounds to 0 ends the run with a
// message naming the position and the layer instead of days that mix
// radial and vertical consolidation; so do a factor alpha of 0 or below
// (Ch = alpha Cv: day 0 throughout) and a ratio kc/kw below 0 (the radial
// degree's divisor F + 0.8 L below 0: day 1 throughout), naming the value.
// A non-consolidating block's drains do not matter.
TEST(TimePart, DrainsThatCannotDrainEndTheRun) {
  struct Case {
    double spacing, diameter, alpha, kc_kw;
    int method;
    const char* message;  // empty: the drains are sound
  };
  const char* const no_f =
      "計算位置「No.1」(x=2.500m)で、S2 層のドレーンは打設間隔と直径から係数Fが求まらず、"
      "圧密を計算できません。促進工法の入力で打設間隔 d と直径 dw（m）を確かめてください。";
  const char* const alpha_0 =
      "計算位置「No.1」(x=2.500m)で、S2 層のドレーンの係数α（0）が0以下のため、"
      "圧密を計算できません。促進工法の入力で係数αに0より大きい値を指定してください。";
  const char* const alpha_below_0 =
      "計算位置「No.1」(x=2.500m)で、S2 層のドレーンの係数α（-2）が0以下のため、"
      "圧密を計算できません。促進工法の入力で係数αに0より大きい値を指定してください。";
  const char* const kc_kw_below_0 =
      "計算位置「No.1」(x=2.500m)で、S2 層のドレーンの係数Kc/kw（-0.001）が負のため、"
      "圧密を計算できません。促進工法の入力で係数Kc/kwに0以上の値を指定してください。";
  const Case cases[] = {
      {1.5, 0, 1, 0, 0, no_f},
      {0, 0.05, 1, 0, 0, no_f},
      {1.5, 50, 1, 0, 0, no_f},
      {1.5, 1.533, 1, 0, 0, no_f},
      {1.5, 1.532, 1, 0, 0, ""},
      {1.5, 0.05, 1, 0, 0, ""},
      {1.5, 0.05, 1, 0.001, 0, ""},
      {1.5, 0.05, 0, 0, 0, alpha_0},
      {1.5, 0.05, -2, 0, 0, alpha_below_0},
      {1.5, 0.05, 1, -0.001, 0, kc_kw_below_0},
      {1.5, 0, 0, -1, 4, ""},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(std::to_string(cs.spacing) + " " + std::to_string(cs.diameter) + " " +
                 std::to_string(cs.alpha) + " " + std::to_string(cs.kc_kw));
    NamedPosition pos;
    TimeCase& c = pos.c;
    c.stage(0, 30, 0.3);
    c.stage(100, 30, 0.4);
    c.block(0);
    soil_block_t& b = c.block(1, 0, cs.method);
    b.improvement = 1;
    b.drain_spacing = cs.spacing;
    b.drain_diameter = cs.diameter;
    b.ch_ratio = cs.alpha;
    b.kc_kw = cs.kc_kw;
    c.unit(0, 0.01, 2, 4, {0.1, 0.1});
    c.unit(1, 0.05, 1.575, 3, {0.2, 0});
    if (std::string(cs.message).empty()) {
      EXPECT_TRUE(run_time_curve(c.run(), 0).present);
      continue;
    }
    pos.ExpectTheRunEnds(cs.message);
  }
}

// An improvement code other than 0, 1 or 2, which only a hand-edited
// condition file holds, ends the run naming the code and the layer, though
// the drains' spacing and diameter would do.
TEST(TimePart, UnknownImprovementCodeEndsTheRunNamingIt) {
  for (int code : {3, -1}) {
    SCOPED_TRACE(code);
    NamedPosition pos;
    TimeCase& c = pos.c;
    c.stage(0, 30, 0.3);
    c.block(0);
    soil_block_t& b = c.block(1);
    b.improvement = static_cast<std::int16_t>(code);
    b.drain_spacing = 1.5;
    b.drain_diameter = 0.05;
    c.unit(0, 0.01, 2, 4, {0.1});
    c.unit(1, 0.05, 1.575, 3, {0.2});
    pos.ExpectTheRunEnds("計算位置「No.1」(x=2.500m)で、S2 層の促進工法のコード " +
                         std::to_string(code) +
                         " は扱えません。促進工法のコードは 0（無処理）、1（ドレーン工法（三角形）"
                         "）、2（ドレーン工法（四角形））のいずれかです。");
  }
}

// A load placed before day 0: 20 m of clay drained both faces, Cv 0.001
// m2/day, loaded at once on day -30,000. The column, walked day by day from
// day 1, has 10 % .. 60 % on day 1 and 70 % .. 90 % where Terzaghi's degree
// reaches them, 30,000 days before (the reference: days 10,286, 26,717,
// 54,809); the unit's days, from the rounded time factors 0.403, 0.567 and
// 0.848 (t0 = 40,300, 56,700, 84,800), lie within 100 days and 1 % of them,
// unmarked and never falling, in the stage table and the total table alike.
TEST(TimePart, LoadBeforeDayZeroGivesTheColumnsDays) {
  test::TempFolder folder;
  TimeCase c;
  c.run().folder = folder.path();
  c.stage(-30000, 0, 0.5);
  c.block(0);
  c.unit(0, 0.001, 10, 20, {0.5});
  const time_part_t part = run_time_curve(c.run(), 0);
  ASSERT_TRUE(part.present);
  const std::vector<test_time::ReferenceStage> stage{{-30000, 0, 0.001, 10, 0.5}};
  const std::array<int, kDeciles> unit_days{1, 1, 1, 1, 1, 1, 10300, 26700, 54800};
  const decile_row_t& column = c.run().time_results.decile[0];
  int walked = 1;
  for (int k = 0; k < kDeciles; ++k) {
    walked = test_time::reference_day(stage, 0.05 * (k + 1), walked, 100000);
    EXPECT_EQ(column.days[k], walked) << k;
    EXPECT_EQ(part.stage_deciles[0][0][k].days, unit_days[k]) << k;
    EXPECT_EQ(part.total_deciles[0][k].days, unit_days[k]) << k;
    EXPECT_LE(std::abs(unit_days[k] - walked), std::min(100.0, 0.01 * walked)) << k;
  }
  EXPECT_EQ(column.days[6], 10286);
  EXPECT_EQ(column.days[8], 54809);
}

// No file access: the step runs the same in a folder that cannot be written.
TEST(TimePart, NeedsNoWritableFolder) {
  Position pos;
  pos.c.run().folder = pos.folder.path() / "missing";
  EXPECT_TRUE(run_time_curve(pos.c.run(), 0).present);
}

}  // namespace
}  // namespace setleng
