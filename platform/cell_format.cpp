#include "platform/cell_format.h"

#include <cctype>
#include <optional>

#include "common/format.h"
#include "common/item_reader.h"
#include "common/number_text.h"

namespace platform {

namespace {

constexpr std::string_view kDateFormat = "yyyy/mm/dd";

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The text without the blanks, tabs and line feeds that number reading skips.
std::string WithoutBlanks(std::string_view text) {
  std::string kept;
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n') kept += c;
  return kept;
}

bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Skips a run of digits from i; returns how many there were.
std::size_t SkipDigits(std::string_view text, std::size_t& i) {
  const std::size_t start = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i - start;
}

// Optional sign, digits with at most one ".", at least one digit, optional
// exponent; nothing else.
bool IsWholeNumber(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = SkipDigits(text, i);
  if (i < text.size() && text[i] == '.') {
    ++i;
    digits += SkipDigits(text, i);
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (SkipDigits(text, i) == 0) return false;
  }
  return i == text.size();
}

bool IsLeapYear(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

// year/month/day with "/" or "-" between, a four-digit year and a valid
// calendar day, shown as yyyy/mm/dd.
std::optional<std::string> DateText(std::string_view text) {
  int parts[3] = {0, 0, 0};
  std::size_t i = 0;
  for (int p = 0; p < 3; ++p) {
    if (p > 0) {
      if (i >= text.size() || (text[i] != '/' && text[i] != '-')) return std::nullopt;
      ++i;
    }
    const std::size_t start = i;
    const std::size_t n = SkipDigits(text, i);
    if (n == 0 || n > (p == 0 ? 4 : 2)) return std::nullopt;
    for (std::size_t k = start; k < i; ++k) parts[p] = parts[p] * 10 + (text[k] - '0');
  }
  if (i != text.size() || parts[0] < 1000) return std::nullopt;
  if (parts[1] < 1 || parts[1] > 12) return std::nullopt;
  if (parts[2] < 1 || parts[2] > DaysInMonth(parts[0], parts[1])) return std::nullopt;
  return common::Format("%04d/%02d/%02d", parts[0], parts[1], parts[2]);
}

}  // namespace

std::string CellDisplayText(std::string_view stored, std::string_view format) {
  if (format.empty()) return std::string(stored);
  const std::string_view text = Trim(stored);
  if (format == kDateFormat) {
    if (std::optional<std::string> date = DateText(text)) return *date;
    return std::string(stored);
  }
  if (!IsWholeNumber(WithoutBlanks(text))) return std::string(stored);
  double value = common::ReadLeadingNumber(text);
  // A mask without decimals belongs to a whole-number column, which stores
  // the nearest integer with halves to even: show that, not 11 for 10.5.
  if (format.find('.') == std::string_view::npos) value = common::RoundHalfEven(value) + 0.0;
  return common::FormatMask(value, format);
}

}  // namespace platform
