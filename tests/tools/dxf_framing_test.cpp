#include "tools/dxf_fixup/dxf_framing.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace dxf_fixup
