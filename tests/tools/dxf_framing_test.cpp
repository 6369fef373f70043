/*
 * Checks the framing of DXF text as lines paired into a group code and a value. FramingError
 * returns an empty string for a file that pairs up through its EOF marker; otherwise it returns
 * one message naming the first bad line. DxfPairReader yields the pairs one at a time with code
 * number, value, line and end offset, and CoreValue trims a value.
 */
#include "tools/dxf_fixup/dxf_framing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dxf_fixup {
namespace {

TEST(DxfFraming, AcceptsWholeFiles) {
  const char* const whole[] = {
      "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n",
      "0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n",  // LF only
      "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n999\r\nany text\r\n  0\r\nEOF",  // padded codes, no last line end
      "0\r\nEOF\r\n\x1a\x1a\x1a",  // padding after the EOF pair
      "1001\r\nAPP\r\n000\r\nEOF\r\n",
  };
  // Codes may be padded or written with extra zeros, LF alone may end lines, and the last line may
  // lack its end. Bytes after the EOF pair are not looked at.
  for (const char* text : whole) EXPECT_EQ(FramingError(text), "") << text;
}

TEST(DxfFraming, RefusesBrokenFiles) {
  const struct {
    const char* text;
    const char* error;
  } broken[] = {
      {"", "the file ends before its EOF marker"},
      {"0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLINE\r\n10\r\n1.5", "the file ends before its EOF marker"},
      {"0\r\nSECTION\r\n2\r\n", "line 3: group code without value"},
      {"0\r\nSECTION\r\n  8x\r\n0\r\n0\r\nEOF\r\n", "line 3: no group code"},
      {"0\r\nSECTION\r\n\r\n0\r\n0\r\nEOF\r\n", "line 3: no group code"},
      {"0\r\nSECTION\r\n-1\r\n0\r\n0\r\nEOF\r\n", "line 3: no group code"},
      {"AutoCAD Binary DXF\r\n\x1a", "line 1: no group code"},
      {"0\r\nEOF junk\r\n", "the file ends before its EOF marker"},
  };
  for (const auto& c : broken) EXPECT_EQ(FramingError(c.text), c.error) << c.text;
}

// dxflib would read a longer line in two pieces and pair every line after it
// differently from this check.
TEST(DxfFraming, RefusesLinesLongerThanDxflibReads) {
  const std::string fits = "999\r\n" + std::string(998, 'x') + "\r\n0\r\nEOF\r\n";
  EXPECT_EQ(FramingError(fits), "");
  const std::string too_long = "999\r\n" + std::string(1001, 'x') + "\n0\r\nEOF\r\n";
  // The 998-byte value with its CR LF makes 1000 bytes and passes; 1001 bytes of text is refused,
  // and so is a code line made long only by padding.
  EXPECT_EQ(FramingError(too_long), "line 2: longer than 1000 bytes");
  const std::string long_code = std::string(1001, ' ') + "0\nEOF\n";
  EXPECT_EQ(FramingError(long_code), "line 1: longer than 1000 bytes");
}

TEST(DxfFraming, PairsWithNumbersLinesAndEnds) {
  const std::string text = "  0\r\nSECTION\r\n 10\r\n 1.5 \r\n000\r\nEOF\r\nrest";
  DxfPairReader reader(text);
  DxfPair pair;
  std::vector<std::string> seen;
  // Each end is the offset just past the value's line end: "  0\r\n" and "SECTION\r\n" take 5 and
  // 9 bytes, so the first pair ends at 14. The value " 1.5 " comes back trimmed, and reading stops
  // at EOF with "rest" unread.
  while (reader.Next(pair)) {
    seen.push_back(std::to_string(pair.number) + " [" + std::string(pair.value) + "] line " +
                   std::to_string(pair.line) + " end " + std::to_string(pair.end));
  }
  EXPECT_EQ(reader.error(), "");
  EXPECT_EQ(seen, (std::vector<std::string>{"0 [SECTION] line 1 end 14", "10 [1.5] line 3 end 26",
                                            "0 [EOF] line 5 end 36"}));
}

TEST(DxfFraming, CoreValueEndsAtNulAndLosesWhiteSpace) {
  EXPECT_EQ(CoreValue(std::string_view("LWPOLYLINE\0junk", 15)), "LWPOLYLINE");
  EXPECT_EQ(CoreValue(" \tLWPOLYLINE\f\v"), "LWPOLYLINE");
  EXPECT_EQ(CoreValue(" \t "), "");
}

}  // namespace
}  // namespace dxf_fixup
