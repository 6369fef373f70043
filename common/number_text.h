#pragma once
// Reading numbers from what the user typed, as both window programs do.
#include <cstdint>
#include <optional>
#include <string_view>

namespace common {

// Skips blanks and takes the leading number (optional sign, digits with at
// most one ".", optional exponent) up to the first other character; a text
// without a leading number reads as 0. The locale plays no part.
double ReadLeadingNumber(std::string_view text);

// Rounds to the nearest whole number, halves to the even neighbour; nothing
// when the result does not fit the field.
std::optional<std::int16_t> ToInt16(double value);
std::optional<std::int32_t> ToInt32(double value);

}  // namespace common
