/*
 * Parses and prints the observation table's dates. Typed text is narrowed to ASCII and trimmed of
 * blanks, then read as year, separator, month, the same separator and day. MakeDate then decides
 * whether that day exists. GridDateText prints a date back through SplitDate in zero-padded form.
 */
#include "brelpred/window/grid_date.h"

#include <cctype>

#include "common/format.h"
#include "common/typed_number.h"

namespace brelpred::window {
namespace {

// Reads 1..max_digits digits at pos; nothing when there are none or more.
std::optional<int> ReadField(std::string_view text, std::size_t& pos, std::size_t max_digits) {
  std::size_t start = pos;
  int value = 0;
  while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
    value = value * 10 + (text[pos] - '0');
    ++pos;
  }
  std::size_t n = pos - start;
  // Running past max_digits still consumes the digits, so "20201/1/1" fails here instead of
  // splitting the year.
  if (n == 0 || n > max_digits) return std::nullopt;
  return value;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

std::string NarrowDateText(std::string_view typed) {
  constexpr std::string_view kWideSlash = "\xEF\xBC\x8F";  // ／
  std::string text = common::NarrowTypedText(typed);
  // The search resumes at the replaced position, because the one-byte "/" is shorter than the
  // three-byte form it replaces.
  for (auto at = text.find(kWideSlash); at != std::string::npos; at = text.find(kWideSlash, at))
    text.replace(at, kWideSlash.size(), "/");
  return text;
}

std::optional<Date> ParseGridDate(std::string_view typed) {
  const std::string narrowed = NarrowDateText(typed);
  std::string_view text = Trimmed(narrowed);
  std::size_t pos = 0;
  auto year = ReadField(text, pos, 4);
  if (!year || pos >= text.size()) return std::nullopt;
  const char separator = text[pos];
  if (separator != '/' && separator != '-') return std::nullopt;
  ++pos;
  auto month = ReadField(text, pos, 2);
  // The month must be followed by the same separator that followed the year, so "2020/4-12" is
  // refused.
  if (!month || pos >= text.size() || text[pos] != separator) return std::nullopt;
  ++pos;
  auto day = ReadField(text, pos, 2);
  if (!day || pos != text.size()) return std::nullopt;
  DateParts parts;
  parts.year = *year;
  parts.month = *month;
  parts.day = *day;
  return MakeDate(parts);
}

std::string GridDateText(Date date) {
  auto parts = SplitDate(date);
  if (!parts) return {};
  return common::Format("%04d/%02d/%02d", parts->year, parts->month, parts->day);
}

}  // namespace brelpred::window
