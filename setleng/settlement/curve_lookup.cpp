#include "setleng/settlement/curve_lookup.h"

#include <algorithm>
#include <cmath>

namespace setleng {
namespace {

// Position of p between p0 and p1 in log10 of the pressure, 0 at p0 and 1 at
// p1. The ends are exact so that a point of the curve gives its own value.
// A non-positive p0 lies at minus infinity on the log axis; every pressure
// above it is then at the far end (the limit of the fraction).
double log_fraction(double p0, double p1, double p) {
  if (p == p0) return 0;
  if (p == p1) return 1;
  if (p0 <= 0) return 1;
  return (std::log10(p) - std::log10(p0)) / (std::log10(p1) - std::log10(p0));
}

double log_log_between(double v0, double v1, double f) {
  if (f == 0) return v0;
  if (f == 1) return v1;
  if (v0 <= 0 || v1 <= 0) return 0;
  return std::pow(10.0, std::log10(v0) + (std::log10(v1) - std::log10(v0)) * f);
}

// The walk of the lookup: start with the first value; at each pair either
// interpolate and stop, stop below it, or take its upper value and go on.
template <typename Between>
double walk(const soil_curve_t& curve, double pressure, Between between) {
  const int n = std::min(curve.count, kMaxCurvePoints);
  double v = curve.value[0];
  for (int k = 0; k + 1 < n; ++k) {
    const double p0 = curve.p[k];
    const double p1 = curve.p[k + 1];
    if (p0 <= pressure && pressure <= p1) {
      return between(curve.value[k], curve.value[k + 1], log_fraction(p0, p1, pressure));
    }
    if (pressure < p0) return curve.value[k];
    v = curve.value[k + 1];
  }
  return v;
}

}  // namespace

double curve_value_semi_log(const soil_curve_t& curve, double pressure) {
  return walk(curve, pressure, [](double v0, double v1, double f) { return v0 + (v1 - v0) * f; });
}

double curve_value_log_log(const soil_curve_t& curve, double pressure) {
  return walk(curve, pressure, log_log_between);
}

const soil_curve_t& curve_number(const std::array<soil_curve_t, kMaxCurves>& table, int number) {
  static const soil_curve_t empty{};
  if (number < 0 || number >= kMaxCurves) return empty;
  return table[number];
}

}  // namespace setleng
