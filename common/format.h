#pragma once
// Locale-independent number formatting. A Qt program sets the C library's
// locale from the environment, where the decimal separator may be ","; every
// number the programs write or show uses ".".
#include <string>
#include <string_view>

namespace common {

// printf-style formatting ("%4d", "%8.3lf", "%02d", "%s") in the C locale,
// into a string of any length.
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// The two conversions the reports write by the thousand, without parsing a
// format: the very bytes of Format("%<width>.<precision>lf", value) (precision
// 0 .. 17) and of Format("%<width>d", value), appended to text or returned.
void AppendFixed(std::string& text, double value, int width, int precision);
std::string FixedText(double value, int width, int precision);
void AppendWhole(std::string& text, long long value, int width);
std::string WholeText(long long value, int width);

// Formats with a mask: "0" a digit always written, "#" a digit written only
// when significant, "." the decimal point ("0.000", "#0.000", "0.0", "0").
// Rounds to the mask's decimals with halves away from zero, taking the value
// as its 15-significant-digit decimal form (so 2.0005 gives "2.001").
std::string FormatMask(double value, std::string_view mask);

// The general number text: shortest decimal form with at most 15 significant
// digits, a blank in place of the sign of a value that is not negative
// (1 -> " 1", 0.001 -> " 0.001", -2.5 -> "-2.5", 1e-05 -> " 1E-05").
std::string GeneralNumberText(double value);

}  // namespace common
