/*
 * Checks round_to, which rounds a value to the nearest multiple of a unit. A value in a narrow
 * band around a half counts as a tie and goes to the even multiple. NaN, infinity, huge values and
 * a zero unit come back as given.
 */
#include "setleng/round_to.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace setleng {
namespace {

TEST(RoundTo, TiesGoToTheEvenMultipleInsideTheBand) {
  struct Case {
    double value, unit, expected;
  };
  // 2.50004 lies inside the tie band and goes to the even 2, while 2.50012 lies outside it and
  // rounds up to 3. Negative ties also go to the even multiple: -2.5 gives -2 and -3.5 gives -4.
  const Case cases[] = {
      {0.0025, 0.001, 0.002},   {0.0035, 0.001, 0.004},   {12.3455, 0.001, 12.346},
      {12.3445, 0.001, 12.344}, {2.50004, 1, 2},          {2.50012, 1, 3},
      {-2.5, 1, -2},            {-3.5, 1, -4},            {1.23449, 0.001, 1.234},
      {0, 0.001, 0},            {2.49992, 1, 2},          {2.4998, 1, 2},
      {3.50009, 1, 4},          {-0.0015, 0.001, -0.002}, {7.6, 1, 8},
      {123.4567, 0.01, 123.46}, {0.000015, 0.00001, 0.00002},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(round_to(c.value, c.unit), c.expected, 1e-12) << c.value << " / " << c.unit;
  }
}

TEST(RoundTo, NonFiniteAndHugeValuesAreDefined) {
  EXPECT_TRUE(std::isnan(round_to(std::nan(""), 0.001)));
  EXPECT_EQ(round_to(INFINITY, 0.001), INFINITY);
  EXPECT_EQ(round_to(1e300, 0.001), 1e300);
  // A zero unit returns the value unchanged.
  EXPECT_EQ(round_to(5.0, 0), 5.0);
  // Beyond the 32-bit range the parity test still works.
  EXPECT_EQ(round_to(5000000000.5, 1), 5000000000.0);
}

}  // namespace
}  // namespace setleng
