/*
 * Converts between OLE Automation dates and calendar parts, and writes and reads the #...# date
 * form of the project file. Calendar arithmetic uses DaysFromCivil and CivilFromDays, which count
 * days from 1970-01-01; kEpoch shifts these counts to the 1899-12-30 origin. MakeDate and
 * SplitDate bound dates to the years 100..9999. FileDateText builds on SplitDate, and
 * ParseFileDate on MakeDate.
 */
#include "brelpred/core/ole_date.h"

#include <cmath>

#include "common/format.h"
#include "common/number_text.h"

namespace brelpred {
namespace {

constexpr int kSecondsPerDay = 86400;

// Days from 1970-01-01 to a day of the proleptic Gregorian calendar
// (H. Hinnant's days_from_civil).
constexpr std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  // January and February count as the last months of the previous year, so a leap day falls at the
  // end. For 2020-02-29, y becomes 2019 and doy is (153*11+2)/5 + 28 = 365, the last day of that
  // shifted year.
  y -= m <= 2;
  // Floor division by 400 that also holds for negative years.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

struct Civil {
  int year, month, day;
};

constexpr Civil CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

// 1899-12-30 is 25569 days before 1970-01-01; subtracting kEpoch turns a day count into an OLE
// serial.
constexpr std::int64_t kEpoch = DaysFromCivil(1899, 12, 30);
constexpr std::int64_t kFirstDay = DaysFromCivil(100, 1, 1) - kEpoch;    // -657434
constexpr std::int64_t kLastDay = DaysFromCivil(9999, 12, 31) - kEpoch;  // 2958465

// month must be 1..12. MakeDate checks the month before calling this, and the short-circuit of its
// condition keeps the kDays index in range.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// Reads min_digits to max_digits decimal digits at text[pos], advancing pos.
std::optional<int> Digits(std::string_view text, std::size_t& pos, std::size_t min_digits,
                          std::size_t max_digits) {
  std::size_t start = pos;
  int value = 0;
  while (pos < text.size() && pos - start < max_digits && text[pos] >= '0' && text[pos] <= '9') {
    value = value * 10 + (text[pos] - '0');
    ++pos;
  }
  if (pos - start < min_digits) return std::nullopt;
  return value;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
  if (pos < text.size() && text[pos] == c) {
    ++pos;
    return true;
  }
  return false;
}

// Each field takes one or two digits. The ranges are left to MakeDate, and parts changes only when
// all three fields were read.
bool ReadTime(std::string_view text, std::size_t& pos, DateParts& parts) {
  auto h = Digits(text, pos, 1, 2);
  if (!h || !Expect(text, pos, ':')) return false;
  auto m = Digits(text, pos, 1, 2);
  if (!m || !Expect(text, pos, ':')) return false;
  auto s = Digits(text, pos, 1, 2);
  if (!s) return false;
  parts.hour = *h;
  parts.minute = *m;
  parts.second = *s;
  return true;
}

}  // namespace

std::optional<Date> MakeDate(const DateParts& p) {
  if (p.year < 100 || p.year > 9999 || p.month < 1 || p.month > 12 || p.day < 1 ||
      p.day > DaysInMonth(p.year, p.month) || p.hour < 0 || p.hour > 23 || p.minute < 0 ||
      p.minute > 59 || p.second < 0 || p.second > 59) {
    return std::nullopt;
  }
  double serial = static_cast<double>(DaysFromCivil(p.year, p.month, p.day) - kEpoch);
  double time = (p.hour * 3600 + p.minute * 60 + p.second) / double(kSecondsPerDay);
  // Before the epoch the serial is negative and the time moves it further from zero. 1899-12-29
  // 06:00 gives serial -1 and time 0.25, so -1.25.
  return serial >= 0 ? serial + time : serial - time;
}

std::optional<DateParts> SplitDate(Date date) {
  // The strict bounds let fractions of the first and last days through. Rounding can still push
  // the date past them, so the day is checked again below.
  if (!std::isfinite(date) || date <= double(kFirstDay - 1) || date >= double(kLastDay + 1)) {
    return std::nullopt;
  }
  // Truncating toward zero gives the day for negative dates too, because their fraction grows away
  // from zero; -1.25 gives day -1 and 21600 seconds, which is 06:00.
  std::int64_t day = static_cast<std::int64_t>(std::trunc(date));
  auto seconds =
      static_cast<std::int64_t>(std::llround(std::fabs(date - double(day)) * kSecondsPerDay));
  // Rounding to the nearest second can reach a full day, e.g. 0.9999999 rounds to 86400 seconds
  // and carries to day 1 at 00:00.
  if (seconds >= kSecondsPerDay) {
    seconds -= kSecondsPerDay;
    ++day;  // the next calendar day, before and after 1899-12-30 alike
  }
  if (day < kFirstDay || day > kLastDay) return std::nullopt;
  Civil c = CivilFromDays(day + kEpoch);
  DateParts p;
  p.year = c.year;
  p.month = c.month;
  p.day = c.day;
  p.hour = static_cast<int>(seconds / 3600);
  p.minute = static_cast<int>(seconds / 60 % 60);
  p.second = static_cast<int>(seconds % 60);
  return p;
}

std::optional<std::int32_t> DayCount(Date from, Date to) {
  return common::ToInt32(to - from);
}

std::optional<std::string> FileDateText(Date date) {
  auto p = SplitDate(date);
  if (!p) return std::nullopt;
  // With no time the full date is written even on the zero date, since has_time is tested first.
  bool zero_day = p->year == 1899 && p->month == 12 && p->day == 30;
  bool has_time = p->hour != 0 || p->minute != 0 || p->second != 0;
  std::string time = common::Format("%02d:%02d:%02d", p->hour, p->minute, p->second);
  std::string day = common::Format("%04d-%02d-%02d", p->year, p->month, p->day);
  if (!has_time) return "#" + day + "#";
  if (zero_day) return "#" + time + "#";
  return "#" + day + " " + time + "#";
}

std::optional<Date> ParseFileDate(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // The two number signs and at least one character between them.
  if (text.size() < 3 || text.front() != '#' || text.back() != '#') return std::nullopt;
  text = text.substr(1, text.size() - 2);
  DateParts parts;
  std::size_t pos = 0;
  // A dash marks the date form. A time-only text leaves the year, month and day at the zero-date
  // defaults.
  if (text.find('-') == std::string_view::npos) {
    // Time only: a time on the zero date.
    if (!ReadTime(text, pos, parts)) return std::nullopt;
  } else {
    auto y = Digits(text, pos, 1, 4);
    if (!y || !Expect(text, pos, '-')) return std::nullopt;
    auto m = Digits(text, pos, 1, 2);
    if (!m || !Expect(text, pos, '-')) return std::nullopt;
    auto d = Digits(text, pos, 1, 2);
    if (!d) return std::nullopt;
    parts.year = *y;
    parts.month = *m;
    parts.day = *d;
    // A blank after the day must be followed by a time.
    if (Expect(text, pos, ' ') && !ReadTime(text, pos, parts)) return std::nullopt;
  }
  // Leftover characters are refused, e.g. "#2020-04-01x#".
  if (pos != text.size()) return std::nullopt;
  // A day or time that does not exist is refused here, e.g. "#2021-02-29#".
  return MakeDate(parts);
}

}  // namespace brelpred
