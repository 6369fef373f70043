#pragma once
// Whole numbers the dialogs store in 16-bit fields.
#include <cstdint>
#include <limits>

#include "common/number_text.h"

namespace kosmcalc::dialogs {

// The nearest integer, halves to even; a value beyond the 16-bit range is held
// at its nearest end, so a mistyped number cannot end the program.
inline std::int16_t WholeNumber16(double value) {
  if (auto whole = common::ToInt16(value)) return *whole;
  return value < 0 ? std::numeric_limits<std::int16_t>::min()
                   : std::numeric_limits<std::int16_t>::max();
}

}  // namespace kosmcalc::dialogs
