#include "setleng/settlement/curve_lookup.h"

#include <algorithm>
#include <cmath>

namespace setleng {
namespace {

// Position of p between p0 and p1 in log10 of the pressure, 0 at p0 and 1 at
// p1. The ends are exact so that a point of the curve gives its own value.
// A non-positive p0 lies at minus infinity on the log axis; every pressure
// above it is then at the far end (the limit of the fraction), a figure the
// run never gives (reads_below_log_scale).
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
// Inline, as the settlement of every profile point reads it.
inline curve_reading_t read_at(const soil_curve_t& curve, double pressure) {
  const int n = std::min(curve.count, kMaxCurvePoints);
  curve_reading_t read;
  for (int k = 0; k + 1 < n; ++k) {
    if (curve.p[k] <= pressure && pressure <= curve.p[k + 1]) return {k, true};
    if (pressure < curve.p[k]) return {k, false};
    read.point = k + 1;
  }
  return read;
}

// The value at pressure, with `between` interpolating between the two
// points the lookup reads.
template <typename Between>
double walk(const soil_curve_t& curve, double pressure, Between between) {
  const curve_reading_t read = read_at(curve, pressure);
  const int k = read.point;
  if (!read.between) return curve.value[k];
  return between(curve.value[k], curve.value[k + 1],
                 log_fraction(curve.p[k], curve.p[k + 1], pressure));
}

}  // namespace

curve_reading_t curve_reading(const soil_curve_t& curve, double pressure) {
  return read_at(curve, pressure);
}

bool reads_below_log_scale(const soil_curve_t& curve, double pressure,
                           const curve_reading_t& read) {
  if (!read.between) return false;
  const double p0 = curve.p[read.point];
  return p0 <= 0 && p0 < pressure && pressure < curve.p[read.point + 1];
}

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
