/*
 * Checks FirstCurveFault against a table of curve cases. Each case is a list of point rows, a
 * pressure followed by one or more values, plus a flag saying whether the values are void ratios.
 * The reported fault kind must always match the expected one. The point and column are compared
 * only when a fault is expected.
 */
#include "kosmcalc/model/curve_rules.h"

#include <gtest/gtest.h>

namespace kosmcalc::model {
namespace {

// An empty cell, used to put a blank into a point row.
constexpr std::optional<double> kBlank;

struct Case {
  const char* what;
  std::vector<CurvePointCells> points;
  // True when the values are e; false for Mv. Only e must not rise with pressure, as the "e
  // rising" and "Mv rising" cases show.
  bool void_ratios;
  CurvePointFault expected;
};

TEST(FirstCurveFault, Cases) {
  using F = CurveFault;
  const Case cases[] = {
      {"sound e-LogP", {{10, 2.0}, {100, 1.5}}, true, {}},
      {"no points", {}, true, {}},
      {"one point at P 0: a constant", {{0, 2.0}}, true, {}},
      {"one point below 0", {{-1, 2.0}}, true, {F::kPressureBelowZero, 0, 0}},
      {"P 0 before another point", {{0, 2.5}, {100, 1.5}}, true, {F::kPressureNotAboveZero, 0, 0}},
      {"P below 0 in two points", {{10, 2.5}, {-5, 1.5}}, false, {F::kPressureNotAboveZero, 1, 0}},
      {"pressures equal", {{10, 2.0}, {10, 1.5}}, true, {F::kPressureNotRising, 1, 0}},
      {"e rising", {{10, 1.5}, {100, 2.0}}, true, {F::kERises, 1, 1}},
      {"Mv rising is no fault", {{10, 0.01}, {100, 0.02}}, false, {}},
      {"value below 0", {{10, 1.0}, {100, -0.5}}, false, {F::kValueBelowZero, 1, 1}},
      {"a blank before the point's other faults", {{-1, kBlank}}, true, {F::kBlank, 0, 1}},
      // Five curves on one pressure: the fifth e rises.
      {"sand", {{10, 1, 1, 1, 1, 1}, {100, 1, 1, 1, 1, 1.1}}, true, {F::kERises, 1, 5}},
  };
  for (const Case& c : cases) {
    const CurvePointFault got = FirstCurveFault(c.points, c.void_ratios);
    EXPECT_EQ(got.fault, c.expected.fault) << c.what;
    // A default-built expected fault tests false, so for a sound curve only the fault kind is
    // compared.
    if (!c.expected) continue;
    EXPECT_EQ(got.point, c.expected.point) << c.what;
    EXPECT_EQ(got.column, c.expected.column) << c.what;
  }
}

}  // namespace
}  // namespace kosmcalc::model
