/*
 * Computes a drain pattern's influence diameter and drain factor F, each rounded to 0.001 with
 * round_to, and checks a drained layer's values in the drain table's order. drain_fault reaches F
 * through drain_factor_f.
 */
#include "common/drain_factor.h"

#include <cmath>

#include "common/round_to.h"

namespace common {

double drain_influence_diameter(int pattern, double spacing, double otherwise) {
  if (pattern == 1) return round_to(1.05 * spacing, 0.001);
  if (pattern == 2) return round_to(1.128 * spacing, 0.001);
  return otherwise;
}

double drain_factor_f(int pattern, double spacing, double diameter) {
  if (pattern == 0 || !(diameter > 0)) return 0;
  // Passing 0 as otherwise makes any pattern other than 1 or 2 give de = 0, and so n = 0 and F =
  // 0.
  const double de = drain_influence_diameter(pattern, spacing, 0);
  const double n = round_to(de / diameter, 0.001);
  // The negated test also returns 0 when n is NaN.
  if (!(n > 1)) return 0;
  const double n2 = n * n;
  // With n = 10: 100 / 99 × ln 10 = 2.32584, minus 299 / 400 = 0.7475, gives 1.57834, which rounds
  // to F = 1.578.
  return round_to(n2 / (n2 - 1) * std::log(n) - (3 * n2 - 1) / (4 * n2), 0.001);
}

DrainFault drain_fault(int pattern, double spacing, double diameter, double alpha, double kc_kw) {
  if (!(spacing > 0 && std::isfinite(spacing))) return DrainFault::kSpacing;
  if (!(diameter > 0 && std::isfinite(diameter))) return DrainFault::kDiameter;
  if (!consolidates_radially(drain_factor_f(pattern, spacing, diameter)))
    return DrainFault::kDiameterWide;
  if (!(alpha > 0 && std::isfinite(alpha))) return DrainFault::kAlpha;
  if (!(kc_kw >= 0 && std::isfinite(kc_kw))) return DrainFault::kKcKw;
  return DrainFault::kNone;
}

}  // namespace common
