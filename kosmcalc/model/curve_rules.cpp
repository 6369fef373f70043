/*
 * Checks the cells of a curve against the curve rules and turns the first fault found into the
 * message that is shown.
 */
#include "kosmcalc/model/curve_rules.h"

namespace kosmcalc::model {

std::string CurveFaultReason(CurveFault fault, std::string_view blank,
                             std::string_view value_below_zero) {
  // The blank and value-below-zero texts come from the caller. kNone, or any value not listed,
  // gives an empty string.
  switch (fault) {
    case CurveFault::kBlank:
      return std::string(blank);
    case CurveFault::kPressureBelowZero:
      return kCurvePressureBelowZeroMessage;
    case CurveFault::kPressureNotAboveZero:
      return kCurvePressureNotAboveZeroMessage;
    case CurveFault::kPressureNotRising:
      return kCurvePressureOrderMessage;
    case CurveFault::kValueBelowZero:
      return std::string(value_below_zero);
    case CurveFault::kERises:
      return kCurveERisesMessage;
    case CurveFault::kNone:
      break;
  }
  return {};
}

CurvePointFault FirstCurveFault(const std::vector<CurvePointCells>& points, bool void_ratios) {
  // A curve of two or more points is read on a log scale, so each of its pressures must be above
  // 0.
  const bool log_scale = points.size() >= 2;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const CurvePointCells& cells = points[i];
    const int point = static_cast<int>(i);
    auto at = [point](CurveFault fault, std::size_t column) {
      return CurvePointFault{fault, point, static_cast<int>(column)};
    };
    for (std::size_t c = 0; c < cells.size(); ++c)
      if (!cells[c]) return at(CurveFault::kBlank, c);
    // A point without cells has nothing to check. It also skips the ordering test of the point
    // that follows it.
    if (cells.empty()) continue;
    const double p = *cells[0];
    // This test runs first, so a pressure of -1 in a two-point curve reports
    // kPressureNotAboveZero, not kPressureBelowZero.
    if (log_scale && !(p > 0)) return at(CurveFault::kPressureNotAboveZero, 0);
    if (p < 0) return at(CurveFault::kPressureBelowZero, 0);
    for (std::size_t c = 1; c < cells.size(); ++c)
      if (*cells[c] < 0) return at(CurveFault::kValueBelowZero, c);
    if (i == 0 || points[i - 1].empty()) continue;
    const CurvePointCells& before = points[i - 1];
    // Equal pressures fail as well: 10 after 10 is refused.
    if (!(p > *before[0])) return at(CurveFault::kPressureNotRising, 0);
    if (!void_ratios) continue;
    // Columns are compared only as far as the shorter of the two points.
    for (std::size_t c = 1; c < cells.size() && c < before.size(); ++c)
      if (*cells[c] > *before[c]) return at(CurveFault::kERises, c);
  }
  return {};
}

}  // namespace kosmcalc::model
