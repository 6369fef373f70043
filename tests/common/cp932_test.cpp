#include "common/cp932.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace common {
namespace {

struct CodecCase {
  const char* utf8;
  const char* cp932;
};

TEST(Cp932, EncodesAndDecodes) {
  const CodecCase cases[] = {
      {"abc,1.5", "abc,1.5"},
      {"～", "\x81\x60"},            // wave as CP932 maps it, not strict Shift_JIS
      {"ﾌｧｲﾙ", "\xCC\xA7\xB2\xD9"},  // half-width katakana: one byte each
      {"境界点", "\x8B\xAB\x8A\x45\x93\x5F"},
      {"①", "\x87\x40"},  // NEC special character, CP932 only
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
  EXPECT_EQ(ToCp932("x\xC3"), "x?");     // truncated UTF-8 at the end
  EXPECT_EQ(ToCp932("\xFF\x61"), "?a");  // invalid UTF-8 byte
  EXPECT_EQ(FromCp932("a\x81"), "a?");   // lone lead byte at the end
}

// A byte that does not decode is one "?", and a lead byte whose next byte
// cannot finish it takes only itself: a name cut in the middle of a kanji
// keeps its closing quote, the comma and the line end after it.
TEST(Cp932, BytesThatDoNotDecodeAreOneQuestionMarkAndNameTheirLine) {
  struct Case {
    std::string_view cp932;
    const char* utf8;
    std::vector<int> lines;
  };
  using namespace std::string_view_literals;
  const Case cases[] = {
      {"\"AB\x82\",1\r\n"sv, "\"AB?\",1\r\n", {1}},    // lone lead byte before the quote
      {"1\r\nAB\x82,2\r\n"sv, "1\r\nAB?,2\r\n", {2}},  // before the comma
      {"AB\x82\r\n2\r\n"sv, "AB?\r\n2\r\n", {1}},      // before CR LF
      {"1\r\nAB\x82"sv, "1\r\nAB?", {2}},              // at the end of the file
      {"\x85\x41"sv, "?A", {1}},      // undefined, with an ASCII trail byte: "A" read again
      {"\x85\x81\x41"sv, "?A", {1}},  // undefined pair outside ASCII: one "?"
      {"\x80\xA0\xFD\r\n"sv, "???\r\n", {1}},  // bytes CP932 does not define
      {"a\r\n\xFD\r\nb\r\n\x81\x81\r\n\x82"sv, "a\r\n?\r\nb\r\n＝\r\n?", {2, 5}},
      {"\x8A\xBF\x8E\x9A ?"sv, "漢字 ?", {}},  // a "?" of the file's own is no loss
  };
  for (const Case& c : cases) {
    const Cp932Decoded decoded = DecodeCp932(c.cp932);
    EXPECT_EQ(decoded.utf8, c.utf8) << c.utf8;
    EXPECT_EQ(decoded.unreadable_lines, c.lines) << c.utf8;
    EXPECT_EQ(FromCp932(c.cp932), c.utf8) << c.utf8;
  }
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
      {"abc", 2, "ab"},    {"a粘土", 2, "a"},  // 1 + 2 would be 3 bytes
      {"a粘土", 3, "a粘"}, {"粘土層", 5, "粘土"}, {"ﾌｧｲﾙ名", 5, "ﾌｧｲﾙ"},
      {"abc", 10, "abc"},  {"粘", 0, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CutToCp932Bytes(c.text, c.max), c.expected) << c.text << " " << c.max;
    EXPECT_EQ(CutCp932Bytes(ToCp932(c.text), c.max), ToCp932(c.expected)) << c.text;
  }
}

}  // namespace
}  // namespace common
