#include "setleng/time/degree_memo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "setleng/settlement/consolidation_degree.h"
#include "setleng/time/unit_curves.h"
#include "time_case.h"

namespace setleng {
namespace {

using test_time::TimeCase;

// Asked in any order and again, also for factors that pick the same slot
// and push each other out, the memo gives stage_degree bit for bit, vertical
// and radial.
TEST(DegreeMemo, GivesTheDegreeOfEachFactorBitForBit) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> tv(0, 3);
  std::vector<double> factors{0, -1, 1e-300, 0.848, 3, std::numeric_limits<double>::infinity()};
  for (int i = 0; i < 20000; ++i) factors.push_back(tv(random));
  for (double f : {0.0, 2.254}) {
    degree_memo_t memo(f, 0.471);
    for (int round = 0; round < 2; ++round) {
      for (double factor : factors)
        ASSERT_EQ(memo.degree(factor), stage_degree(factor, f, 0.471)) << factor;
    }
  }
  degree_memo_t memo(0, 0);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(std::isnan(memo.degree(nan)) == std::isnan(stage_degree(nan, 0, 0)));
}

// Stages of a unit with the same Cv, length and drain factors share one
// memo; a stage of another Cv has none of its own when no other stage
// matches it. Their curves are the formula's bit for bit on every day.
TEST(DegreeMemo, StagesThatConsolidateAlikeShareItAndKeepTheirCurves) {
  for (bool drains : {false, true}) {
    TimeCase c;
    c.stage(0, 60, 0.3);
    c.stage(240, 60, 0.6);
    c.stage(500, 45, 0.9);
    c.stage(800, 0, 1.0);
    soil_block_t& b = c.block(0);
    if (drains) {
      b.improvement = 1;
      b.drain_spacing = 1.5;
      b.drain_diameter = 0.07875;
    }
    const double length = drains ? 1.575 : 5;
    c.unit(0, 0.0002, length, 5, {0.3, 0.3, 0.3, 0.1});
    c.run().stage_units.cv[2][0] = 0.0003;  // the third stage's Cv differs
    const unit_curves_t curves = c.curves();
    const unit_curve_t& unit = curves.unit[0];
    ASSERT_TRUE(unit.stage[0].degree_memo());
    EXPECT_EQ(unit.stage[1].degree_memo(), unit.stage[0].degree_memo());
    EXPECT_EQ(unit.stage[3].degree_memo(), unit.stage[0].degree_memo());
    EXPECT_FALSE(unit.stage[2].degree_memo());
    auto formula = [&](int t) {
      double sum = 0;
      for (int s = 0; s < 4; ++s) {
        const stage_curve_t& st = unit.stage[s];
        sum += stage_settlement_at(t, s, st.cv, st.length, st.settlement, st.f, st.l, st.start,
                                   st.build);
      }
      return sum;
    };
    for (int t = 0; t <= 30000; ++t)
      ASSERT_EQ(unit_settlement_at(unit, 4, t), formula(t)) << drains << " " << t;
    for (int t : {3652500, 100, 70000, 5})
      ASSERT_EQ(unit_settlement_at(unit, 4, t), formula(t)) << drains << " " << t;
  }
}

}  // namespace
}  // namespace setleng
