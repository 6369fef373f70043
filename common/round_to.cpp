#include "common/round_to.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace common {
namespace {

// eps = 10^(e - 15) with e = log10(q) truncated towards zero: about one part
// in 1e15 of q, written as 1 / 10^(15 - e).
double epsilon_by_log(double q) {
  const double e = std::trunc(std::log10(q));
  return 1.0 / std::pow(10.0, 15.0 - e);
}

// floor(x) for 0 <= x < 2^63: the conversion to an integer cuts toward zero,
// which for such x is the floor, and the integer converts back exactly.
// Without SSE4.1 std::floor is a library call, and the engine rounds nearly
// every intermediate result.
double floor_of_positive(double x) {
  return static_cast<double>(static_cast<std::int64_t>(x));
}

// The same epsilon from tables, since log10 and pow would dominate the
// cost. q in (0, 2^53) has e in -323 .. 15. The tables hold the very values
// the formula gives for each e, and the powers of ten that bound q; only
// where q lies within one part in 1e12 of a power of ten, where the rounding
// of log10 may decide e, the formula itself is used.
class EpsilonTable {
 public:
  EpsilonTable() {
    for (int k = kLowest; k <= kHighest; ++k) {
      power_[k - kLowest] = std::pow(10.0, static_cast<double>(k));
      epsilon_[k - kLowest] = 1.0 / std::pow(10.0, 15.0 - static_cast<double>(k));
    }
    // The decade of 2^b, floor(log10 2^b), for every normal binary
    // exponent b, settled against the powers of ten.
    for (int b = kLowestBinary; b <= kHighestBinary; ++b) {
      const double two_b = std::ldexp(1.0, b);
      int k = static_cast<int>(std::floor(b * 0.30102999566398120));
      while (two_b >= power(k + 1)) ++k;
      while (two_b < power(k)) --k;
      decade_of_binary_[b - kLowestBinary] = k;
    }
  }

  double epsilon(double q) const {
    // Subnormal and nearly subnormal q: the powers of ten there are inexact.
    if (q < 1e-290) return epsilon_by_log(q);
    // floor(log10 q): q lies in [2^b, 2^(b+1)), less than one decade, so the
    // decade of 2^b or the next one. b comes from the bits of q.
    std::uint64_t bits;
    std::memcpy(&bits, &q, sizeof bits);
    const int b = static_cast<int>((bits >> 52) & 0x7FF) - 1023;
    int k = decade_of_binary_[b - kLowestBinary];
    if (q >= power(k + 1)) ++k;
    if (near(q, power(k)) || near(q, power(k + 1))) return epsilon_by_log(q);
    // log10 q lies strictly between k and k + 1: truncated towards zero that
    // is k for q >= 1 and k + 1 below.
    const int e = q >= 1 ? k : k + 1;
    return epsilon_[e - kLowest];
  }

 private:
  static constexpr int kLowest = -330;
  static constexpr int kHighest = 17;
  static constexpr int kLowestBinary = -1022;  // normal doubles; q >= 1e-290 is normal
  static constexpr int kHighestBinary = 53;    // q < 2^53

  double power(int k) const { return power_[k - kLowest]; }
  static bool near(double q, double p) { return std::fabs(q - p) <= p * 1e-12; }

  std::array<double, kHighest - kLowest + 1> power_{};
  std::array<double, kHighest - kLowest + 1> epsilon_{};
  std::array<int, kHighestBinary - kLowestBinary + 1> decade_of_binary_{};
};

}  // namespace

double round_to(double value, double unit) {
  if (!std::isfinite(value) || !std::isfinite(unit) || unit == 0) return value;
  double q = value / unit;
  const double sign = q < 0 ? -1.0 : 1.0;
  q = std::fabs(q);
  if (q >= 9007199254740992.0) return value;  // 2^53: no fraction left

  // q < 2^53 and eps <= 1, so every floor below has an argument under 2^63.
  static const EpsilonTable table;
  const double eps = q > 0 ? table.epsilon(q) : 0;
  const double r = floor_of_positive(q + eps);
  const double f = q - r;
  double result;
  if (f > 0.4999 && f < 0.5001) {
    // Parity of the whole number r (below 2^53 + 1, exact as an integer).
    result = static_cast<std::int64_t>(r) % 2 == 0 ? r : r + 1;
  } else {
    result = floor_of_positive(q + 0.5 + eps);
  }
  return sign * result * unit;
}

}  // namespace common
