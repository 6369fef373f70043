#include "common/significant_digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace common {

double RoundSignificant(double value, int digits) {
  if (value == 0 || !std::isfinite(value)) return value;
  digits = std::clamp(digits, 1, 17);
  // Through the decimal text itself, so the result is the double nearest
  // to the rounded decimal (no scaling by a power of ten, which rounds
  // again); to_chars and from_chars ignore the locale.
  char text[40];
  const auto written =
      std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, digits - 1);
  if (written.ec != std::errc()) return value;
  double rounded = value;
  const auto read = std::from_chars(text, written.ptr, rounded);
  return read.ec == std::errc() ? rounded : value;
}

}  // namespace common
