// A fatal end of the run always has something to say: there is no
// FatalError without a text, one built from an empty text says that the
// calculation failed and ends, and the text cannot be emptied afterwards.
#include "setleng/input/notices.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>

namespace {

using setleng::FatalError;

static_assert(!std::is_default_constructible_v<FatalError>);
static_assert(!std::is_constructible_v<FatalError, std::string>);
static_assert(!std::is_copy_assignable_v<FatalError>);
static_assert(!std::is_assignable_v<decltype((std::declval<FatalError&>().message)), std::string>);

TEST(FatalError, NeverCarriesAnEmptyText) {
  struct Case {
    const char* text;
    const char* caption;
    const char* message;  // what it then carries
    const char* shown_caption;
  };
  const Case cases[] = {
      {"", "", "計算中にエラーが発生したため、計算を終了します。", "error"},
      {" \r\n\t", "ブロック分割", "計算中にエラーが発生したため、計算を終了します。",
       "ブロック分割"},
      {" ERROR:ブロック分割 ", "", " ERROR:ブロック分割 ", "error"},
      {"帳票を書き込めません。", "error", "帳票を書き込めません。", "error"},
  };
  for (const Case& c : cases) {
    const FatalError fatal{c.text, c.caption};
    EXPECT_EQ(fatal.message, c.message) << '"' << c.text << '"';
    EXPECT_EQ(fatal.caption, c.shown_caption) << '"' << c.caption << '"';
  }
}

}  // namespace
