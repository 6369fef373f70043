#pragma once
// What a chart paint comes to, and the checks that stop a paint part-way.
// A paint that meets an arithmetic fault (a division by zero, a coordinate
// beyond what the window system can draw, a reading outside a station's
// arrays, a counter running over) stops where it is; what is drawn stays and
// the box shows its error message once the paint has returned.
#include <cstddef>
#include <string>
#include <vector>

namespace brelpred::charts {

struct PaintOutcome {
  bool ok = true;
  std::string message;  // the error message to show when not ok
};

// Thrown inside a paint; the paint function turns it into its outcome.
struct PaintFault {};

// A coordinate in twips, refused when it is not finite or lies beyond the
// 32-bit range.
double Twips(double value);

// a / b, refused when b is 0 or the quotient is not finite.
double Quotient(double a, double b);

// Element i of v, refused when v has no such element.
template <typename T>
const T& At(const std::vector<T>& v, long long i) {
  if (i < 0 || static_cast<std::size_t>(i) >= v.size()) throw PaintFault{};
  return v[static_cast<std::size_t>(i)];
}

}  // namespace brelpred::charts
