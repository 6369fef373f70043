#include "common/file_text.h"

#include <gtest/gtest.h>

#include "common/cp932.h"

namespace common {
namespace {

struct TypedCase {
  const char* typed;
  const char* kept;                  // the text taken, when nothing is refused
  std::vector<std::string> refused;  // the characters refused, in order
};

TEST(FileText, TakesWhatCp932HoldsAndRefusesTheRest) {
  const TypedCase cases[] = {
      {"盛土中央 No.1", "盛土中央 No.1", {}},
      {"ｶﾅ①ⅷⅧ≒", "ｶﾅ①ⅷⅧ≒", {}},  // half-width kana, NEC and IBM characters
      {"塚福", "塚福", {}},      // compatibility kanji CP932 holds stay as typed
      {"か\u3099", "が", {}},    // composed with its voiced mark
      {"ハ\u309Aウ\u3099ゝ\u3099", "パヴゞ", {}},
      {"И\u0306=\u0338", "Й≠", {}},
      {"〜−‖—¢£¬", "～－∥―￠￡￢", {}},  // the full-width form of the same JIS character
      {"a\\b~c", "a\\b~c", {}},
      {"", "", {}},
      {"J😀", "", {"😀"}},
      {"𠀋山", "", {"𠀋"}},
      {"a\u3099", "", {"\u3099"}},   // a mark with nothing to compose with
      {"ｶ\u3099", "", {"\u3099"}},   // half-width kana compose with nothing
      {"う\u3099", "", {"\u3099"}},  // ゔ is not in CP932
      {"¥100", "", {"¥"}},           // would come back as "\"
      {"‾", "", {"‾"}},              // would come back as "~"
      {"Å", "", {"Å"}},
      {"☎\uFE0F", "", {"☎", "\uFE0F"}},
      {"🏴\U000E0067\U000E0062", "", {"🏴", "\U000E0067", "\U000E0062"}},  // tags would vanish
      {"😀x😀𠀋", "", {"😀", "𠀋"}},  // each named once, in the order typed
      {"a\xFF"
       "b",
       "",
       {"\uFFFD"}},  // broken UTF-8
      {"a\xE3\x81", "", {"\uFFFD"}},
      {"\xED\xA0\x80", "", {"\uFFFD"}},  // a surrogate
      {"\xC0\xAF", "", {"\uFFFD"}},      // overlong "/"
  };
  for (const TypedCase& c : cases) {
    const FileText checked = CheckFileText(c.typed);
    EXPECT_EQ(checked.refused, c.refused) << c.typed;
    if (c.refused.empty()) {
      EXPECT_EQ(checked.text, c.kept) << c.typed;
      // What is taken is what the file gives back.
      EXPECT_EQ(FromCp932(ToCp932(checked.text)), checked.text) << c.typed;
    }
  }
}

// A job name that mixes characters CP932 cannot hold (an emoji, a kanji
// beyond JIS X 0208, the Latin-1 yen) with ones it holds only once mapped
// (roman numerals of the vendor rows, the wave dash, the minus sign, a
// combining voiced mark): only the first are refused, each named, and once
// they are replaced nothing of the name reaches the file as "?".
TEST(FileText, MixedJobNameRefusesOnlyWhatCp932CannotHold) {
  const FileText checked = CheckFileText("J😀𠀋ⅷⅧ〜～−ｶか\u3099¥END");
  EXPECT_EQ(checked.refused, (std::vector<std::string>{"😀", "𠀋", "¥"}));
  const FileText mended = CheckFileText("JⅷⅧ〜～−ｶか\u3099￥END");
  EXPECT_TRUE(mended.refused.empty());
  EXPECT_EQ(mended.text, "JⅷⅧ～～－ｶが￥END");
  EXPECT_EQ(ToCp932(mended.text).find('?'), std::string::npos);
}

TEST(FileText, MessageNamesTheCharactersAndWhatToTypeInstead) {
  EXPECT_EQ(RefusedCharactersMessage({"😀", "𠀋"}),
            "次の文字はファイルに保存できないため、入力できません。\n"
            "「😀」(U+1F600)　「𠀋」(U+2000B)");
  EXPECT_EQ(RefusedCharactersMessage({"\u3099", "\uFE0F"}),
            "次の文字はファイルに保存できないため、入力できません。\n"
            "「◌\u3099」(U+3099)　U+FE0F");
  EXPECT_EQ(RefusedCharactersMessage({"¥", "‾"}),
            "次の文字はファイルに保存できないため、入力できません。\n"
            "「¥」(U+00A5)　「‾」(U+203E)\n"
            "「¥」は全角の「￥」で入力してください。\n"
            "「‾」は全角の「￣」で入力してください。");
}

}  // namespace
}  // namespace common
