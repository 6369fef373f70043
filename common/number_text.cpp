/*
 * Turns typed text into numbers without regard to locale. ReadLeadingNumber finds the longest
 * leading number by hand and leaves its conversion to ParseDecimal; ToInt16 and ToInt32 round with
 * RoundHalfEven and then check the range.
 */
#include "common/number_text.h"

#include <cmath>
#include <string>

#include "common/item_reader.h"

namespace common {

double ReadLeadingNumber(std::string_view typed) {
  // Blanks, tabs and line feeds count for nothing wherever they stand, so
  // "1 000" reads 1000 and "- 5" reads -5.
  std::string text;
  text.reserve(typed.size());
  for (char c : typed)
    if (c != ' ' && c != '\t' && c != '\n') text += c;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  bool point = false;
  // A second point ends the number, so "1.2.3" reads 1.2.
  while (i < text.size()) {
    char c = text[i];
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    ++i;
  }
  // A sign or a point without any digit ("-", ".") reads 0.
  if (digits == 0) return 0.0;
  std::size_t end = i;
  // The exponent is taken only with at least one digit: "2e" and "2e+" read 2, "2e3" reads 2000.
  // Unlike ParseDecimal, D does not mark an exponent here.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    std::size_t k = j;
    while (k < text.size() && text[k] >= '0' && text[k] <= '9') ++k;
    if (k > j) end = k;
  }
  auto value = ParseDecimal(std::string_view(text).substr(0, end));
  // ParseDecimal gives nothing for a value out of range, so "1e400" reads 0.
  return value.value_or(0.0);
}

std::optional<std::int16_t> ToInt16(double value) {
  double r = RoundHalfEven(value);
  // Both comparisons fail for NaN, so NaN, like infinity, gives nothing.
  if (!(r >= -32768.0 && r <= 32767.0)) return std::nullopt;
  return static_cast<std::int16_t>(r);
}

std::optional<std::int32_t> ToInt32(double value) {
  double r = RoundHalfEven(value);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) return std::nullopt;
  return static_cast<std::int32_t>(r);
}

}  // namespace common
