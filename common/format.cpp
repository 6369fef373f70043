/*
 * Formats numbers with "." as the decimal point whatever locale the process runs in. Format runs
 * vsnprintf while this thread is switched to a C locale made once and kept; AppendFixed and
 * AppendWhole use to_chars, which takes no locale, and add the left padding themselves. FormatMask
 * and GeneralNumberText both start from ToDecimal15, which reduces a double to at most 15
 * significant digits and a power of ten, and build their text from those digits by string work, so
 * their rounding is decimal rather than binary.
 */
#include "common/format.h"

#include <locale.h>

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace common {
namespace {

locale_t CLocale() {
  // Made on the first call and kept for the life of the process; every CLocaleScope on every
  // thread switches to this one object.
  static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return c;
}

// Switches this thread to the C locale for the lifetime of the object.
class CLocaleScope {
 public:
  // uselocale returns the locale in force before, so the destructor puts back exactly that,
  // whether it was the global locale or a thread's own.
  CLocaleScope() : previous_(uselocale(CLocale())) {}
  ~CLocaleScope() { uselocale(previous_); }
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

 private:
  locale_t previous_;
};

// A 256-byte stack buffer is tried first; vsnprintf returns the length the whole text needs, so a
// longer one is formatted again into a heap buffer of n + 1 bytes (300 characters give 301). The
// first pass works on a copy because a va_list once consumed cannot be walked again.
std::string VFormat(const char* fmt, va_list args) {
  CLocaleScope scope;
  va_list copy;
  va_copy(copy, args);
  char small[256];
  int n = std::vsnprintf(small, sizeof small, fmt, copy);
  va_end(copy);
  // A negative count means vsnprintf could not format; the result is then empty.
  if (n < 0) return {};
  if (static_cast<std::size_t>(n) < sizeof small) return std::string(small, n);
  std::vector<char> big(static_cast<std::size_t>(n) + 1);
  std::vsnprintf(big.data(), big.size(), fmt, args);
  return std::string(big.data(), n);
}

// Decimal digits and exponent of |value| rounded to 15 significant digits:
// value = 0.d1d2...d15 * 10^exponent (digits without trailing zeros).
struct Decimal {
  std::string digits;  // empty for zero
  int exponent = 0;
  bool negative = false;
};

// Example: 2.0005 becomes "2.00050000000000e+00", the digits "200050000000000" lose their trailing
// zeros to "20005", and the exponent 0 + 1 = 1 gives 0.20005 × 10^1. Zero and values that are not
// finite come back with no digits.
Decimal ToDecimal15(double value) {
  Decimal d;
  // -0 is not counted negative, so it never prints as "-0".
  d.negative = std::signbit(value) && value != 0;
  if (value == 0 || !std::isfinite(value)) return d;
  std::string e = Format("%.14e", std::fabs(value));  // d.dddddddddddddde±XX
  std::size_t epos = e.find('e');
  std::string mantissa = e.substr(0, epos);
  int exp10 = std::atoi(e.c_str() + epos + 1);
  for (char c : mantissa) {
    if (c != '.') d.digits.push_back(c);
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  // exp10 is the power of the first digit in d.ddd form; one more places that digit just after the
  // point, as the 0.ddd form needs.
  d.exponent = exp10 + 1;
  return d;
}

}  // namespace

std::string Format(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string s = VFormat(fmt, args);
  va_end(args);
  return s;
}

void AppendFixed(std::string& text, double value, int width, int precision) {
  // to_chars in fixed notation with a precision is specified as printf's %.*f
  // in the C locale, exact to the last digit; only the padding is left.
  char digits[400];
  const auto [end, error] =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, precision);
  // to_chars fails only when the text does not fit the 400 bytes; Format then writes it, padding
  // included.
  if (error != std::errc()) {
    text += Format("%*.*f", width, precision, value);
    return;
  }
  const int length = static_cast<int>(end - digits);
  // Right-aligned as printf does: 3.14159 with width 8 and precision 3 is "3.142", five
  // characters, after three blanks; a width no wider than the text adds nothing.
  if (length < width) text.append(static_cast<std::size_t>(width - length), ' ');
  text.append(digits, static_cast<std::size_t>(end - digits));
}

std::string FixedText(double value, int width, int precision) {
  std::string text;
  AppendFixed(text, value, width, precision);
  return text;
}

void AppendWhole(std::string& text, long long value, int width) {
  char digits[24];
  // Twenty-four bytes hold any long long with its sign, so to_chars cannot run out of room here.
  // Example: -42 with width 5 gives "  -42".
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
  const int length = static_cast<int>(end - digits);
  if (length < width) text.append(static_cast<std::size_t>(width - length), ' ');
  text.append(digits, static_cast<std::size_t>(end - digits));
}

std::string WholeText(long long value, int width) {
  std::string text;
  AppendWhole(text, value, width);
  return text;
}

// Only counts are taken from the mask: the zeros before the point give the least number of integer
// digits, the length after it the decimals rounded to, and the place of the last "0" after it the
// decimals always kept. "#0.0#" gives 1, 2 and 1.
std::string FormatMask(double value, std::string_view mask) {
  std::size_t point = mask.find('.');
  std::string_view int_mask = mask.substr(0, point);
  std::string_view frac_mask =
      point == std::string_view::npos ? std::string_view() : mask.substr(point + 1);
  std::size_t min_int_digits = 0;
  for (char c : int_mask) min_int_digits += (c == '0');
  std::size_t decimals = frac_mask.size();
  std::size_t min_decimals = 0;
  for (std::size_t i = 0; i < frac_mask.size(); ++i) {
    if (frac_mask[i] == '0') min_decimals = i + 1;
  }

  // |value| in fixed point: integer digits and fraction digits.
  Decimal d = ToDecimal15(value);
  std::string int_str, frac_str;
  // Digits shorter than the exponent are padded with zeros: "15" with exponent 3 is 150 with no
  // fraction; with exponent -2 it is "0" and fraction "0015", that is 0.0015.
  if (d.exponent > 0) {
    std::string padded = d.digits;
    if (static_cast<int>(padded.size()) < d.exponent) padded.append(d.exponent - padded.size(), '0');
    int_str = padded.substr(0, d.exponent);
    frac_str = padded.substr(d.exponent);
  } else {
    int_str = "0";
    frac_str = std::string(-d.exponent, '0') + d.digits;
  }
  if (d.digits.empty()) frac_str.clear();

  // Round to the mask's decimals, halves away from zero.
  bool round_up = frac_str.size() > decimals && frac_str[decimals] >= '5';
  frac_str.resize(decimals, '0');
  std::string fixed = int_str + frac_str;
  // The carry turns trailing 9s into 0s; if every digit was 9, a 1 goes in front. 9.96 with "0.0"
  // gives "99", then "100", then "10.0".
  if (round_up) {
    int i = static_cast<int>(fixed.size()) - 1;
    while (i >= 0 && fixed[i] == '9') fixed[i--] = '0';
    if (i >= 0) {
      fixed[i]++;
    } else {
      fixed.insert(fixed.begin(), '1');
    }
  }
  int_str = fixed.substr(0, fixed.size() - decimals);
  frac_str = fixed.substr(fixed.size() - decimals);

  while (!int_str.empty() && int_str.front() == '0') int_str.erase(int_str.begin());
  while (int_str.size() < min_int_digits) int_str.insert(int_str.begin(), '0');
  while (frac_str.size() > min_decimals && frac_str.back() == '0') frac_str.pop_back();
  // A value that rounds to zero is shown without a minus: -0.0004 with "0.000" gives "0.000".
  bool is_zero = int_str.find_first_not_of('0') == std::string::npos &&
                 frac_str.find_first_not_of('0') == std::string::npos;
  std::string out;
  if (d.negative && !is_zero) out.push_back('-');
  out += int_str;
  if (!frac_str.empty()) out += "." + frac_str;
  // With a mask holding no "0", zero strips to nothing and is shown as "0".
  if (out.empty()) out = "0";
  return out;
}

// exp10 is the power of ten of the first digit; the exponent form is used below 1E-4 and from
// 1E+15. Examples: 123.45 has digits "12345" and exponent 3, giving " 123.45"; 0.001 has digits
// "1" and exponent -2, giving " 0.001"; 1500 has "15" and exponent 4, giving " 1500".
std::string GeneralNumberText(double value) {
  Decimal d = ToDecimal15(value);
  std::string sign = d.negative ? "-" : " ";
  // Zero and values that are not finite have no digits and all come out as " 0".
  if (d.digits.empty()) return " 0";
  int n = static_cast<int>(d.digits.size());
  int exp10 = d.exponent - 1;  // scientific exponent of the first digit
  std::string body;
  if (exp10 < -4 || exp10 >= 15) {
    // Exponent form: 1E-05, 1.5E+15.
    body = d.digits.substr(0, 1);
    if (n > 1) body += "." + d.digits.substr(1);
    // %02d writes at least two exponent digits, all three for an exponent such as 300.
    body += Format("E%c%02d", exp10 < 0 ? '-' : '+', std::abs(exp10));
  } else if (d.exponent <= 0) {
    body = "0." + std::string(-d.exponent, '0') + d.digits;
  } else if (d.exponent >= n) {
    body = d.digits + std::string(d.exponent - n, '0');
  } else {
    body = d.digits.substr(0, d.exponent) + "." + d.digits.substr(d.exponent);
  }
  return sign + body;
}

}  // namespace common
