#pragma once
// Reading numbers from what the user typed, as both window programs do.
#include <cstdint>
#include <optional>
#include <string_view>

namespace common {

// Skips blanks, tabs and line feeds wherever they stand, then takes the
// leading number (optional sign, digits with at most one ".", optional
// exponent) up to the first other character: "1 000" reads 1000, "- 5"
// reads -5, "1,5" reads 1. A text without a leading number reads as 0. The
// locale plays no part.
double ReadLeadingNumber(std::string_view text);

// Rounds to the nearest whole number, halves to the even neighbour; nothing
// when the result does not fit the field.
std::optional<std::int16_t> ToInt16(double value);
std::optional<std::int32_t> ToInt32(double value);

}  // namespace common
