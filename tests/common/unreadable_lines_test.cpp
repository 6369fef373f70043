#include "common/unreadable_lines.h"

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(UnreadableLinesMessage, NamesTheFileTheLinesAndWhatASaveWrites) {
  EXPECT_EQ(UnreadableLinesMessage("現場.KSM", {2}),
            "「現場.KSM」の 2 行目に読み込めない文字がありました。\n"
            "これらの文字は「?」と表示され、保存すると「?」として書き込まれます。");
}

// A file full of such bytes gives a box of a readable size.
TEST(UnreadableLinesMessage, ListsTenLinesAndCountsTheRest) {
  std::vector<int> lines;
  for (int line = 1; line <= 13; ++line) lines.push_back(line * 2);
  const std::string message = UnreadableLinesMessage("a.brl", lines);
  EXPECT_EQ(message.substr(0, message.find('\n')),
            "「a.brl」の 2, 4, 6, 8, 10, 12, 14, 16, 18, 20 行目ほか 3 行に"
            "読み込めない文字がありました。");
}

}  // namespace
}  // namespace common
