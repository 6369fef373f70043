#include "setleng/settlement/consolidation_degree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace setleng {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kInf = std::numeric_limits<double>::infinity();

// Terzaghi's classical table: U = 10 % .. 90 % at these Tv (given to three
// decimals, so U is compared within 0.002).
TEST(DegreeOfConsolidation, MatchesTheClassicalTable) {
  const double tv[] = {0.008, 0.031, 0.071, 0.126, 0.197, 0.287, 0.403, 0.567, 0.848};
  for (int k = 0; k < 9; ++k) {
    EXPECT_NEAR(degree_of_consolidation(tv[k]), 0.1 * (k + 1), 0.002) << tv[k];
  }
}

// The two closed-form branches of the solution: U = 2 sqrt(Tv / pi) for small
// Tv, U = 1 - 8 / pi^2 exp(-pi^2 Tv / 4) for large Tv (both within 1e-5 in
// the ranges used).
TEST(DegreeOfConsolidation, FollowsTheSmallAndLargeTimeForms) {
  for (double tv : {0.002, 0.01, 0.05, 0.1}) {
    EXPECT_NEAR(degree_of_consolidation(tv), 2 * std::sqrt(tv / kPi), 1e-5) << tv;
  }
  for (double tv : {0.5, 1.0, 2.0}) {
    EXPECT_NEAR(degree_of_consolidation(tv), 1 - 8 / (kPi * kPi) * std::exp(-kPi * kPi * tv / 4),
                1e-5)
        << tv;
  }
  EXPECT_EQ(degree_of_consolidation(0), 0);
  EXPECT_EQ(degree_of_consolidation(-1), 0);
  EXPECT_EQ(degree_of_consolidation(kInf), 1);
}

TEST(TimeFactor, DaysAndLimits) {
  EXPECT_NEAR(time_factor(0.01, 2, 50), 0.125, 1e-15);
  EXPECT_EQ(time_factor(0, 2, 50), 0);
  EXPECT_EQ(time_factor(0.01, 2, 0), 0);
  EXPECT_EQ(time_factor(0, 0, 0), 0);
  EXPECT_EQ(time_factor(0.01, 0, 5), kInf);

  struct Case {
    double t_factor, cv, length;
    int days;
  };
  const Case cases[] = {
      {0.197, 0.01, 2, 79},   // 78.8
      {0.848, 0.02, 3, 382},  // 381.6
      {0.625, 1, 2, 2},       // 2.5: ties go to the even day
      {0.875, 1, 2, 4},       // 3.5
      {0.197, 0, 2, 0},       // never reached
      {kInf, 0.01, 2, 0},     // never reached
      {1e30, 0.01, 2, 0},     // beyond any day count
  };
  for (const Case& c : cases) {
    EXPECT_EQ(days_for_time_factor(c.t_factor, c.cv, c.length), c.days) << c.t_factor;
  }
  EXPECT_EQ(settlement_at_degree(0.5, 0.3), 0.15);
}

// Barron's factor of an ideal drain, F(n) = n^2/(n^2-1) ln n - (3n^2-1)/(4n^2):
// 0.936, 1.578, 2.254, 3.164 at n = 5, 10, 20, 50 (worked by hand); for large
// n close to ln n - 3/4.
TEST(DrainFactors, BarronFactorForTheDrainSpacingRatio) {
  struct Case {
    int pattern;
    double spacing, diameter, f;
  };
  const Case cases[] = {
      {1, 1.0, 0.21, 0.936},  {1, 1.0, 0.105, 1.578},  {1, 1.0, 0.0525, 2.254},
      {1, 1.0, 0.021, 3.164}, {2, 1.0, 0.0564, 2.254},  // square: de = 1.128 d
  };
  for (const Case& c : cases) {
    const drain_factors_t df = drain_factors(c.pattern, c.spacing, c.diameter, 0, 5);
    EXPECT_NEAR(df.f, c.f, 1e-12) << c.diameter;
    EXPECT_EQ(df.l, 0);
  }
  EXPECT_NEAR(drain_factors(1, 1.0, 0.021, 0, 5).f, std::log(50.0) - 0.75, 0.003);
  // Well resistance: 32/pi^2 * 0.001 * (5 / 0.05)^2 = 32.4228 -> 32.423.
  EXPECT_NEAR(drain_factors(1, 1.5, 0.05, 0.001, 5).l, 32.423, 1e-12);
}

TEST(DrainFactors, UndefinedGeometriesGiveFiniteFactors) {
  EXPECT_EQ(drain_factors(0, 1.5, 0.05, 0.001, 5).f, 0);
  EXPECT_EQ(drain_factors(0, 1.5, 0.05, 0.001, 5).l, 0);
  // de/dw <= 1: the limit of F at n = 1 is 0.
  EXPECT_EQ(drain_factors(1, 0.1, 0.2, 0, 5).f, 0);   // n = 0.525
  EXPECT_EQ(drain_factors(1, 1.0, 1.05, 0, 5).f, 0);  // n = 1
  EXPECT_NEAR(drain_factors(1, 1.0, 1.05, 0.001, 5).l, 0.074, 1e-12);
  // No diameter: no drain geometry at all.
  const drain_factors_t none = drain_factors(2, 1.5, 0, 0.001, 5);
  EXPECT_EQ(none.f, 0);
  EXPECT_EQ(none.l, 0);
}

TEST(RadialDegree, BarronClosedForm) {
  // n = 20, F = 2.254, no well resistance: Uh(0.5) = 1 - exp(-4 / 2.254) = 0.830453;
  // 90 % at Th = F ln 10 / 8.
  EXPECT_NEAR(radial_degree(0.5, 2.254, 0), 0.830453, 1e-6);
  EXPECT_NEAR(radial_degree(2.254 * std::log(10.0) / 8, 2.254, 0), 0.9, 1e-12);
  // Well resistance lengthens the time: F + 0.8 L.
  EXPECT_NEAR(radial_degree(0.5, 1.0, 1.5), 1 - std::exp(-4 / 2.2), 1e-12);
  EXPECT_EQ(radial_degree(0, 2.254, 0), 0);
  EXPECT_EQ(radial_degree(0.5, 0, 0), 1);
  EXPECT_EQ(radial_degree(kInf, 2.254, 3), 1);

  // Ch 0.02 m2/day, de 1.575 m, 100 days: 2 / 2.480625 = 0.80625 -> 0.806.
  EXPECT_NEAR(radial_time_factor(0.02, 1.575, 100), 0.806, 1e-12);
  EXPECT_EQ(radial_time_factor(0, 1.575, 100), 0);
  EXPECT_EQ(radial_time_factor(0.02, 0, 100), kInf);
  EXPECT_EQ(radial_time_factor(0.02, 0, 0), 0);
}

TEST(RampedSettlement, GrowsOverTheConstructionDays) {
  // 0.05 m built over 20 days from day 0.
  EXPECT_EQ(ramped_settlement(0, 0.05, 0, 20), 0);
  EXPECT_NEAR(ramped_settlement(10, 0.05, 0, 20), 0.025, 1e-15);
  EXPECT_EQ(ramped_settlement(20, 0.05, 0, 20), 0.05);
  EXPECT_EQ(ramped_settlement(90, 0.05, 0, 20), 0.05);
  EXPECT_EQ(ramped_settlement(31, 0.05, 30, 0), 0.05);
  EXPECT_EQ(ramped_settlement(30, 0.05, 30, 0), 0);
}

// The days elapsed since the start need not fit in an int: from day -1 to
// the last int day the whole increment has come, not its negative.
TEST(RampedSettlement, ElapsedDaysBeyondTheIntRange) {
  constexpr int kLastDay = std::numeric_limits<int>::max();
  constexpr int kFirstDay = std::numeric_limits<int>::min();
  EXPECT_EQ(ramped_settlement(kLastDay, 0.05, -1, kLastDay), 0.05);
  EXPECT_EQ(ramped_settlement(kLastDay, 0.05, kFirstDay, 20), 0.05);
  EXPECT_EQ(ramped_settlement(0, 0.05, kFirstDay, kLastDay), 0.05);
  EXPECT_NEAR(ramped_settlement(kFirstDay + 10, 0.05, kFirstDay, 20), 0.025, 1e-15);
  // Loaded at once on day -1: at the last int day Tv = 0.004 x 2^31 is far
  // past the end of consolidation.
  EXPECT_EQ(stage_settlement_at(kLastDay, 0, 0.004, 1, 0.2, 0, 0, -1, 0), 0.2);
  EXPECT_EQ(stage_settlement_at(kLastDay, 0, 0.004, 1, 0.2, 0, 0, -1, 30), 0.2);
}

// Cv 0.004 m2/day over a drainage length of 1 m, S = 0.2 m.
TEST(StageSettlement, ConstructionPeriodCorrection) {
  const double cv = 0.004, s = 0.2;
  // Built over 30 days from day 0: at day 15 the degree at 7.5 days
  // (Tv 0.03, U = 2 sqrt(0.03 / pi) = 0.195441) times 15/30.
  EXPECT_NEAR(stage_settlement_at(15, 0, cv, 1, s, 0, 0, 0, 30), 0.195441 * 0.5 * s, 1e-6);
  // At day 40 the degree at 40 - 15 = 25 days (Tv 0.1, U = 0.356825).
  EXPECT_NEAR(stage_settlement_at(40, 0, cv, 1, s, 0, 0, 0, 30), 0.356825 * s, 1e-6);
  // Built over 31 days the shift is 31 div 2 = 15 whole days, so day 40 is
  // again 25 days (15.5 would give 24.5 days, Tv 0.098, U = 0.353239).
  EXPECT_NEAR(stage_settlement_at(40, 0, cv, 1, s, 0, 0, 0, 31), 0.356825 * s, 1e-6);
  // At day 200, 185 days (Tv 0.74, U = 1 - 8/pi^2 exp(-pi^2 0.74 / 4) = 0.869436).
  EXPECT_NEAR(stage_settlement_at(200, 0, cv, 1, s, 0, 0, 0, 30), 0.869436 * s, 1e-5);
  // Instantaneous loading on day 10: at day 35, 25 days.
  EXPECT_NEAR(stage_settlement_at(35, 3, cv, 1, s, 0, 0, 10, 0), 0.356825 * s, 1e-6);
  // A stage that has not started contributes nothing.
  EXPECT_EQ(stage_settlement_at(10, 0, cv, 1, s, 0, 0, 10, 0), 0);
  EXPECT_EQ(stage_settlement_at(5, 0, cv, 1, s, 0, 0, 60, 30), 0);
  // No Cv: no progress and no NaN.
  EXPECT_EQ(stage_settlement_at(50, 0, 0, 1, s, 0, 0, 0, 0), 0);
  EXPECT_EQ(stage_settlement_at(50, 0, 0, 0, s, 0, 0, 0, 10), 0);
}

TEST(StageSettlement, DrainsConsolidateRadiallyOnly) {
  // Ch 0.02, de 1.575, F 2.254, L 0, loaded at once: at day 100 Th = 0.806,
  // Uh = 1 - exp(-8 * 0.806 / 2.254) = 0.942771.
  EXPECT_NEAR(stage_settlement_at(100, 0, 0.02, 1.575, 0.3, 2.254, 0, 0, 0), 0.942771 * 0.3, 1e-6);
}

// A stage that adds no settlement gives the degree times that zero, sign
// included (+0 before its start), during and after construction, with and
// without drains, whatever the degree comes to (0, between, 1).
TEST(StageSettlement, ZeroIncrementKeepsItsSign) {
  struct Case {
    double cv, length, f, l;
  };
  const Case cases[] = {{0.004, 1, 0, 0},       {0.02, 1.575, 2.254, 0}, {0, 1, 0, 0},
                        {0.004, 0, 0, 0},       {0.02, 0, 2.254, 3.1},   {1e300, 1e-200, 0, 0},
                        {0.02, 1.575, 0, 1e308}};
  for (const Case& c : cases) {
    for (const double zero : {0.0, -0.0}) {
      for (const int t : {5, 10, 15, 40, 100000}) {
        for (const int build : {0, 30}) {
          const double got = stage_settlement_at(t, 0, c.cv, c.length, zero, c.f, c.l, 10, build);
          // The formula itself, with a settlement of 1 to read off the factor.
          const double factor = stage_settlement_at(t, 0, c.cv, c.length, 1, c.f, c.l, 10, build);
          const double expected = t <= 10 ? 0.0 : factor * zero;
          EXPECT_EQ(got, 0);
          EXPECT_EQ(std::signbit(got), std::signbit(expected)) << t << " " << build;
        }
      }
    }
  }
}

}  // namespace
}  // namespace setleng
