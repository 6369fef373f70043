#include "setleng/time/decile_days.h"

#include <gtest/gtest.h>

#include <array>

#include "time_case.h"

namespace setleng {
namespace {

using test_time::TimeCase;

// One clay unit of one stage: Cv 0.01 m2/day, drainage length 2 m, so the
// instantaneous-load day is t0 = 4 Tv / 0.01 = 400 Tv, rounded to a day.
TEST(DecileDaysSingleStage, InstantLoadFollowsTerzaghisTable) {
  TimeCase c;
  c.stage(0, 0, 0.25);
  c.block(0);
  c.unit(0, 0.01, 2, 4, {0.25});
  const unit_curves_t curves = c.curves();
  // 400 Tv: 3.2, 12.4, 28.4, 50.4, 78.8, 114.8, 161.2, 226.8, 339.2, 1200.
  const int days[10] = {3, 12, 28, 50, 79, 115, 161, 227, 339, 1200};
  for (int k = 0; k < 10; ++k) {
    const decile_day_t d = decile_days_single_stage(curves, 0, 0, k);
    EXPECT_EQ(d.days, days[k]) << k;
    EXPECT_NEAR(d.settlement, 0.025 * (k + 1), 1e-12) << k;
  }
}

// The construction-period correction: a degree reached at t0 under an
// instantaneous load is reached half the construction period later, half
// rounded to a day with ties to the even day.
TEST(DecileDaysSingleStage, ConstructionPeriodShiftsTheDayByHalfOfIt) {
  struct Case {
    int start, build, days;
  };
  const Case cases[] = {
      {10, 40, 109},  // 10 + 79 + 20
      {10, 5, 91},    // half of 5 is 2.5, rounded to 2
      {10, 7, 93},    // half of 7 is 3.5, rounded to 4
      {0, 1, 79},     // half of 1 is 0.5, rounded to 0
      {0, 158, 158},  // half 79 = t0: still after the construction
  };
  for (const Case& cs : cases) {
    TimeCase c;
    c.stage(cs.start, cs.build, 0.25);
    c.block(0);
    c.unit(0, 0.01, 2, 4, {0.25});
    EXPECT_EQ(decile_days_single_stage(c.curves(), 0, 0, 4).days, cs.days) << cs.build;
  }
}

// One stage built over 60 days from day 0. With t0 = 45 for 50 % the day is
// 45 + 30 = 75. With t0 = 20 < 30 the 50 % are reached during construction:
// Cv / H^2 = 0.197 / 20 per day, U(tau / 2) tau / 60 first exceeds 0.5 at
// tau = 53 (U = 0.5740 at Tv = 0.2610, times 53/60 is 0.507; tau = 52
// gives 0.493), reported as day -53.
TEST(DecileDaysSingleStage, DayWithinConstructionIsNegative) {
  TimeCase late;
  late.stage(0, 60, 0.2);
  late.block(0);
  late.unit(0, 0.197 / 45, 1, 2, {0.2});
  EXPECT_EQ(decile_days_single_stage(late.curves(), 0, 0, 4).days, 75);

  TimeCase early;
  early.stage(0, 60, 0.2);
  early.block(0);
  early.unit(0, 0.197 / 20, 1, 2, {0.2});
  const decile_day_t d = decile_days_single_stage(early.curves(), 0, 0, 4);
  EXPECT_EQ(d.days, -53);
  EXPECT_NEAR(d.settlement, 0.1, 1e-12);

  // The same stage starting on day 100: -(100 + 53).
  TimeCase shifted;
  shifted.stage(100, 60, 0.2);
  shifted.block(0);
  shifted.unit(0, 0.197 / 20, 1, 2, {0.2});
  EXPECT_EQ(decile_days_single_stage(shifted.curves(), 0, 0, 4).days, -153);
}

// Triangular drains at d = 1.5 m: de = 1.575 m; dw = 0.07875 m gives n = 20
// and F = 400/399 ln 20 - 1199/1600 = 2.254. Ch = 0.05 m2/day.
//   kc/kw = 0:      L = 0; Th(50 %) = ln 2 F / 8 = 0.19529, t0 = de^2 Th / Ch
//                   = 9.69 -> 10; Th(90 %) = ln 10 F / 8 = 0.64875, t0 = 32.19 -> 32.
//   kc/kw = 0.0001: L = 3.2423e-4 (3 / 0.07875)^2 = 0.471; Th(90 %) =
//                   ln 10 (2.254 + 0.3768) / 8 = 0.75721, t0 = 37.57 -> 38.
TEST(DecileDaysSingleStage, DrainedUnitUsesTheRadialTimeFactor) {
  struct Case {
    double kc_kw;
    int k, days;
  };
  const Case cases[] = {{0, 4, 10}, {0, 8, 32}, {0.0001, 8, 38}};
  for (const Case& cs : cases) {
    TimeCase c;
    c.stage(0, 0, 0.3);
    soil_block_t& b = c.block(0);
    b.improvement = 1;
    b.drain_spacing = 1.5;
    b.drain_diameter = 0.07875;
    b.kc_kw = cs.kc_kw;
    c.unit(0, 0.05, 1.575, 3, {0.3});
    EXPECT_EQ(decile_days_single_stage(c.curves(), 0, 0, cs.k).days, cs.days) << cs.kc_kw;
  }
}

// Days that no finite time factor gives are 0, and their settlement is still
// the share: the 100 % decile with drains, and a unit without Cv.
TEST(DecileDaysSingleStage, UndefinedDayIsZero) {
  TimeCase drained;
  drained.stage(10, 20, 0.3);
  soil_block_t& b = drained.block(0);
  b.improvement = 2;
  b.drain_spacing = 1.5;
  b.drain_diameter = 0.05;
  drained.unit(0, 0.05, 1.692, 3, {0.3});
  const decile_day_t full = decile_days_single_stage(drained.curves(), 0, 0, 9);
  EXPECT_EQ(full.days, 0);
  EXPECT_NEAR(full.settlement, 0.3, 1e-12);

  TimeCase still;
  still.stage(10, 20, 0.3);
  still.block(0);
  still.unit(0, 0, 2, 4, {0.3});
  for (int k = 0; k < 10; ++k) {
    const decile_day_t d = decile_days_single_stage(still.curves(), 0, 0, k);
    EXPECT_EQ(d.days, 0) << k;
    EXPECT_NEAR(d.settlement, 0.03 * (k + 1), 1e-12) << k;
  }
}

// With one loaded stage the total decile day is the single-stage day, made
// positive.
TEST(DecileDaysMultiStage, OneStageTakesTheSingleStageDay) {
  TimeCase c;
  c.stage(0, 60, 0.2);
  c.block(0);
  c.unit(0, 0.197 / 20, 1, 2, {0.2});
  int days = 1;
  double settlement = 0;
  EXPECT_EQ(decile_days_multi_stage(c.curves(), 0, 4, days, settlement), 0);
  EXPECT_EQ(days, 53);
  EXPECT_NEAR(settlement, 0.1, 1e-12);
}

// Two stages of 0.1 m each, Cv 0.01 m2/day, drainage length 2 m (Tv =
// 0.0025 per day). Target of 50 % is 0.1 m of the cumulative 0.2 m.
//   Instantaneous loads on day 0 and day 100: 0.1 (U(0.0025 t) +
//   U(0.0025 (t - 100))) reaches 0.1 on day 138 (U 0.6540 + 0.3478 = 1.0018;
//   day 137: 0.6518 + 0.3432 = 0.9950).
//   Built over 20 days from day 0 and over 40 days from day 100: degrees at
//   t - 10 and t - 120, day 155 (U(0.3625) 0.6686 + U(0.0875) 0.3338 =
//   1.0024; day 154: 0.6665 + 0.3290 = 0.9955).
TEST(DecileDaysMultiStage, TwoStagesSuperpose) {
  struct Case {
    int build0, build1, days;
  };
  const Case cases[] = {{0, 0, 138}, {20, 40, 155}};
  for (const Case& cs : cases) {
    TimeCase c;
    c.stage(0, cs.build0, 0.1);
    c.stage(100, cs.build1, 0.2);
    c.block(0);
    c.unit(0, 0.01, 2, 4, {0.1, 0.1});
    const unit_curves_t curves = c.curves();
    int days = 1;
    double settlement = 0;
    EXPECT_EQ(decile_days_multi_stage(curves, 0, 4, days, settlement), 0);
    EXPECT_EQ(days, cs.days);
    EXPECT_NEAR(settlement, 0.1, 1e-12);
    // The search starts at the day passed in.
    days = 200;
    decile_days_multi_stage(curves, 0, 4, days, settlement);
    EXPECT_EQ(days, 200);
  }
}

TEST(DecileDaysMultiStage, ShareNotReachedWithinTheSearchIsZero) {
  TimeCase c;
  c.stage(0, 0, 0.1);
  c.stage(100, 0, 0.2);
  c.block(0);
  c.unit(0, 1e-7, 5, 10, {0.1, 0.1});
  int days = 1;
  double settlement = 0;
  EXPECT_EQ(decile_days_multi_stage(c.curves(), 0, 0, days, settlement), 1);
  EXPECT_EQ(days, 0);
  EXPECT_NEAR(settlement, 0.02, 1e-12);
  for (const decile_day_t& d : multi_stage_decile_chain(c.curves(), 0)) EXPECT_EQ(d.days, 0);
}

// The one-pass chain gives what the chain of single searches gives, also
// where a share is not reached and the next search starts at day 0.
TEST(DecileDaysMultiStage, ChainEqualsTheSearchesOneByOne) {
  struct Case {
    double cv, second_increment;
  };
  // The last case loses settlement in the second stage, so the later
  // shares of the smaller total are reached before the first stage's peak.
  // At Cv 0.00003 the shares from 70 % on take longer than the search.
  const Case cases[] = {{0.01, 0.1}, {0.003, 0.05}, {0.0002, 0.3}, {0.00003, 0.1}, {0.01, -0.08}};
  for (const Case& cs : cases) {
    TimeCase c;
    c.stage(0, 30, 0.1);
    c.stage(400, 10, 0.2);
    c.block(0);
    c.unit(0, cs.cv, 2.5, 5, {0.1, cs.second_increment});
    const unit_curves_t curves = c.curves();
    const auto chain = multi_stage_decile_chain(curves, 0);
    int days = 1;
    for (int k = 0; k < kDeciles; ++k) {
      double settlement = 0;
      decile_days_multi_stage(curves, 0, k, days, settlement);
      EXPECT_EQ(chain[k].days, days) << cs.cv << " " << k;
      EXPECT_EQ(chain[k].settlement, settlement);
    }
  }
}

// The chain of searches as the reports make it, each one the plain walk day
// by day up to the last search day: the reference for the searches that
// stop early.
std::array<int, kDeciles> chain_day_by_day(const unit_curves_t& curves, int u) {
  const unit_curve_t& unit = curves.unit[u];
  std::array<int, kDeciles> out{};
  int from = 1;
  for (int k = 0; k < kDeciles; ++k) {
    const double target = (k + 1) * 0.1 * unit.cum_settlement;
    int found = 0;
    for (int t = from; t <= kLastSearchDay && found == 0; ++t)
      if (unit_settlement_at(unit, curves.stage_count, t) >= target) found = t;
    out[k] = found;
    from = found;
  }
  return out;
}

// A unit whose degree cannot rise any more ends its searches once every
// stage is loaded in full (day 410 here), with the days of the plain walk:
// a drain coefficient alpha of 0 gives Ch 0, and one so small that the
// rounded radial time factor stays 0 up to the last search day acts alike;
// so does a Cv of 0 without drains. A unit that loses settlement in the
// second stage has a negative total, whose shares it holds from the start.
TEST(DecileDaysMultiStage, UnitThatCannotConsolidateEndsItsSearchesAtOnce) {
  struct Case {
    bool drains;
    double cv, second_increment;
    int settled;  // kLastSearchDay + 1: not settled
  };
  const Case cases[] = {
      {true, 0, 0.1, 410},
      {true, 1e-320, 0.1, 410},
      {true, 1e-9, 0.1, 410},
      {false, 0, 0.1, 410},
      {true, 0, -0.3, 410},
      {false, 0, -0.3, 410},
      {true, 0.05, 0.1, kLastSearchDay + 1},
      {false, 0.01, 0.1, kLastSearchDay + 1},
      {false, 1e-320, 0.1, kLastSearchDay + 1},
  };
  for (const Case& cs : cases) {
    TimeCase c;
    c.stage(0, 30, 0.1);
    c.stage(400, 10, 0.2);
    soil_block_t& b = c.block(0);
    if (cs.drains) {
      b.improvement = 1;
      b.drain_spacing = 1.5;
      b.drain_diameter = 0.07875;
    }
    c.unit(0, cs.cv, cs.drains ? 1.575 : 2.5, 5, {0.1, cs.second_increment});
    const unit_curves_t curves = c.curves();
    EXPECT_EQ(settled_day(curves.unit[0], 2, kLastSearchDay), cs.settled) << cs.cv;
    const auto chain = multi_stage_decile_chain(curves, 0);
    const auto reference = chain_day_by_day(curves, 0);
    for (int k = 0; k < kDeciles; ++k) {
      EXPECT_EQ(chain[k].days, reference[k]) << cs.drains << " " << cs.cv << " " << k;
      int days = k == 0 ? 1 : reference[k - 1];
      double settlement = 0;
      EXPECT_EQ(decile_days_multi_stage(curves, 0, k, days, settlement), reference[k] == 0 ? 1 : 0);
      EXPECT_EQ(days, reference[k]) << cs.drains << " " << cs.cv << " " << k;
    }
  }
}

}  // namespace
}  // namespace setleng
