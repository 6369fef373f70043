/*
 * Checks RoundValue, which rounds a value to a whole number of units and returns an empty result
 * instead of a number for a zero unit, a NaN or infinite value, or a count of units too large for
 * a double.
 */
#include "brelpred/core/round_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace brelpred {
namespace {

TEST(RoundValue, RoundsAwayFromZeroFromAFractionOf0499) {
  struct Case {
    double x, unit, expected;
  };
  // A fraction of 0.499 units already rounds away from zero, so 3.499 gives 4 while 3.4989 gives
  // 3, mirrored below zero.
  const Case cases[] = {
      {0.12345, 0.0001, 0.1235},
      {-0.12345, 0.0001, -0.1235},
      {3.499, 1, 4},
      {3.4989, 1, 3},
      {-3.499, 1, -4},
      {-3.4989, 1, -3},
      {0.499, 1, 1},
      {0.4989, 1, 0},
      {2.5, 1, 3},
      {-2.5, 1, -3},
      {0, 0.001, 0},
      {0.9363752, 0.001, 0.936},
      {1.5714285714, 0.0001, 1.5714},
      {40.000666667, 0.0001, 40.0007},
      {1234.0, 0.5, 1234.0},
      {7, 2, 8},  // 3.5 units of 2
  };
  for (const auto& c : cases) {
    auto r = RoundValue(c.x, c.unit);
    ASSERT_TRUE(r) << c.x;
    EXPECT_DOUBLE_EQ(*r, c.expected) << c.x << " by " << c.unit;
  }
}

TEST(RoundValue, RefusesAZeroUnitAndOverflow) {
  EXPECT_FALSE(RoundValue(1.0, 0.0));
  EXPECT_FALSE(RoundValue(0.0, 0.0));
  EXPECT_FALSE(RoundValue(1e308, 1e-10));
  EXPECT_FALSE(RoundValue(std::numeric_limits<double>::quiet_NaN(), 0.001));
  EXPECT_FALSE(RoundValue(std::numeric_limits<double>::infinity(), 0.001));
}

}  // namespace
}  // namespace brelpred
