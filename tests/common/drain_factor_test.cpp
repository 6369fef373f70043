#include "common/drain_factor.h"

#include <gtest/gtest.h>

#include <limits>

namespace common {
namespace {

TEST(DrainInfluenceDiameter, ByPattern) {
  EXPECT_NEAR(drain_influence_diameter(1, 1.5, 9), 1.575, 1e-12);
  EXPECT_NEAR(drain_influence_diameter(2, 1.5, 9), 1.692, 1e-12);
  EXPECT_EQ(drain_influence_diameter(0, 1.5, 9), 9);
}

// F = n^2 / (n^2 - 1) ln n - (3 n^2 - 1) / (4 n^2), n = de / dw, by hand:
//   n = 20 (de 1.575 m, dw 0.07875 m): 400/399 ln 20 - 1199/1600 = 2.25387;
//   n = 33.84 (de 1.692 m, dw 0.05 m): 2.77494;
//   n = 1.028 (dw 1.532 m, n = 1.02807 rounded): 0.000501, just past the
//   tie at half of 0.001, so 0.001;
//   n = 1.027 (dw 1.533 m, n = 1.02740 rounded): 0.000467, so 0.
// A drain as wide as its zone or wider (n <= 1), one without a diameter or
// spacing, or a diameter typed in mm leaves F at 0, which is no radial
// consolidation at all.
TEST(DrainFactorF, WorkedValuesAndTheDrainsThatHaveNone) {
  struct Case {
    int pattern;
    double spacing, diameter, f;
    bool radial;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {1, 1.5, 0.07875, 2.254, true}, {2, 1.5, 0.05, 2.775, true},
      {1, 1.5, 1.532, 0.001, true},   {1, 1.5, 1.533, 0, false},
      {1, 1.5, 1.575, 0, false},                               // n = 1
      {1, 1.5, 3, 0, false},                                   // n < 1
      {1, 1.5, 50, 0, false},                                  // 50 mm typed as m
      {1, 1.5, 0, 0, false},                                   // blank diameter
      {1, 1.5, -0.05, 0, false},      {2, 0, 0.05, 0, false},  // blank spacing
      {2, -1.5, 0.05, 0, false},      {2, nan, 0.05, 0, false},
      {0, 1.5, 0.05, 0, false},  // no drains
      {3, 1.5, 0.05, 0, false},  // no pattern of that number
  };
  for (const Case& c : cases) {
    const double f = drain_factor_f(c.pattern, c.spacing, c.diameter);
    EXPECT_NEAR(f, c.f, 1e-12) << c.pattern << " " << c.spacing << " " << c.diameter;
    EXPECT_EQ(consolidates_radially(f), c.radial) << c.pattern << " " << c.diameter;
  }
}

// The first drain value the drain formulas cannot use, in the drain table's
// column order: d and dw must be above 0 and give a radial F, Ch = alpha Cv
// needs alpha above 0, and the well resistance kc/kw may be 0 (none) but
// not below it. Sound drains of either pattern pass.
TEST(DrainFault, TheFirstValueTheFormulasCannotUse) {
  struct Case {
    int pattern;
    double spacing, diameter, alpha, kc_kw;
    DrainFault fault;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {1, 1.5, 0.05, 1, 0, DrainFault::kNone},
      {2, 1.5, 0.05, 2, 0.0001, DrainFault::kNone},
      {1, 1.5, 0.05, 1e-9, 0, DrainFault::kNone},
      {1, 0, 0.05, 1, 0, DrainFault::kSpacing},
      {1, -1.5, 0.05, 1, 0, DrainFault::kSpacing},
      {1, inf, 0.05, 1, 0, DrainFault::kSpacing},
      {1, 1.5, 0, 1, 0, DrainFault::kDiameter},
      {1, 1.5, nan, 1, 0, DrainFault::kDiameter},
      {1, 1.5, 50, 1, 0, DrainFault::kDiameterWide},  // 50 mm typed as m
      {1, 1.5, 0.05, 0, 0, DrainFault::kAlpha},
      {2, 1.5, 0.05, -1, 0, DrainFault::kAlpha},
      {2, 1.5, 0.05, nan, 0, DrainFault::kAlpha},
      {1, 1.5, 0.05, 1, -0.0001, DrainFault::kKcKw},
      {1, 1.5, 0.05, 1, inf, DrainFault::kKcKw},
      {1, 0, 0.05, 0, -1, DrainFault::kSpacing},  // the first of several
      {1, 1.5, 0.05, 0, -1, DrainFault::kAlpha},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(drain_fault(c.pattern, c.spacing, c.diameter, c.alpha, c.kc_kw), c.fault)
        << c.pattern << " " << c.spacing << " " << c.diameter << " " << c.alpha << " " << c.kc_kw;
  }
}

}  // namespace
}  // namespace common
