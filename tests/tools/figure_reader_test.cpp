#include "tools/dxf_fixup/figure_reader.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>
#include <vector>

namespace dxf_fixup {
namespace {

// A drawing of one LINE from (0, 0) to (value, 5); the value stands on
// line 14.
std::string LineTo(const std::string& value) {
  return "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLINE\r\n8\r\n0\r\n10\r\n0\r\n20\r\n0\r\n"
         "11\r\n" +
         value + "\r\n21\r\n5\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n";
}

std::string Refusal(int line, const std::string& shown) {
  return "line " + std::to_string(line) + ": a coordinate \"" + shown + "\" is not a finite number";
}

// Numbers as DXF writers spell them: right-aligned or padded, signed,
// with or without digits on one side of the point, exponents of two or
// three digits, subnormal values.
TEST(FigureReader, ReadsEveryWayAWriterSpellsANumber) {
  const struct {
    std::string value;
    double x;
  } cases[] = {
      {"7", 7},
      {"   7.25", 7.25},
      {"7.25   ", 7.25},
      {"\t-7.25 \t", -7.25},
      {"+3", 3},
      {"-0", 0},
      {"-0.0", 0},
      {"1.", 1},
      {".5", 0.5},
      {"-.5", -0.5},
      {"+.5", 0.5},
      {"0.000000", 0},
      {"12345.678", 12345.678},
      {"1e3", 1000},
      {"1E+03", 1000},
      {"2.5e-3", 0.0025},
      {"1.0E-08", 1e-8},
      {"1.500000e+002", 150},
      {"-1.234567890123456789", -1.234567890123456789},
      {"4.94065645841247e-324", 4.94065645841247e-324},
      {"1000000000", 1e9},
      {"007", 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("\"" + c.value + "\"");
    const DrawingRead read = ReadFiguresFromBytes(LineTo(c.value));
    EXPECT_EQ(read.error, "");
    ASSERT_EQ(read.figures.size(), 1u);
    ASSERT_EQ(read.figures[0].points.size(), 2u);
    EXPECT_EQ(read.figures[0].points[1].x, c.x);
    EXPECT_EQ(read.figures[0].points[1].y, 5);
  }
}

// dxflib would read each of these as some number (mostly 0, "12abc" as 12,
// "1,5" as 1.5, "1e999" as the largest double) and put the point there.
TEST(FigureReader, RefusesAValueThatIsNotWhollyAFiniteNumber) {
  const struct {
    std::string value;
    std::string shown;  // in the message: the value without the blanks around it
  } cases[] = {
      {"abc", "abc"},
      {"", ""},
      {"   ", ""},
      {"0x1p99999", "0x1p99999"},
      {"0x10", "0x10"},
      {"12abc", "12abc"},
      {"1,5", "1,5"},
      {" 1,5 ", "1,5"},
      {"1.5.2", "1.5.2"},
      {"1 5", "1 5"},
      {"1e", "1e"},
      {"1e+", "1e+"},
      {"e5", "e5"},
      {"1e5.5", "1e5.5"},
      {".", "."},
      {"-", "-"},
      {"+-1", "+-1"},
      {"--1", "--1"},
      {"1D3", "1D3"},
      {"1e999", "1e999"},
      {"-1e999", "-1e999"},
      {"nan", "nan"},
      {"-NaN", "-NaN"},
      {"inf", "inf"},
      {" -infinity", "-infinity"},
      {"1.#INF", "1.#INF"},
      {"-1.#IND", "-1.#IND"},
      {"１２", "１２"},
      {std::string("7\0junk", 6), "7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("\"" + c.value + "\"");
    const DrawingRead read = ReadFiguresFromBytes(LineTo(c.value));
    EXPECT_EQ(read.error, Refusal(14, c.shown));
    EXPECT_TRUE(read.figures.empty());
  }
}

// Every coordinate of a kept entity is looked at: points, elevations and
// the extrusion direction of lines, lightweight polylines and polylines
// with their vertices. The first bad one is named.
TEST(FigureReader, RefusesABadCoordinateInEveryKeptEntity) {
  const std::string head = "0\r\nSECTION\r\n2\r\nENTITIES\r\n";
  const std::string tail = "0\r\nENDSEC\r\n0\r\nEOF\r\n";
  const struct {
    const char* what;
    std::string entities;
    int line;
  } cases[] = {
      {"line start y", "0\r\nLINE\r\n10\r\n0\r\n20\r\nabc\r\n11\r\n1\r\n21\r\n1\r\n", 10},
      {"line end z", "0\r\nLINE\r\n10\r\n0\r\n20\r\n0\r\n11\r\n1\r\n21\r\n1\r\n31\r\nabc\r\n", 16},
      {"line extrusion",
       "0\r\nLINE\r\n10\r\n0\r\n20\r\n0\r\n11\r\n1\r\n21\r\n1\r\n210\r\n0\r\n220\r\n0\r\n230\r\n"
       "abc\r\n",
       20},
      {"lightweight polyline vertex",
       "0\r\nLWPOLYLINE\r\n90\r\n2\r\n70\r\n0\r\n10\r\n0\r\n20\r\n0\r\n10\r\nabc\r\n20\r\n1\r\n",
       16},
      {"lightweight polyline elevation",
       "0\r\nLWPOLYLINE\r\n90\r\n2\r\n38\r\nabc\r\n10\r\n0\r\n20\r\n0\r\n10\r\n1\r\n20\r\n1\r\n",
       10},
      {"polyline header elevation",
       "0\r\nPOLYLINE\r\n66\r\n1\r\n10\r\n0\r\n20\r\n0\r\n30\r\nabc\r\n0\r\nVERTEX\r\n10\r\n0\r\n"
       "20\r\n0\r\n0\r\nVERTEX\r\n10\r\n1\r\n20\r\n1\r\n0\r\nSEQEND\r\n",
       14},
      {"polyline vertex",
       "0\r\nPOLYLINE\r\n66\r\n1\r\n70\r\n8\r\n0\r\nVERTEX\r\n10\r\n0\r\n20\r\n0\r\n30\r\n0\r\n0\r"
       "\n"
       "VERTEX\r\n10\r\n1\r\n20\r\n1\r\n30\r\n12abc\r\n0\r\nSEQEND\r\n",
       26},
      {"the first of two",
       "0\r\nLINE\r\n10\r\n1,"
       "5\r\n20\r\n0\r\n11\r\n1\r\n21\r\nabc\r\n0\r\nLINE\r\n10\r\n\r\n20\r\n0\r\n"
       "11\r\n1\r\n21\r\n1\r\n",
       8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const DrawingRead read = ReadFiguresFromBytes(head + c.entities + tail);
    EXPECT_EQ(read.error.rfind("line " + std::to_string(c.line) + ": a coordinate \"", 0), 0u)
        << read.error;
    EXPECT_TRUE(read.figures.empty());
  }
}

// What the converter leaves out is not looked at: a stored drawing may hold
// anything there, and it places no point.
TEST(FigureReader, IgnoresValuesOfEntitiesItLeavesOut) {
  const std::string drawing =
      "0\r\nSECTION\r\n2\r\nBLOCKS\r\n0\r\nBLOCK\r\n2\r\nB\r\n10\r\n0\r\n20\r\n0\r\n"
      "0\r\nLINE\r\n10\r\nabc\r\n20\r\n0\r\n11\r\n1\r\n21\r\n1\r\n0\r\nENDBLK\r\n0\r\nENDSEC\r\n"
      "0\r\nSECTION\r\n2\r\nENTITIES\r\n"
      "0\r\nCIRCLE\r\n10\r\n1,5\r\n20\r\n0\r\n40\r\nx\r\n"
      "0\r\nLINE\r\n67\r\n1\r\n10\r\n\r\n20\r\n0\r\n11\r\n1\r\n21\r\n1\r\n"
      "0\r\nLINE\r\n10\r\n0\r\n20\r\n0\r\n11\r\n2\r\n21\r\n0\r\n"
      "0\r\nENDSEC\r\n0\r\nEOF\r\n";
  const DrawingRead read = ReadFiguresFromBytes(drawing);
  EXPECT_EQ(read.error, "");
  ASSERT_EQ(read.figures.size(), 1u);
  EXPECT_EQ(read.figures[0].points[1].x, 2);
}

// A locale whose decimal mark is a comma and whose thousands are grouped
// with points, as German has it.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

// The point is the decimal mark of a drawing whatever locale the program
// runs under: the C++ streams' global one, and the C library's German one
// where it is installed. Reading leaves both as they were.
TEST(FigureReader, ReadsDecimalPointsWhateverTheLocale) {
  const std::string c_locale = std::setlocale(LC_ALL, nullptr);
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) std::setlocale(LC_ALL, "de_DE.utf8");
  const std::string c_locale_set = std::setlocale(LC_ALL, nullptr);
  const std::locale streams =
      std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  const DrawingRead point = ReadFiguresFromBytes(LineTo("1234.5"));
  const DrawingRead comma = ReadFiguresFromBytes(LineTo("1234,5"));
  const char decimal_after = std::use_facet<std::numpunct<char>>(std::locale()).decimal_point();
  const std::string c_locale_after = std::setlocale(LC_ALL, nullptr);
  std::locale::global(streams);
  std::setlocale(LC_ALL, c_locale.c_str());

  EXPECT_EQ(decimal_after, ',');
  EXPECT_EQ(c_locale_after, c_locale_set);
  EXPECT_EQ(point.error, "");
  ASSERT_EQ(point.figures.size(), 1u);
  EXPECT_EQ(point.figures[0].points[1].x, 1234.5);
  EXPECT_EQ(comma.error, Refusal(14, "1234,5"));
}

}  // namespace
}  // namespace dxf_fixup
