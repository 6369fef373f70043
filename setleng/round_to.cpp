#include "setleng/round_to.h"

#include <cmath>

namespace setleng {

double round_to(double value, double unit) {
  if (!std::isfinite(value) || !std::isfinite(unit) || unit == 0) return value;
  double q = value / unit;
  const double sign = q < 0 ? -1.0 : 1.0;
  q = std::fabs(q);
  if (q >= 9007199254740992.0) return value;  // 2^53: no fraction left

  double eps = 0;
  if (q > 0) {
    // e = log10(q) truncated towards zero; eps = 10^(e - 15).
    const double e = std::trunc(std::log10(q));
    eps = 1.0 / std::pow(10.0, 15.0 - e);
  }
  const double r = std::floor(q + eps);
  const double f = q - r;
  double result;
  if (f > 0.4999 && f < 0.5001) {
    // Parity on the floating value: no conversion to an integer type.
    result = std::fmod(r, 2.0) == 0 ? r : r + 1;
  } else {
    result = std::floor(q + 0.5 + eps);
  }
  return sign * result * unit;
}

}  // namespace setleng
