#pragma once
// Dates as the observation table shows and reads them: the short date form
// "yyyy/mm/dd" (the status help asks for it).
#include <optional>
#include <string>
#include <string_view>

#include "brelpred/core/ole_date.h"

namespace brelpred::window {

// A date typed with the full-width forms an input method gives (digits,
// "／", "－", the blank) as the ASCII characters they show, as a number
// cell reads them: "２０２０／４／１２" gives "2020/4/12".
std::string NarrowDateText(std::string_view typed);

// A cell text recognised as a date: year, month and day separated by "/"
// or "-" (one or two digits for month and day, blanks around allowed;
// NarrowDateText first), a day that exists in the years 100..9999. Nothing
// for any other text.
std::optional<Date> ParseGridDate(std::string_view text);

// A date in the short date form, "2020/04/01"; the zero date (a record
// whose date was never set) is "1899/12/30", which reads back as itself.
// Empty for a date outside the years 100..9999.
std::string GridDateText(Date date);

}  // namespace brelpred::window
