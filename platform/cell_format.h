#pragma once
// How a grid cell shows its stored text under the column's display format.
// The format changes only what is shown; the cell keeps the text as stored.
#include <string>
#include <string_view>

namespace platform {

// format empty: the text as stored. "yyyy/mm/dd": a text that is a date as
// year/month/day (separators "/" or "-") shows as yyyy/mm/dd with leading
// zeros. A number mask ("#0", "#0.0", "#0.000", "#0.000000", "0.000"): a
// text that is wholly one number (blanks, tabs and line feeds anywhere
// allowed, as number reading skips them) shows rounded to the mask's
// decimals; a mask without decimals rounds halves to even, as whole-number
// cells are stored. Any other text shows as stored.
std::string CellDisplayText(std::string_view stored, std::string_view format);

}  // namespace platform
