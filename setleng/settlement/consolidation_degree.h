#pragma once
// The consolidation arithmetic of the settlement-time behaviour: the degree
// of vertical (Terzaghi) and radial (drain) consolidation, the drain factors
// and the construction-period correction. Cv and Ch in m2/day, lengths in m,
// times in days, settlements in m. Pure functions without state.
#include <cmath>
#include <cstdint>

#include "common/drain_factor.h"
#include "setleng/input/input_model.h"

namespace setleng {

// Average degree of vertical consolidation (0..1):
//   U = 1 - sum over m = 0..20 of 2/M^2 exp(-M^2 Tv), M = (2m + 1) pi / 2.
// Tv <= 0 gives 0, the exact value where the truncated series would leave
// about 0.01.
double degree_of_consolidation(double tv);

// Tv = Cv t / length^2; 0 when Cv t is 0 (no time or no Cv), infinite when
// the length is 0 and Cv t is not.
double time_factor(double cv, double length, double t);

// Days in which the time factor T is reached: round_to(length^2 T / Cv, 1) as
// an integer. A degree that is never reached (Cv <= 0, T infinite, or a day
// count beyond the int range) gives 0, as the time reports write it.
int days_for_time_factor(double t_factor, double cv, double length);

// U S.
double settlement_at_degree(double u, double s);

// Th = round_to(Ch t / de^2, 0.001); 0 when Ch t is 0, infinite when de is 0
// and Ch t is not.
double radial_time_factor(double ch, double de, double t);

// Degree of radial consolidation towards a drain with well resistance:
//   Uh = 1 - exp(-8 Th / (F + 0.8 L)).
// Th <= 0 gives 0; F + 0.8 L <= 0 (no resistance at all) gives 1 for Th > 0.
double radial_degree(double th, double f, double l);

// Drain factors. Pattern 0 none (F = L = 0), 1 triangular (de = 1.05 d),
// 2 square (de = 1.128 d), each rounded to 0.001 m; n = round_to(de / dw,
// 0.001);
//   F = n^2 / (n^2 - 1) ln n - (3 n^2 - 1) / (4 n^2)   (rounded to 0.001)
//   L = 32 / pi^2 (kc/kw) (H / dw)^2                   (rounded to 0.001)
// with H the unit's equivalent thickness: F is common::drain_factor_f. n <= 1
// (a drain as wide as its zone) gives F = 0, the limit at n = 1; a drain
// diameter <= 0 gives no usable drain geometry: F = L = 0. With F = 0 the
// unit would consolidate vertically (common::consolidates_radially), which
// a drained unit never may: the time part refuses it.
struct drain_factors_t {
  double f = 0;
  double l = 0;
};
drain_factors_t drain_factors(int pattern, double spacing, double diameter, double kc_kw, double h);

// Influence diameter de of a drain pattern (m): 1.05 d or 1.128 d rounded to
// 0.001; the given length for any other pattern.
using common::drain_influence_diameter;

// Settlement of an immediately settling sublayer at day t of a stage that
// starts on day start and is built over c days: 0 until start, then S tau / c
// during construction (tau = t - start), S afterwards.
double ramped_settlement(int t, double s, int start, int c);

// Settlement at day t that one stage causes in one unit, S being the unit's
// increment of that stage, cv and length the unit's cv and drain_length of
// that stage, F and L its drain factors: radial consolidation only where F
// says so (common::consolidates_radially), vertical otherwise. Construction
// over c days: during it the degree is taken at tau / 2 and scaled by
// tau / c; after it at tau - c div 2. c <= 0 loads at once.
double stage_settlement_at(int t, int stage_index, double cv, double length, double s, double f,
                           double l, int start, int c);

// The time factor stage_settlement_at takes the degree from at the elapsed
// time e: radial (radial_time_factor) when common::consolidates_radially(F),
// vertical (time_factor) otherwise; and the degree it gives.
double stage_time_factor(double cv, double length, double f, double e);
double stage_degree(double factor, double f, double l);
// The two in one: the degree stage_settlement_at takes at elapsed time e.
double stage_degree_at(double cv, double length, double f, double l, double e);

// stage_settlement_at with the degree at the elapsed time e taken from
// degree(e), which must give stage_degree_at(.., e): for callers that keep
// the degrees they have worked out.
template <class Degree>
double stage_settlement_with(int t, double s, double f, double l, int start, int c,
                             Degree&& degree) {
  if (t <= start) return 0;
  // A stage that adds nothing to the unit: the degree is finite and not
  // negative whenever F + 0.8 L is finite, so the product is that zero
  // itself, its sign included, and the degree need not be worked out.
  if (s == 0 && std::isfinite(f + 0.8 * l)) return s;
  // The elapsed days t - start are taken in 64 bits: the difference of two
  // int days need not fit in an int.
  const std::int64_t tau = std::int64_t{t} - start;
  if (c > 0 && tau < c) return degree(tau / 2.0) * tau / c * s;
  if (c > 0) return degree(static_cast<double>(tau - c / 2)) * s;
  return degree(static_cast<double>(tau)) * s;
}

}  // namespace setleng
