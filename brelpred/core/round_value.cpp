/*
 * Rounds to a multiple of unit and returns nothing whenever a step leaves the finite doubles.
 */
#include "brelpred/core/round_value.h"

#include <cmath>

namespace brelpred {

std::optional<double> RoundValue(double x, double unit) {
  if (unit == 0) return std::nullopt;
  double q = x / unit;
  // A tiny unit can overflow the quotient.
  if (!std::isfinite(q)) return std::nullopt;
  double sign = q >= 0 ? 1.0 : -1.0;
  double r = std::floor(std::fabs(q) + 0.501);
  double result = r * sign * unit;
  if (!std::isfinite(result)) return std::nullopt;
  return result;
}

}  // namespace brelpred
