#include "setleng/time/time_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "setleng/settlement/consolidation_degree.h"
#include "time_case.h"

namespace setleng {
namespace {

using test_time::TimeCase;

TEST(TimeCurveScales, TimeAxisByGreatestDecileDay) {
  struct Case {
    int greatest_day, span, label_step, curve_step, tick_step;
  };
  const Case cases[] = {
      {0, 100, 20, 1, 20},
      {34, 100, 20, 1, 20},
      {99, 100, 20, 1, 20},
      {100, 200, 200, 1, 100},
      {250, 300, 200, 1, 100},
      {300, 400, 200, 1, 100},
      {899, 900, 200, 1, 100},
      {900, 1000, 500, 2, 100},
      {1950, 2000, 500, 2, 500},
      {3899, 3900, 500, 2, 500},
      {3900, 4000, 2000, 2, 500},
      {4950, 5000, 2000, 2, 1000},
      {9900, 10000, 5000, 2, 1000},
      {72999, 73000, 5000, 2, 1000},
      // Decile days of slow clays keep their axis.
      {73000, 73100, 5000, 2, 1000},
      {84800, 84900, 5000, 2, 1000},
      {365250, 365300, 5000, 2, 1000},
      {2104186, 2104200, 5000, 2, 1000},
      {3652500, 3652600, 5000, 2, 1000},
      // Beyond the greatest day a run reports (the time part ends the run
      // first), the axis stops there.
      {3652501, 3652600, 5000, 2, 1000},
      {21200000, 3652600, 5000, 2, 1000},
      {std::numeric_limits<int>::max(), 3652600, 5000, 2, 1000},
  };
  for (const Case& c : cases) {
    const time_curve_scales_t sc = time_curve_scales(c.greatest_day, 0.5);
    EXPECT_EQ(sc.span, c.span) << c.greatest_day;
    EXPECT_EQ(sc.label_step, c.label_step) << c.greatest_day;
    EXPECT_EQ(sc.curve_step, c.curve_step) << c.greatest_day;
    EXPECT_EQ(sc.tick_step, c.tick_step) << c.greatest_day;
    EXPECT_DOUBLE_EQ(sc.xs, 3500.0 / c.span);
  }
}

// Smax = 0.1 floor((Sf + 0.2) 10) m over 1500 plot units. A final
// settlement below -0.1 m gets the scale of a zero settlement.
TEST(TimeCurveScales, SettlementAxisByFinalSettlement) {
  struct Case {
    double sf, smax, ys;
  };
  const Case cases[] = {
      {0.43, 0.6, 2500},  {0.25, 0.4, 3750},   {0.0, 0.2, 7500},
      {1.0, 1.2, 1250},   {-0.05, 0.1, 15000}, {-0.1, 0.1, 15000},
      {-0.15, 0.2, 7500}, {-0.2, 0.2, 7500},   {-3.0, 0.2, 7500},
  };
  for (const Case& c : cases) {
    const time_curve_scales_t sc = time_curve_scales(50, c.sf);
    EXPECT_NEAR(sc.smax, c.smax, 1e-12) << c.sf;
    EXPECT_NEAR(sc.ys, c.ys, 1e-9) << c.sf;
  }
}

// A stage's curve keeps the first days, the degree of its last time factor
// and the days that give the same settlement; asked in turn, out of turn
// and backwards, each day is still the formula's value bit for bit:
// vertical and radial, fast and slow (a radial factor that stays put for
// hundreds of days, or for longer than the int days reach), loaded at once
// or over 45 days (an odd period, whose half is cut to 22 days).
TEST(StageCurve, KeptValuesAreTheFormulasBitForBit) {
  struct Case {
    double cv, length, f, l;
    int build;
  };
  const Case cases[] = {
      {0.01, 2, 0, 0, 0},
      {0.00001, 10, 0, 0, 45},
      {0.075, 1.575, 2.254, 0.471, 0},
      {0.000005, 1.575, 2.254, 0.471, 45},
      {0, 1.575, 2.254, 0, 45},
      {0.00002, 1.575, 2.254, 0, 0},
      {1e-12, 1.575, 2.254, 0.471, 0},
  };
  for (const Case& cs : cases) {
    const stage_curve_t st(cs.cv, cs.length, 0.3, cs.f, cs.l, 30, cs.build);
    auto formula = [&](int t) {
      return stage_settlement_at(t, 0, cs.cv, cs.length, 0.3, cs.f, cs.l, 30, cs.build);
    };
    for (int t = -5; t <= 20000; ++t)
      ASSERT_EQ(st.settlement_at(t), formula(t)) << cs.cv << " " << t;
    for (int t : {70000, 3, 9000, 8192, 8193, 72999, 100, 3652500})
      ASSERT_EQ(st.settlement_at(t), formula(t)) << cs.cv << " " << t;
    for (int t = 60000; t >= 20000; t -= 7)
      ASSERT_EQ(st.settlement_at(t), formula(t)) << cs.cv << " " << t;
    for (int t = 1000000; t <= 1200000; t += 3)
      ASSERT_EQ(st.settlement_at(t), formula(t)) << cs.cv << " " << t;
  }
}

// A B.K.Hough sand sublayer settling 0.05 m in stage 1 (built over 20 days
// from day 0) and 0.08 m after stage 2 (10 days from day 40): it follows the
// loading, 0.025 m at day 10, 0.05 m from day 20 on, then 0.05 + 0.03 / 2 at
// day 45. Clay sublayers and sand without an immediate method add nothing
// of their own.
TEST(ColumnCurve, SandSettlesWithTheLoad) {
  TimeCase c;
  c.stage(0, 20, 0.05);
  c.stage(40, 10, 0.08);
  c.block(0, 1, 3);
  c.block(1, 0, 0);
  c.block(2, 1, 4);
  c.sublayer(1, {0.3, 0.4});
  c.sublayer(0, {0.05, 0.08});
  c.sublayer(2, {0.7, 0.9});
  const unit_curves_t units = c.curves();
  const column_curve_t column =
      build_column_curve(c.model(), c.run().snapshot, c.run().stage_results, units);
  EXPECT_EQ(column.sand_count, 1);
  struct Case {
    int t;
    double s;
  };
  const Case cases[] = {{0, 0}, {10, 0.025}, {20, 0.05}, {30, 0.05}, {45, 0.065}, {60, 0.08}};
  for (const Case& cs : cases) EXPECT_NEAR(column_settlement_at(column, cs.t), cs.s, 1e-12);
}

class RecordingSink : public time_curve_sink {
 public:
  void unit_point(int u, int t, double s) override { unit_points.push_back({u, t, s}); }
  void total_point(int t, double) override { points.push_back(t); }
  void marker(int t, double s) override {
    markers.push_back(t);
    marker_settlement.push_back(s);
  }
  struct UnitPoint {
    int u, t;
    double s;
  };
  std::vector<UnitPoint> unit_points;
  std::vector<int> points, markers;
  std::vector<double> marker_settlement;
};

// One clay unit loaded at once with 0.25 m: Cv 0.01 m2/day, drainage length
// 2 m, S(t) = 0.25 U(0.0025 t). The column reaches (k + 1) 10 % on the first
// day past 400 Tv(U) with the exact Tv: 3.14, 12.57, 28.27, 50.27, 78.69,
// 114.56, 161.14, 226.87, 339.24.
struct OneUnit {
  OneUnit(int time_mode, int leave_days, double target_residual) {
    c.stage(0, 0, 0.25);
    c.block(0);
    c.unit(0, 0.01, 2, 4, {0.25});
    c.model().opt_time_mode = time_mode;
    c.model().leave_days = leave_days;
    c.model().target_residual = target_residual;
    units = c.curves();
    column = build_column_curve(c.model(), c.run().snapshot, c.run().stage_results, units);
  }
  void pass(int span, int unit_step = 1) {
    run_time_pass(column, c.model(), 0.25, span, unit_step, sink, result, deciles);
  }

  TimeCase c;
  unit_curves_t units;
  column_curve_t column;
  RecordingSink sink;
  position_result_t result;
  decile_row_t deciles;
};

TEST(TimePass, DecileDaysAndLeavePeriod) {
  OneUnit one(0, 100, 0);
  one.pass(400);
  const int days[9] = {4, 13, 29, 51, 79, 115, 162, 227, 340};
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(one.deciles.days[k], days[k]) << k;
    EXPECT_DOUBLE_EQ(one.deciles.settlement[k], 0.025 * (k + 1)) << k;
  }
  EXPECT_EQ(one.result.days_90, 340);
  // U(0.25) = 1 - 8/pi^2 e^(-pi^2/16) - 8/(9 pi^2) e^(-9 pi^2/16) = 0.56223.
  EXPECT_NEAR(one.result.settlement_at_day, 0.25 * 0.56223, 2e-6);
  EXPECT_DOUBLE_EQ(one.result.residual, 0.25 - one.result.settlement_at_day);
  EXPECT_EQ(one.result.final_settlement, 0.25);
  ASSERT_EQ(one.sink.markers, std::vector<int>{100});
  EXPECT_EQ(one.sink.points.size(), 399u);  // days 1 .. 399
  EXPECT_EQ(one.sink.points.back(), 399);
}

// The units' curves come on the same pass, each day worked out once: the
// unit's own settlement every unit_step days from day 1 below the span.
TEST(TimePass, UnitCurveEveryStepDays) {
  OneUnit one(0, 100, 0);
  one.pass(400, 2);
  ASSERT_EQ(one.sink.unit_points.size(), 200u);  // days 1, 3 .. 399
  for (std::size_t i = 0; i < one.sink.unit_points.size(); ++i) {
    const auto& point = one.sink.unit_points[i];
    EXPECT_EQ(point.u, 0);
    EXPECT_EQ(point.t, static_cast<int>(2 * i + 1));
    EXPECT_EQ(point.s, unit_settlement_at(one.units.unit[0], 1, point.t));
  }
}

// A leave period beyond the plotted span: no marker, the values still come.
// U(2.5) = 1 - 8/pi^2 e^(-2.5 pi^2/4) = 0.99830.
TEST(TimePass, LeavePeriodBeyondTheSpan) {
  OneUnit one(0, 1000, 0);
  one.pass(400);
  EXPECT_TRUE(one.sink.markers.empty());
  EXPECT_NEAR(one.result.settlement_at_day, 0.25 * 0.99830, 2e-6);
  EXPECT_EQ(one.result.days_90, 340);
  EXPECT_EQ(one.deciles.days[8], 340);
}

// Time mode 1: the marker stands on the first day whose residual
// 0.25 - R(S, 0.001) is at most the target: for 0.05 (either sign) S must
// reach 0.1995 m, U = 0.798 at Tv = 0.5631, day 226 (225.25 rounded up).
// The leave-period values stay 0.
TEST(TimePass, TargetResidualMarker) {
  for (double target : {0.05, -0.05}) {
    OneUnit one(1, 100, target);
    one.pass(400);
    EXPECT_EQ(one.sink.markers, std::vector<int>{226}) << target;
    EXPECT_EQ(one.result.settlement_at_day, 0);
    EXPECT_EQ(one.result.residual, 0);
    EXPECT_EQ(one.result.days_90, 340);
  }
}

// A target of 0 is met from the day R(S) reaches 0.25 on (U = 0.998 at Tv =
// 2.434, day 974) and on every later day; the marker is drawn once.
TEST(TimePass, ZeroTargetResidualMarksOnce) {
  OneUnit one(1, 0, 0);
  one.pass(1500);
  EXPECT_EQ(one.sink.markers, std::vector<int>{974});
}

TEST(TimePass, TargetResidualNotBelowFinalSettlementHasNoMarker) {
  for (double target : {0.25, 0.3}) {
    OneUnit one(1, 100, target);
    one.pass(400);
    EXPECT_TRUE(one.sink.markers.empty()) << target;
    EXPECT_EQ(one.result.settlement_at_day, 0);
  }
}

// The pass skips the days after the plot on which nothing changes; the
// value at a far leave period is still that of its own day, and a fresh
// pass forgets the days of the previous one.
TEST(TimePass, FarLeavePeriodTakesItsOwnDay) {
  OneUnit one(0, 20000, 0);
  one.deciles.days[0] = 999;
  one.pass(400);
  EXPECT_EQ(one.result.settlement_at_day, column_settlement_at(one.column, 20000));
  EXPECT_EQ(one.deciles.days[0], 4);
}

// The tenths past the plot are searched for from the first day it leaves
// out: a tenth first reached on that very day keeps it. The unit reaches
// 10 % on day 4 and 90 % on day 340 (above), the first days past plots of
// spans 4 and 340.
TEST(TimePass, TenthReachedOnTheFirstUnplottedDayKeepsIt) {
  for (int span : {4, 340}) {
    OneUnit one(0, 100, 0);
    one.pass(span);
    EXPECT_EQ(one.deciles.days[0], 4) << span;
    EXPECT_EQ(one.deciles.days[8], 340) << span;
    EXPECT_EQ(one.result.days_90, 340) << span;
  }
}

// Sand loaded at once settles its whole increment on the day after the
// load: stages placed on days 50 and 100 settle it 0.05 m from day 51 and
// 0.05 m more from day 101. Of the 0.1 m, 10 % .. 50 % are reached on day
// 51 and 60 % .. 90 % on day 101, whether the pass walks those days (span
// 400) or they lie past the plot (span 10) and are searched for: tenths
// reached on one day share it in the search too.
TEST(TimePass, TenthsReachedOnOneDayShareItPastThePlot) {
  TimeCase c;
  c.stage(50, 0, 0.05);
  c.stage(100, 0, 0.1);
  c.block(0, 1, 3);
  c.sublayer(0, {0.05, 0.1});
  const unit_curves_t units = c.curves();
  const column_curve_t column =
      build_column_curve(c.model(), c.run().snapshot, c.run().stage_results, units);
  const int days[9] = {51, 51, 51, 51, 51, 101, 101, 101, 101};
  for (int span : {400, 10}) {
    RecordingSink sink;
    position_result_t result;
    decile_row_t deciles;
    run_time_pass(column, c.model(), 0.1, span, 1, sink, result, deciles);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(deciles.days[k], days[k]) << span << " " << k;
    EXPECT_EQ(result.days_90, 101) << span;
  }
}

}  // namespace
}  // namespace setleng
