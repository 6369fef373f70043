#include "common/round_to.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace common {
namespace {

TEST(RoundTo, TiesGoToTheEvenMultipleInsideTheBand) {
  struct Case {
    double value, unit, expected;
  };
  const Case cases[] = {
      {0.0025, 0.001, 0.002},
      {0.0035, 0.001, 0.004},
      {12.3455, 0.001, 12.346},
      {12.3445, 0.001, 12.344},
      {2.50004, 1, 2},
      {2.50012, 1, 3},
      {-2.5, 1, -2},
      {-3.5, 1, -4},
      {1.23449, 0.001, 1.234},
      {0, 0.001, 0},
      {2.49992, 1, 2},
      {2.4998, 1, 2},
      {3.50009, 1, 4},
      {-0.0015, 0.001, -0.002},
      {7.6, 1, 8},
      {123.4567, 0.01, 123.46},
      {0.000015, 0.00001, 0.00002},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(round_to(c.value, c.unit), c.expected, 1e-12) << c.value << " / " << c.unit;
  }
}

TEST(RoundTo, NonFiniteAndHugeValuesAreDefined) {
  EXPECT_TRUE(std::isnan(round_to(std::nan(""), 0.001)));
  EXPECT_EQ(round_to(INFINITY, 0.001), INFINITY);
  EXPECT_EQ(round_to(1e300, 0.001), 1e300);
  EXPECT_EQ(round_to(5.0, 0), 5.0);
  // Beyond the 32-bit range the parity test still works.
  EXPECT_EQ(round_to(5000000000.5, 1), 5000000000.0);
}

// The rounding as first written, with the epsilon from log10 and pow on every
// call; round_to takes the epsilon from tables and must give the same bits.
double round_to_by_log(double value, double unit) {
  if (!std::isfinite(value) || !std::isfinite(unit) || unit == 0) return value;
  double q = value / unit;
  const double sign = q < 0 ? -1.0 : 1.0;
  q = std::fabs(q);
  if (q >= 9007199254740992.0) return value;
  double eps = 0;
  if (q > 0) eps = 1.0 / std::pow(10.0, 15.0 - std::trunc(std::log10(q)));
  const double r = std::floor(q + eps);
  const double f = q - r;
  double result;
  if (f > 0.4999 && f < 0.5001) {
    result = std::fmod(r, 2.0) == 0 ? r : r + 1;
  } else {
    result = std::floor(q + 0.5 + eps);
  }
  return sign * result * unit;
}

TEST(RoundTo, SameBitsAsTheLogarithmFormula) {
  std::vector<double> values;
  // Powers of ten and their neighbours a few steps either way, where the
  // truncated logarithm changes.
  for (int k = -320; k <= 16; ++k) {
    const double p = std::pow(10.0, k);
    double below = p, above = p;
    for (int step = 0; step < 6; ++step) {
      values.push_back(below);
      values.push_back(above);
      below = std::nextafter(below, 0.0);
      above = std::nextafter(above, INFINITY);
    }
    values.push_back(p * (1 + 2e-12));
    values.push_back(p * (1 - 2e-12));
  }
  // Values across every magnitude, and the engine's usual ones.
  std::mt19937_64 random(20261214);
  std::uniform_real_distribution<double> exponent(-300, 16);
  std::uniform_real_distribution<double> engineering(-10000, 10000);
  for (int i = 0; i < 50000; ++i) {
    values.push_back(std::pow(10.0, exponent(random)));
    values.push_back(engineering(random));
    values.push_back(std::round(engineering(random) * 1000) / 1000 + 0.0005);
  }
  // Every binary octave from its first to its last value, where the decade
  // is taken from the bits of the quotient.
  for (int b = -1030; b <= 54; ++b) {
    const double two_b = std::ldexp(1.0, b);
    values.push_back(two_b);
    values.push_back(std::nextafter(two_b, 0.0));
    values.push_back(std::nextafter(two_b, INFINITY));
  }
  // Time factors and days as the time curves round them: multiples of a
  // unit and halves between them, a few steps either way.
  for (int k = 0; k < 20000; k += 7) {
    for (const double v : {k * 0.001, k * 0.001 + 0.0005, k * 1.0, k + 0.5}) {
      values.push_back(std::nextafter(v, 0.0));
      values.push_back(v);
      values.push_back(std::nextafter(v, INFINITY));
    }
  }
  values.push_back(std::numeric_limits<double>::denorm_min());
  values.push_back(std::numeric_limits<double>::min());
  values.push_back(9007199254740991.0);
  for (const double unit : {0.001, 0.0001, 0.00001, 0.000001, 1.0, 0.01}) {
    for (const double v : values) {
      for (const double value : {v, -v, v * unit}) {
        const double fast = round_to(value, unit);
        const double slow = round_to_by_log(value, unit);
        ASSERT_EQ(std::signbit(fast), std::signbit(slow)) << value << " / " << unit;
        ASSERT_TRUE(fast == slow || (std::isnan(fast) && std::isnan(slow)))
            << std::hexfloat << value << " / " << unit << ": " << fast << " " << slow;
      }
    }
  }
}

}  // namespace
}  // namespace common
