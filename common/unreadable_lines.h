#pragma once
// The notice a window program shows once when a file it opened held bytes
// that do not decode as CP932 (a name cut in the middle of a kanji by another
// tool, a byte CP932 does not define). The file is opened all the same; each
// such character shows as "?", and a save would write "?" in its place, so
// the user is told which lines to look at before saving over the file.
#include <string>
#include <string_view>
#include <vector>

namespace common {

// How many line numbers the notice lists before it only counts the rest.
inline constexpr std::size_t kListedUnreadableLines = 10;

// The notice for the file (its name as the user knows it) and the 1-based
// lines that held characters that could not be read (ascending, not empty).
std::string UnreadableLinesMessage(std::string_view file_name, const std::vector<int>& lines);

}  // namespace common
