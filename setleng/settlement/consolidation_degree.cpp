#include "setleng/settlement/consolidation_degree.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "setleng/geometry/round_to.h"

namespace setleng {
namespace {

constexpr double kHalfPi = 1.5707963267948966;
constexpr double kThirtyTwoOverPiSquared = 3.242277876554809;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

}  // namespace

double degree_of_consolidation(double tv) {
  if (!(tv > 0)) return 0;
  // The time curves evaluate this for every day, unit and stage, so the
  // series stops once its remaining terms can no longer change the sum. The
  // terms fall with m; after a term below a quarter of the last place of the
  // new sum (sum 2^-55 is at most that), every later one rounds away, and the
  // result equals that of all 21 terms bit for bit.
  double sum = 0;
  for (int m = 0; m <= 20; ++m) {
    const double big_m = (2 * m + 1) * kHalfPi;
    if (big_m * big_m * tv > 746) break;  // exp underflows to 0 from here on
    const double term = 2 / (big_m * big_m) * std::exp(-big_m * big_m * tv);
    sum += term;
    if (term < sum * 0x1p-55) break;
  }
  return 1 - sum;
}

double time_factor(double cv, double length, double t) {
  const double numerator = cv * t;
  if (numerator == 0) return 0;
  if (length == 0) return numerator > 0 ? kInfinity : -kInfinity;
  return numerator / (length * length);
}

int days_for_time_factor(double t_factor, double cv, double length) {
  if (!(cv > 0)) return 0;
  const double days = round_to(length * length * t_factor / cv, 1);
  if (!std::isfinite(days) || std::fabs(days) > std::numeric_limits<int>::max()) return 0;
  return static_cast<int>(days);
}

double settlement_at_degree(double u, double s) {
  return u * s;
}

double radial_time_factor(double ch, double de, double t) {
  const double numerator = ch * t;
  if (numerator == 0) return 0;
  if (de == 0) return numerator > 0 ? kInfinity : -kInfinity;
  return round_to(numerator / (de * de), 0.001);
}

double radial_degree(double th, double f, double l) {
  if (!(th > 0)) return 0;
  const double resistance = f + 0.8 * l;
  if (!(resistance > 0)) return 1;
  return 1 - std::exp(-8 * th / resistance);
}

drain_factors_t drain_factors(int pattern, double spacing, double diameter, double kc_kw,
                              double h) {
  drain_factors_t out;
  if (pattern == 0 || !(diameter > 0)) return out;
  out.f = common::drain_factor_f(pattern, spacing, diameter);
  const double ratio = h / diameter;
  out.l = round_to(kThirtyTwoOverPiSquared * kc_kw * (ratio * ratio), 0.001);
  return out;
}

// The elapsed days t - start are taken in 64 bits: the difference of two
// int days need not fit in an int.
double ramped_settlement(int t, double s, int start, int c) {
  if (t <= start) return 0;
  const std::int64_t tau = std::int64_t{t} - start;
  if (c > 0 && tau < c) return s * tau / c;
  return s;
}

double stage_time_factor(double cv, double length, double f, double e) {
  if (!common::consolidates_radially(f)) return time_factor(cv, length, e);
  return radial_time_factor(cv, length, e);
}

double stage_degree(double factor, double f, double l) {
  if (!common::consolidates_radially(f)) return degree_of_consolidation(factor);
  return radial_degree(factor, f, l);
}

double stage_degree_at(double cv, double length, double f, double l, double e) {
  return stage_degree(stage_time_factor(cv, length, f, e), f, l);
}

double stage_settlement_at(int t, int /*stage_index*/, double cv, double length, double s, double f,
                           double l, int start, int c) {
  return stage_settlement_with(t, s, f, l, start, c,
                               [&](double e) { return stage_degree_at(cv, length, f, l, e); });
}

}  // namespace setleng
