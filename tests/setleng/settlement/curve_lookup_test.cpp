#include "setleng/settlement/curve_lookup.h"

#include <gtest/gtest.h>

#include <cmath>

#include "column_fixture.h"

namespace setleng {
namespace {

using test::CurveOf;

TEST(CurveLookup, SemiLogInterpolatesInLogPressureAndHoldsTheEnds) {
  const soil_curve_t e = CurveOf({{10, 1.50}, {20, 1.40}, {40, 1.30}, {80, 1.20}});
  struct Case {
    double p, expected;
  };
  // By hand: at 16, 1.50 - 0.10 * log10(1.6) / log10(2) = 1.432193;
  // at 56, 1.30 - 0.10 * log10(1.4) / log10(2) = 1.251457.
  const Case cases[] = {
      {16, 1.432193}, {56, 1.251457}, {10, 1.50},  {20, 1.40}, {80, 1.20},
      {5, 1.50},      {0, 1.50},      {500, 1.20}, {-3, 1.50},
  };
  for (const Case& c : cases) EXPECT_NEAR(curve_value_semi_log(e, c.p), c.expected, 1e-6) << c.p;
}

TEST(CurveLookup, LogLogInterpolatesTheLogarithmOfTheValue) {
  // A slope of -1 in log-log: Mv = 0.01 / P between 10 and 100 kN/m2.
  const soil_curve_t mv = CurveOf({{10, 1e-3}, {100, 1e-4}});
  EXPECT_NEAR(curve_value_log_log(mv, 36), 0.01 / 36, 1e-12);
  EXPECT_NEAR(curve_value_log_log(mv, 10), 1e-3, 1e-15);
  EXPECT_NEAR(curve_value_log_log(mv, 100), 1e-4, 1e-15);
  EXPECT_NEAR(curve_value_log_log(mv, 2), 1e-3, 1e-15);
  EXPECT_NEAR(curve_value_log_log(mv, 1000), 1e-4, 1e-15);
}

TEST(CurveLookup, ShortCurvesGiveTheirFirstValue) {
  EXPECT_EQ(curve_value_semi_log(CurveOf({{30, 0.9}}), 100), 0.9);
  EXPECT_EQ(curve_value_log_log(CurveOf({{30, 0.02}}), 1), 0.02);
  EXPECT_EQ(curve_value_semi_log(soil_curve_t{}, 50), 0);
}

TEST(CurveLookup, ZeroValuesAndZeroPressuresGiveLimitsNotNaN) {
  // log-log through a zero value tends to 0 except at the other point.
  const soil_curve_t cv = CurveOf({{10, 0}, {100, 1e-4}});
  EXPECT_EQ(curve_value_log_log(cv, 36), 0);
  EXPECT_EQ(curve_value_log_log(cv, 10), 0);
  EXPECT_EQ(curve_value_log_log(cv, 100), 1e-4);
  EXPECT_EQ(curve_value_log_log(CurveOf({{10, 0}, {100, 0}}), 50), 0);
  // A point at pressure 0 lies at minus infinity on the log axis.
  const soil_curve_t e = CurveOf({{0, 2.0}, {10, 1.5}});
  EXPECT_EQ(curve_value_semi_log(e, 0), 2.0);
  EXPECT_EQ(curve_value_semi_log(e, 5), 1.5);
  EXPECT_FALSE(std::isnan(curve_value_log_log(e, 5)));
  // Two points at one pressure: the first bracket holds.
  EXPECT_EQ(curve_value_semi_log(CurveOf({{10, 1.5}, {10, 1.4}, {20, 1.3}}), 10), 1.5);
}

// Where the lookup takes its value, and whether that is inside a pair
// from a point at P <= 0, which a log scale cannot hold. A point's own
// pressure, a pressure below the first point or above the last take one
// point's value.
TEST(CurveLookup, TellsWhereItReadsAndWhereALogScaleHasNoValue) {
  const soil_curve_t e = CurveOf({{-5, 2.6}, {0, 2.5}, {10, 2.0}, {100, 1.5}});
  struct Case {
    double p;
    int point;
    bool between;
    bool below_log_scale;
  };
  const Case cases[] = {
      {-10, 0, false, false}, {-5, 0, true, false},  {-2, 0, true, true},
      {0, 0, true, false},    {5, 1, true, true},    {10, 1, true, false},
      {50, 2, true, false},   {100, 2, true, false}, {200, 3, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p);
    const curve_reading_t read = curve_reading(e, c.p);
    EXPECT_EQ(read.point, c.point);
    EXPECT_EQ(read.between, c.between);
    EXPECT_EQ(reads_below_log_scale(e, c.p, read), c.below_log_scale);
  }
  const curve_reading_t one = curve_reading(CurveOf({{0, 0.02}}), 50);
  EXPECT_EQ(one.point, 0);
  EXPECT_FALSE(one.between);
  EXPECT_FALSE(reads_below_log_scale(CurveOf({{0, 0.02}}), 50, one));
}

TEST(CurveLookup, NumbersOutsideTheTableGiveAnEmptyCurve) {
  std::array<soil_curve_t, kMaxCurves> table{};
  table[3] = CurveOf({{10, 1.0}});
  EXPECT_EQ(curve_number(table, 3).count, 1);
  EXPECT_EQ(curve_number(table, -1).count, 0);
  EXPECT_EQ(curve_number(table, kMaxCurves).count, 0);
}

}  // namespace
}  // namespace setleng
