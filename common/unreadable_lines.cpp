/*
 * Builds the one-time notice that names a file and lists up to kListedUnreadableLines of its
 * unreadable lines.
 */
#include "common/unreadable_lines.h"

#include <algorithm>

namespace common {

std::string UnreadableLinesMessage(std::string_view file_name, const std::vector<int>& lines) {
  const std::size_t listed = std::min(lines.size(), kListedUnreadableLines);
  std::string where;
  for (std::size_t i = 0; i < listed; ++i) {
    if (i > 0) where += ", ";
    where += std::to_string(lines[i]);
  }
  where += " 行目";
  // With 13 lines, the first 10 are listed and "ほか 3 行" counts the rest.
  if (lines.size() > listed) where += "ほか " + std::to_string(lines.size() - listed) + " 行";
  return "「" + std::string(file_name) + "」の " + where +
         "に読み込めない文字がありました。\n"
         "これらの文字は「?」と表示され、保存すると「?」として書き込まれます。";
}

}  // namespace common
