#include "setleng/round_to.h"

#include <array>
#include <cmath>

namespace setleng {
namespace {

// eps = 10^(e - 15) with e = log10(q) truncated towards zero: about one part
// in 1e15 of q, written as 1 / 10^(15 - e).
double epsilon_by_log(double q) {
  const double e = std::trunc(std::log10(q));
  return 1.0 / std::pow(10.0, 15.0 - e);
}

// The same epsilon from tables, since the engine rounds nearly every
// intermediate result and log10 and pow dominate the cost. q in (0, 2^53)
// has e in -323 .. 15. The tables hold the very values the formula gives for
// each e, and the powers of ten that bound q; only where q lies within one
// part in 1e12 of a power of ten, where the rounding of log10 may decide e,
// the formula itself is used.
class EpsilonTable {
 public:
  EpsilonTable() {
    for (int k = kLowest; k <= kHighest; ++k) {
      power_[k - kLowest] = std::pow(10.0, static_cast<double>(k));
      epsilon_[k - kLowest] = 1.0 / std::pow(10.0, 15.0 - static_cast<double>(k));
    }
  }

  double epsilon(double q) const {
    // Subnormal and nearly subnormal q: the powers of ten there are inexact.
    if (q < 1e-290) return epsilon_by_log(q);
    // floor(log10 q) from the binary exponent (off by at most one), then
    // settled against the powers of ten.
    int k = static_cast<int>(std::floor(std::ilogb(q) * 0.30102999566398120));
    while (q >= power(k + 1)) ++k;
    while (q < power(k)) --k;
    if (near(q, power(k)) || near(q, power(k + 1))) return epsilon_by_log(q);
    // log10 q lies strictly between k and k + 1: truncated towards zero that
    // is k for q >= 1 and k + 1 below.
    const int e = q >= 1 ? k : k + 1;
    return epsilon_[e - kLowest];
  }

 private:
  static constexpr int kLowest = -330;
  static constexpr int kHighest = 17;

  double power(int k) const { return power_[k - kLowest]; }
  static bool near(double q, double p) { return std::fabs(q - p) <= p * 1e-12; }

  std::array<double, kHighest - kLowest + 1> power_{};
  std::array<double, kHighest - kLowest + 1> epsilon_{};
};

}  // namespace

double round_to(double value, double unit) {
  if (!std::isfinite(value) || !std::isfinite(unit) || unit == 0) return value;
  double q = value / unit;
  const double sign = q < 0 ? -1.0 : 1.0;
  q = std::fabs(q);
  if (q >= 9007199254740992.0) return value;  // 2^53: no fraction left

  static const EpsilonTable table;
  const double eps = q > 0 ? table.epsilon(q) : 0;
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
