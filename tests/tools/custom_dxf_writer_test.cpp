/*
 * Tests the DXF writer, comparing the whole file CustomDxfBytes builds from figures byte for byte,
 * and the decimal text DxfNumberText gives each coordinate. Expected texts are written with bare
 * LF and turned into CR LF by Crlf first.
 */
#include "tools/dxf_fixup/custom_dxf_writer.h"

#include <gtest/gtest.h>

#include <charconv>
#include <limits>
#include <string>

namespace dxf_fixup {
namespace {

// Puts a CR before every LF, so "0\nEOF\n" becomes "0\r\nEOF\r\n"; other bytes are copied
// unchanged.
std::string Crlf(std::string lines) {
  std::string out;
  for (const char c : lines) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

TEST(CustomDxfWriter, WritesTheWholeFileByteForByte) {
  const std::vector<Figure> figures = {
      {FigureKind::Line, false, {{0.0, 0.0, 0.0}, {1.5, -2.0, 0.25}}},
      {FigureKind::LightweightPolyline, true, {{0.0, 0.0, 9.0}, {4.0, 0.0, 9.0}, {4.0, 3.0, 9.0}}},
      {FigureKind::LightweightPolyline, false, {{7.0, 7.0, 0.0}}},
      {FigureKind::Polyline, true, {{-1.0, 2.0, 0.0}, {3.0, 2.0, 0.5}}},
      {FigureKind::Polyline, false, {{8.0, 8.0, 0.0}}},
      {FigureKind::Polyline, false, {{1.0, 1.0, 0.0}, {2.0, 1.0, 0.0}}},
  };
  // The one-vertex figures leave nothing behind, lightweight polylines drop z (the 9s) and keep
  // flag 1 when closed, while a closed old-style polyline is written with flag 0 and its first
  // vertex repeated before SEQEND.
  EXPECT_EQ(CustomDxfBytes(figures), Crlf("0\nSECTION\n2\nENTITIES\n"
                                          "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1.5\n21\n-2\n31\n0.25\n"
                                          "0\nLWPOLYLINE\n8\n0\n90\n3\n70\n1\n"
                                          "10\n0\n20\n0\n10\n4\n20\n0\n10\n4\n20\n3\n"
                                          "0\nPOLYLINE\n8\n0\n66\n1\n70\n0\n10\n0\n20\n0\n30\n0\n"
                                          "0\nVERTEX\n8\n0\n10\n-1\n20\n2\n30\n0\n"
                                          "0\nVERTEX\n8\n0\n10\n3\n20\n2\n30\n0.5\n"
                                          "0\nVERTEX\n8\n0\n10\n-1\n20\n2\n30\n0\n"
                                          "0\nSEQEND\n8\n0\n"
                                          "0\nPOLYLINE\n8\n0\n66\n1\n70\n0\n10\n0\n20\n0\n30\n0\n"
                                          "0\nVERTEX\n8\n0\n10\n1\n20\n1\n30\n0\n"
                                          "0\nVERTEX\n8\n0\n10\n2\n20\n1\n30\n0\n"
                                          "0\nSEQEND\n8\n0\n"
                                          "0\nENDSEC\n0\nEOF\n"));
}

TEST(CustomDxfWriter, EmptyDrawingIsAnEmptyEntitiesSection) {
  EXPECT_EQ(CustomDxfBytes({}), Crlf("0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n"));
}

// Parses the whole text as a double; any trailing character fails the check, naming the text.
double Parsed(const std::string& text) {
  double value = 0.0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_EQ(result.ptr, text.data() + text.size()) << text;
  return value;
}

TEST(CustomDxfWriter, NumbersArePlainDecimalsThatGiveTheSameDouble) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {40.0, "40"},
      {-3.5, "-3.5"},
      {0.00049, "0.00049"},
      {10.0004, "10.0004"},
      {12345.678, "12345.678"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1e-7, "0.0000001"},
      {-0.0, "0"},
      {1e21, "1000000000000000000000"},
  };
  // No exponent form is expected: 1e-7 and 1e21 are spelled out in full, -0.0 is "0", and 0.1 +
  // 0.2 keeps enough digits to read back as the same double.
  for (const auto& c : cases) EXPECT_EQ(DxfNumberText(c.value), c.text) << c.text;
  // For the smallest denormal and the largest magnitude only the round trip is checked, not the
  // digits.
  const double tiny = std::numeric_limits<double>::denorm_min();
  EXPECT_EQ(Parsed(DxfNumberText(tiny)), tiny);
  const double huge = -std::numeric_limits<double>::max();
  EXPECT_EQ(Parsed(DxfNumberText(huge)), huge);
}

}  // namespace
}  // namespace dxf_fixup
