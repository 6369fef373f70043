/*
 * Parses one condition line against a scanf-like format. scan_fixed walks the format and the line
 * together: "%d" and "%ld" go through scan_whole, "%lf" through scan_real, whitespace in the
 * format skips any run of whitespace, and any other character must match. Scanning stops at the
 * first item or literal that fails, and converted counts the items read before it. Item i lands in
 * whole[i] or real[i] according to its directive, so in "%d,%lf" the real is real[1].
 */
#include "setleng/input/condition_scan.h"

#include <locale.h>
#include <stdlib.h>

#include <limits>
#include <string>

namespace setleng {
namespace {

bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

locale_t c_locale() {
  // Made once and reused, so strtod_l always reads "." as the decimal point whatever the process
  // locale.
  static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return c;
}

// Reads an integer at pos; false when there is no digit.
bool scan_whole(std::string_view s, std::size_t& pos, std::int64_t& out) {
  std::size_t i = pos;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  if (i >= s.size() || !is_digit(s[i])) return false;
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  // Accumulate negatively so that the most negative value fits.
  std::int64_t value = 0;
  bool saturated = false;
  for (; i < s.size() && is_digit(s[i]); ++i) {
    int digit = s[i] - '0';
    if (saturated) continue;
    // This test is true exactly when value * 10 - digit would fall below kMin. After that, the
    // remaining digits are still consumed so pos ends past the whole number.
    if (value < (kMin + digit) / 10) {
      saturated = true;
      continue;
    }
    value = value * 10 - digit;
  }
  if (saturated) {
    out = negative ? kMin : kMax;
  } else if (negative) {
    out = value;
  } else {
    // "9223372036854775808" accumulates exactly to kMin, which cannot be negated, so it is clamped
    // to kMax like any other overflow.
    out = value == kMin ? kMax : -value;
  }
  pos = i;
  return true;
}

// Reads a decimal real at pos; false when the mantissa has no digit. An
// exponent counts only when digits follow its letter.
bool scan_real(std::string_view s, std::size_t& pos, double& out) {
  std::size_t i = pos;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  for (; i < s.size() && is_digit(s[i]); ++i) ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    for (; i < s.size() && is_digit(s[i]); ++i) ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    // "1.5e" leaves the "e" unread and gives 1.5; "1e+5" takes the whole exponent.
    if (j < s.size() && is_digit(s[j])) {
      while (j < s.size() && is_digit(s[j])) ++j;
      i = j;
    }
  }
  // Only the span checked above is passed to strtod_l, so forms it would otherwise accept, such as
  // "0x1", are read only up to where the check stopped ("0").
  std::string text(s.substr(pos, i - pos));
  // A value too large for a double comes back as an infinity, as strtod does on overflow; the
  // caller refuses it.
  out = strtod_l(text.c_str(), nullptr, c_locale());
  pos = i;
  return true;
}

}  // namespace

ScannedLine scan_fixed(std::string_view line, std::string_view format) {
  ScannedLine result;
  std::size_t pos = 0;
  std::size_t f = 0;
  while (f < format.size()) {
    char c = format[f];
    if (c == '%') {
      bool is_real = format.substr(f, 3) == "%lf";
      bool is_long = format.substr(f, 3) == "%ld";
      f += (is_real || is_long) ? 3 : 2;
      // Once kMaxItems items are held, the next directive ends the scan.
      if (result.converted >= ScannedLine::kMaxItems) break;
      while (pos < line.size() && is_space(line[pos])) ++pos;
      bool ok = is_real ? scan_real(line, pos, result.real[result.converted])
                        : scan_whole(line, pos, result.whole[result.converted]);
      if (!ok) break;
      ++result.converted;
    } else if (is_space(c)) {
      ++f;
      while (pos < line.size() && is_space(line[pos])) ++pos;
    } else {
      ++f;
      // A literal that does not match ends the scan: "3;4" against "%d,%d" converts one item.
      if (pos >= line.size() || line[pos] != c) break;
      ++pos;
    }
  }
  return result;
}

}  // namespace setleng
