#pragma once
// Dates of the prediction program: OLE Automation dates, that is days since
// 30 December 1899 as a double with the time of day as the fraction. Before
// 1899-12-30 the fraction still counts forward from midnight, so -1.25 is
// 29 December 1899 at 06:00. Readings typed as yyyy/mm/dd are whole days, so
// the difference of two dates is a number of days.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brelpred {

using Date = double;

// The date of a record whose date was never set (1899-12-30 00:00).
inline constexpr Date kZeroDate = 0.0;

// A calendar day and time of day; a date holds years 100 to 9999.
struct DateParts {
  int year = 1899;
  int month = 12;
  int day = 30;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// The date of parts; nothing for a day or time that does not exist or a
// year outside 100..9999.
std::optional<Date> MakeDate(const DateParts& parts);

// The calendar day and time (to the nearest second) of a date; nothing when
// the date is not finite or lies outside the years 100..9999.
std::optional<DateParts> SplitDate(Date date);

// Whole days from `from` to `to`: their difference rounded to the nearest
// integer, halves to the even one; nothing when that does not fit 32 bits.
std::optional<std::int32_t> DayCount(Date from, Date to);

// A date as the project file writes it, the universal form between number
// signs: "#2020-04-01#", with the time when there is one
// ("#2020-04-01 06:30:00#", "#06:30:00#" on the zero date); the zero date is
// "#1899-12-30#". Nothing for a date SplitDate refuses.
std::optional<std::string> FileDateText(Date date);

// Reads the forms FileDateText writes (blanks around them allowed); nothing
// for any other text.
std::optional<Date> ParseFileDate(std::string_view text);

}  // namespace brelpred
