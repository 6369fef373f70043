#include "common/significant_digits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using common::RoundSignificant;

struct Case {
  double value;
  double expected;
};

// Products of typed decimals and the scale factors the dialogs store by, and
// values that must come back as they are.
TEST(RoundSignificantTest, TakesTheNoiseOffScaledDecimals) {
  const Case cases[] = {
      {7 * 0.1, 0.7},                        // 0.7000000000000001
      {0.7 * 0.1, 0.07},                     // 0.06999999999999999
      {1.1 * 0.1, 0.11},                     // 0.11000000000000001
      {3 * 0.1, 0.3},                        // 0.30000000000000004
      {0.0007 * 10, 0.007},                  // an Mv of 0.0007 m2/kN in 0.1 m2/kN
      {-7 * 0.1, -0.7},                      // the sign stays
      {123456789012345.6, 123456789012346},  // 16 digits typed: 15 kept
      {9.8123456, 9.8123456},                // fewer digits: unchanged
      {1e-300 * 3, 3e-300},
      {0.0, 0.0},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundSignificant(c.value), c.expected) << c.value;
}

TEST(RoundSignificantTest, LeavesNonFiniteValuesAndNegativeZero) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(RoundSignificant(inf), inf);
  EXPECT_TRUE(std::isnan(RoundSignificant(std::nan(""))));
  EXPECT_TRUE(std::signbit(RoundSignificant(-0.0)));
  EXPECT_EQ(RoundSignificant(0.123456, 3), 0.123);
}

}  // namespace
