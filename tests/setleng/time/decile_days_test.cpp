#include "setleng/time/decile_days.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "terzaghi_reference.h"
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

// A stage that starts before day 0, or whose construction period is 0 or
// less (an instant load, as the curves take it), prints the days a walk
// from day 1 finds (the Terzaghi reference): a share reached on day 0 or
// earlier is day 1, and only a day on which the load is still being built
// is marked (negative). The closed form's time factors are rounded (Tv
// 0.008 for 10 % stands for 0.00785), so its days after the construction
// lie within 2 % of the walk's; those during it are the walk's. By hand:
//   20 m of clay drained both faces (length 10 m), Cv 0.001 m2/day, loaded
//   at once on day -30,000: t0 = 100,000 Tv = 800, 3,100, 7,100, 12,600,
//   19,700, 28,700, 40,300, 56,700, 84,800; the first six are reached
//   before day 1, the others on days 10,300, 26,700 and 54,800 (the walk:
//   10,286, 26,717, 54,809);
//   the same clay from day 0 over -2,000 days (or 0): the days are t0;
//   Cv 0.01 m2/day over 2 m (t0 = 400 Tv: 3, 12, 28, 50, 79, 115, 161, 227,
//   339), built over 400 days (half 200) from day -150: 10 % .. 70 % come
//   during construction, 10 % before day 1 (marked day 1), 80 % on day
//   -150 + 227 + 200 = 277 and 90 % on day 389; from day -500 the load is
//   complete on day -100, so the shares reached before day 1 print day 1
//   unmarked, and 90 % is day 39.
TEST(DecileDaysSingleStage, StageBeforeDayZeroOrBuiltAtOnceGivesTheWalksDays) {
  struct Case {
    int start, build;
    double cv, length;
    std::array<int, kDeciles> days;
  };
  const Case cases[] = {
      {-30000, 0, 0.001, 10, {1, 1, 1, 1, 1, 1, 10300, 26700, 54800}},
      {0, -2000, 0.001, 10, {800, 3100, 7100, 12600, 19700, 28700, 40300, 56700, 84800}},
      {0, 0, 0.001, 10, {800, 3100, 7100, 12600, 19700, 28700, 40300, 56700, 84800}},
      {-150, 400, 0.01, 2, {-1, 0, 0, 0, 0, 0, 0, 277, 389}},
      {-500, 400, 0.01, 2, {1, 1, 1, 1, 1, 1, 1, 1, 39}},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(std::to_string(cs.start) + " " + std::to_string(cs.build));
    TimeCase c;
    c.stage(cs.start, cs.build, 0.5);
    c.block(0);
    c.unit(0, cs.cv, cs.length, 2 * cs.length, {0.5});
    const unit_curves_t curves = c.curves();
    const std::vector<test_time::ReferenceStage> stage{{cs.start, cs.build, cs.cv, cs.length, 0.5}};
    int walked = 1;
    int previous = 1;
    for (int k = 0; k < kDeciles; ++k) {
      const decile_day_t d = decile_days_single_stage(curves, 0, 0, k);
      walked = test_time::reference_day(stage, 0.05 * (k + 1), walked, 200000);
      ASSERT_GT(walked, 0) << k;
      // 0 in the table: the walk's day itself, reached while the load is
      // being built.
      if (cs.days[k] != 0) {
        EXPECT_EQ(d.days, cs.days[k]) << k;
      }
      const bool building = cs.build > 0 && walked - cs.start < cs.build;
      EXPECT_EQ(d.days < 0, building) << k;
      if (building) {
        EXPECT_EQ(-d.days, walked) << k;
      }
      EXPECT_LE(std::abs(std::abs(d.days) - walked), std::max(1.0, 0.02 * walked)) << k;
      EXPECT_GE(std::abs(d.days), previous) << k;
      previous = std::abs(d.days);
    }
  }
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

// The chain of searches as the reports make it, each one the plain walk day
// by day up to the last decile day: the reference for the searches that
// pass over days. A share the walk does not find is 0 here.
std::array<int, kDeciles> chain_day_by_day(const unit_curves_t& curves, int u) {
  const unit_curve_t& unit = curves.unit[u];
  std::array<int, kDeciles> out{};
  int from = 1;
  for (int k = 0; k < kDeciles; ++k) {
    const double target = (k + 1) * 0.1 * unit.cum_settlement;
    int found = 0;
    for (int t = from; t <= kLastDecileDay && found == 0; ++t)
      if (unit_settlement_at(unit, curves.stage_count, t) >= target) found = t;
    out[k] = found;
    from = found;
  }
  return out;
}

// The chain and each search of it on its own give the walk's days.
void ExpectTheWalksDays(const unit_curves_t& curves, int u, const std::string& what) {
  const auto chain = multi_stage_decile_chain(curves, u);
  const auto reference = chain_day_by_day(curves, u);
  for (int k = 0; k < kDeciles; ++k) {
    EXPECT_EQ(chain[k].days, reference[k]) << what << " " << k;
    int days = k == 0 ? 1 : reference[k - 1];
    double settlement = 0;
    EXPECT_EQ(decile_days_multi_stage(curves, u, k, days, settlement), reference[k] == 0 ? 1 : 0)
        << what << " " << k;
    EXPECT_EQ(days, reference[k]) << what << " " << k;
    EXPECT_EQ(chain[k].settlement, settlement) << what << " " << k;
  }
}

// The staged search walks the days up to the last one the curves keep and
// searches past it: a share first reached on that very day is found on it.
// Two loads placed at once on days 0 and 200, 0.25 m each, on a clay
// drained over 5 m with Cv 0.0002184 m2/day: 30 % (0.15 m) needs U(Tv) +
// U(Tv') = 0.6, which day 8,191 misses (Tv 0.0715566 and 0.0698094: 0.30184
// + 0.29813 = 0.59998) and day 8,192 reaches (0.30186 + 0.29815 = 0.60001).
TEST(DecileDaysMultiStage, ShareReachedOnTheLastWalkedDayIsThatDay) {
  static_assert(stage_curve_t::kKeptDays == 8192, "the 30 % day is the last walked day");
  TimeCase c;
  c.stage(0, 0, 0.25);
  c.stage(200, 0, 0.5);
  c.block(0);
  c.unit(0, 0.0002184, 5, 10, {0.25, 0.25});
  const std::vector<test_time::ReferenceStage> stages{{0, 0, 0.0002184, 5, 0.25},
                                                      {200, 0, 0.0002184, 5, 0.25}};
  ASSERT_EQ(test_time::reference_day(stages, 0.15, 8000, 9000), 8192);
  EXPECT_EQ(multi_stage_decile_chain(c.curves(), 0)[2].days, 8192);
}

// A unit that cannot consolidate never reaches a share of a positive total:
// day 0. One that consolidates so slowly that it reaches a share only after
// the last decile day gets the day past it, which ends the run. Cv 1e-7
// m2/day over a drainage length of 5 m: 10 % of two stages of 0.1 m (0.02
// m) takes a degree of about 0.1, Tv 0.008, some 2 million days; 20 % some
// 7.75 million.
TEST(DecileDaysMultiStage, ShareNeverReachedIsZeroAndOneReachedTooLateIsBeyondTheBound) {
  TimeCase never;
  never.stage(0, 0, 0.1);
  never.stage(100, 0, 0.2);
  never.block(0);
  never.unit(0, 0, 5, 10, {0.1, 0.1});
  int days = 1;
  double settlement = 0;
  EXPECT_EQ(decile_days_multi_stage(never.curves(), 0, 0, days, settlement), 1);
  EXPECT_EQ(days, 0);
  EXPECT_NEAR(settlement, 0.02, 1e-12);
  for (const decile_day_t& d : multi_stage_decile_chain(never.curves(), 0)) EXPECT_EQ(d.days, 0);

  TimeCase slow;
  slow.stage(0, 0, 0.1);
  slow.stage(100, 0, 0.2);
  slow.block(0);
  slow.unit(0, 1e-7, 5, 10, {0.1, 0.1});
  const auto chain = multi_stage_decile_chain(slow.curves(), 0);
  const std::vector<test_time::ReferenceStage> stages{{0, 0, 1e-7, 5, 0.1}, {100, 0, 1e-7, 5, 0.1}};
  const int tenth = test_time::reference_day(stages, 0.02, 1900000, kLastDecileDay);
  ASSERT_GT(tenth, 1900000);
  EXPECT_NEAR(chain[0].days, tenth, 1);
  for (int k = 1; k < kDeciles; ++k) EXPECT_EQ(chain[k].days, kBeyondLastDecileDay) << k;
  days = 1;
  EXPECT_EQ(decile_days_multi_stage(slow.curves(), 0, 1, days, settlement), 0);
  EXPECT_EQ(days, kBeyondLastDecileDay);
}

// Fill placed in lifts, with the days worked out apart from the engine by
// superposing each lift's Terzaghi degree with its construction ramp:
//   3 m of fill in two lifts of 0.625 m settlement each, built over days
//   0 - 60 and 240 - 300, on 25 m of clay drained on top only (drainage
//   length 25 m), Cv 0.005 m2/day: 90 % on day 106,161 (in one lift over
//   60 days the closed form says 106,030, 30 days after Tv 0.848);
//   two loads placed at once on days 0 and 180 on 20 m of clay drained at
//   both faces, Cv 0.001 m2/day: 90 % on day 84,899.
//   three unequal lifts on a clay drained over 7.5 m, Cv 0.0006 m2/day.
// Every 90 % day lies past day 72,999, where the search for a decile day
// once stopped.
TEST(DecileDaysMultiStage, FillInLiftsReachesTheHandWorkedDaysPastTheFormerSearchBound) {
  struct Case {
    const char* what;
    double cv, length;
    std::vector<test_time::ReferenceStage> stages;
  };
  const Case cases[] = {
      {"two lifts", 0.005, 25, {{0, 60, 0.005, 25, 0.625}, {240, 60, 0.005, 25, 0.625}}},
      {"two loads at once", 0.001, 10, {{0, 0, 0.001, 10, 0.5}, {180, 0, 0.001, 10, 0.5}}},
      {"three unequal lifts",
       0.0006,
       7.5,
       {{0, 30, 0.0006, 7.5, 0.2}, {90, 45, 0.0006, 7.5, 0.35}, {400, 21, 0.0006, 7.5, 0.05}}},
  };
  for (const Case& cs : cases) {
    TimeCase c;
    double total = 0;
    for (const test_time::ReferenceStage& st : cs.stages) {
      total += st.settlement;
      c.stage(st.start, st.build, total);
    }
    c.block(0);
    std::vector<double> increments;
    for (const test_time::ReferenceStage& st : cs.stages) increments.push_back(st.settlement);
    c.unit(0, cs.cv, cs.length, 2 * cs.length, increments);
    const unit_curves_t curves = c.curves();
    const auto chain = multi_stage_decile_chain(curves, 0);
    int from = 1;
    for (int k = 0; k < kDeciles; ++k) {
      const int day = test_time::reference_day(cs.stages, (k + 1) * 0.1 * total, from, 400000);
      ASSERT_GT(day, 0) << cs.what << " " << k;
      EXPECT_NEAR(chain[k].days, day, 1) << cs.what << " " << k;
      from = day;
    }
    EXPECT_GT(chain[8].days, 72999) << cs.what;
    ExpectTheWalksDays(curves, 0, cs.what);
  }
}

// The searches give the days of the walk day by day on every fixture of
// these tests, on a unit that falls back below a share it has reached, and
// on a table of staged units drawn at random: two to five stages, some
// losing settlement, with and without drains, slow and fast.
TEST(DecileDaysMultiStage, SearchesGiveTheWalksDays) {
  struct Fixture {
    double cv, length;
    bool drains;
    std::vector<std::array<double, 3>> stages;  // start, build, increment
  };
  std::vector<Fixture> fixtures = {
      {0.01, 2, false, {{0, 0, 0.1}, {100, 0, 0.1}}},
      {0.01, 2, false, {{0, 20, 0.1}, {100, 40, 0.1}}},
      {0.01, 2.5, false, {{0, 30, 0.1}, {400, 10, 0.1}}},
      {0.003, 2.5, false, {{0, 30, 0.1}, {400, 10, 0.05}}},
      {0.0002, 2.5, false, {{0, 30, 0.1}, {400, 10, 0.3}}},
      {0.00003, 2.5, false, {{0, 30, 0.1}, {400, 10, 0.1}}},
      {0.01, 2.5, false, {{0, 30, 0.1}, {400, 10, -0.08}}},
      {0.05, 1.575, true, {{0, 30, 0.1}, {400, 10, 0.1}}},
      // 90 % (0.45 m) first on day 12,730; the load taken off on day 16,000
      // brings the unit below it again from day 17,530 to 34,730.
      {0.00125, 10, false, {{0, 0, 1.0}, {16000, 0, -0.5}}},
  };
  std::mt19937 random(20261215);
  auto uniform = [&](double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(random);
  };
  auto whole = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  for (int i = 0; i < 40; ++i) {
    Fixture f;
    f.drains = i % 4 == 3;
    // 90 % after some 10 to 100,000 days.
    f.length = f.drains ? 1.575 : uniform(1, 12);
    f.cv = std::pow(10.0, uniform(-5, -1.5));
    if (!f.drains) f.cv *= f.length * f.length;
    int start = 0;
    const int stages = whole(2, 5);
    for (int s = 0; s < stages; ++s) {
      const double increment = whole(0, 5) == 0 ? -uniform(0, 0.05) : uniform(0, 0.4);
      f.stages.push_back({double(start), double(whole(0, 90)), increment});
      start += whole(0, 500);
    }
    fixtures.push_back(f);
  }
  for (const Fixture& f : fixtures) {
    TimeCase c;
    double total = 0;
    for (const auto& st : f.stages) c.stage(int(st[0]), int(st[1]), total += st[2]);
    soil_block_t& b = c.block(0);
    if (f.drains) {
      b.improvement = 1;
      b.drain_spacing = 1.5;
      b.drain_diameter = 0.07875;
    }
    std::vector<double> increments;
    for (const auto& st : f.stages) increments.push_back(st[2]);
    c.unit(0, f.cv, f.length, 5, increments);
    ExpectTheWalksDays(c.curves(), 0,
                       std::to_string(f.cv) + " " + std::to_string(f.stages.size()) + " stages");
  }
}

// A unit whose degree cannot rise any more reaches no share it has not
// reached once every stage is loaded in full, and its searches end at once:
// a drain coefficient alpha of 0 gives Ch 0, and so does a Cv of 0 without
// drains (day 0). A coefficient so small that the rounded radial time
// factor or Tv barely leaves 0 within the last decile day reaches its
// shares only after it. A unit that loses settlement in the second stage
// has a negative total, whose shares it holds from the start. A drained
// unit that is slow (Ch 0.0005 m2/day, de 1.575 m: 90 % after some 3,200
// days) but still consolidating finds every share.
TEST(DecileDaysMultiStage, UnitThatCannotConsolidateEndsItsSearchesAtOnce) {
  enum Outcome { kReached, kNever, kBeyond };
  struct Case {
    bool drains;
    double cv, second_increment;
    Outcome outcome;
  };
  const Case cases[] = {
      {true, 0, 0.1, kNever},        {true, 1e-320, 0.1, kBeyond}, {true, 1e-9, 0.1, kBeyond},
      {false, 0, 0.1, kNever},       {true, 0, -0.3, kReached},    {false, 0, -0.3, kReached},
      {true, 0.05, 0.1, kReached},   {false, 0.01, 0.1, kReached}, {false, 1e-320, 0.1, kBeyond},
      {true, 0.0005, 0.1, kReached},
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
    const std::string what = std::to_string(cs.drains) + " " + std::to_string(cs.cv);
    const auto chain = multi_stage_decile_chain(curves, 0);
    if (cs.outcome == kReached) {
      ExpectTheWalksDays(curves, 0, what);
      for (const decile_day_t& d : chain) EXPECT_GT(d.days, 0) << what;
      continue;
    }
    for (const decile_day_t& d : chain)
      EXPECT_EQ(d.days, cs.outcome == kNever ? 0 : kBeyondLastDecileDay) << what;
  }
}

}  // namespace
}  // namespace setleng
