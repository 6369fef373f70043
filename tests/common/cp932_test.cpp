#include "common/cp932.h"

#include <gtest/gtest.h>

namespace common {
namespace {

struct CodecCase {
  const char* utf8;
  const char* cp932;
};

TEST(Cp932, EncodesAndDecodes) {
  const CodecCase cases[] = {
      {"abc,1.5", "abc,1.5"},
      {"～", "\x81\x60"},                    // wave as CP932 maps it, not strict Shift_JIS
      {"ﾌｧｲﾙ", "\xCC\xA7\xB2\xD9"},         // half-width katakana: one byte each
      {"境界点", "\x8B\xAB\x8A\x45\x93\x5F"},
      {"①", "\x87\x40"},                     // NEC special character, CP932 only
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToCp932(c.utf8), c.cp932) << c.utf8;
    EXPECT_EQ(FromCp932(c.cp932), c.utf8) << c.utf8;
  }
}

// Every ASCII character is its own byte both ways, as the plain-text
// shortcut of the encoder takes it.
TEST(Cp932, AsciiIsTheSameBytes) {
  std::string all;
  for (int c = 1; c < 0x80; ++c) all.push_back(static_cast<char>(c));
  EXPECT_EQ(ToCp932(all), all);
  EXPECT_EQ(FromCp932(all), all);
  for (const char c : all) EXPECT_EQ(FromCp932(std::string(1, c)), std::string(1, c)) << int(c);
  EXPECT_EQ(ToCp932("a\\b~c"), "a\\b~c");
}

TEST(Cp932, UnencodableBecomesQuestionMark) {
  EXPECT_EQ(ToCp932("a😀b"), "a?b");
  EXPECT_EQ(ToCp932("x\xC3"), "x?");           // truncated UTF-8 at the end
  EXPECT_EQ(ToCp932("\xFF" "a"), "?a");        // invalid UTF-8 byte
  EXPECT_EQ(FromCp932("a\x81"), "a?");         // lone lead byte at the end
}

TEST(Cp932, LengthCountsCp932Bytes) {
  EXPECT_EQ(Cp932Length("ab"), 2u);
  EXPECT_EQ(Cp932Length("粘土"), 4u);
  EXPECT_EQ(Cp932Length("ﾌｧｲﾙ"), 4u);
}

TEST(Cp932, CutNeverSplitsACharacter) {
  struct Case {
    const char* text;
    std::size_t max;
    const char* expected;
  };
  const Case cases[] = {
      {"abc", 2, "ab"},
      {"a粘土", 2, "a"},        // 1 + 2 would be 3 bytes
      {"a粘土", 3, "a粘"},
      {"粘土層", 5, "粘土"},
      {"ﾌｧｲﾙ名", 5, "ﾌｧｲﾙ"},
      {"abc", 10, "abc"},
      {"粘", 0, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CutToCp932Bytes(c.text, c.max), c.expected) << c.text << " " << c.max;
    EXPECT_EQ(CutCp932Bytes(ToCp932(c.text), c.max), ToCp932(c.expected)) << c.text;
  }
}

}  // namespace
}  // namespace common
