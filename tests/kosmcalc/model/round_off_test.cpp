/*
 * Checks RoundOff against worked values, including that a value up to a thousandth of a unit short
 * of the half still rounds away from zero (2.499 to unit 1 gives 3, 2.4989 gives 2). It also
 * checks that a result of zero is never -0, and that a result rounded to 0.001 survives printing
 * with three decimals and reading back.
 */
#include "kosmcalc/model/round_off.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "common/format.h"

namespace kosmcalc::model {
namespace {

TEST(RoundOff, WorkedValues) {
  struct Case {
    double value, unit, expected;
  };
  const Case cases[] = {
      {1.2345, 0.001, 1.235},
      {-1.2345, 0.001, -1.235},
      {0.000499, 0.001, 0.001},
      {0.0004989, 0.001, 0},
      {2.5, 1, 3},
      {2.4989, 1, 2},
      {2.499, 1, 3},
      {-2.499, 1, -3},
      {0.0015, 0.001, 0.002},
      {0.00149, 0.001, 0.001},
      {10.0004, 0.001, 10},
      {0.00049, 0.001, 0},
      {123.4564, 0.001, 123.456},
      {7, 0.5, 7},
      {7.3, 0.5, 7.5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundOff(c.value, c.unit, 0), c.expected) << c.value << " to " << c.unit;
  }
}

TEST(RoundOff, NoNegativeZero) {
  const double r = RoundOff(-0.0001, 0.001, 0);
  EXPECT_EQ(r, 0);
  EXPECT_FALSE(std::signbit(r));
}

// A rounded coordinate must equal the same coordinate after it went through
// a file or a table cell as three-decimal text.
TEST(RoundOff, EqualsItsOwnThreeDecimalTextReadBack) {
  int mismatches = 0;
  for (int i = -200000; i <= 200000; ++i) {
    const double value = i * 0.00037 + 0.0000123;
    const double r = RoundOff(value, 0.001, 0);
    // Formats with %.3f and parses with strtod, as text written to a file or cell is read back;
    // any bit difference counts as a mismatch.
    const double back = std::strtod(common::Format("%.3f", r).c_str(), nullptr);
    if (r != back) ++mismatches;
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace kosmcalc::model
