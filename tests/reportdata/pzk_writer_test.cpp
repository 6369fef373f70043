/*
 * Pins the exact bytes PzkWriter writes and its range check. CommandBytes writes with name N and
 * size 1,2 and cuts off that fixed heading, so each case compares the command lines alone. Each
 * Plot call adds its origin, the first two arguments, to its coordinates; a text command is
 * followed by its text line. Under PlotRange::Int16 a command whose numbers leave the 16-bit range
 * is dropped and marks the writer out of range, and Save then writes no file.
 */
#include "reportdata/pzk_writer.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/line_file.h"
#include "tests/support/temp_folder.h"

namespace reportdata {
namespace {

// "N\r\n1,2\r\n# 枠＆軸\r\n" in CP932.
const std::string kHeading = "N\r\n1,2\r\n# \x98\x67\x81\x95\x8e\xb2\r\n";

std::string CommandBytes(const std::function<void(PzkWriter&)>& write,
                         PlotRange range = PlotRange::Unchecked) {
  PzkWriter w("N", 1, 2, range);
  write(w);
  return w.Bytes().substr(kHeading.size());
}

TEST(PzkWriter, StartsWithNameSizeAndComment) {
  EXPECT_EQ(PzkWriter("N", 1, 2).Bytes(), kHeading);
  EXPECT_EQ(PzkWriter("TNK_Z_03.PZK", 45, 66).Bytes().substr(0, 21), "TNK_Z_03.PZK\r\n45,66\r\n");
}

TEST(PzkWriter, WritesEveryCommandShapeExactly) {
  struct Case {
    const char* what;
    std::function<void(PzkWriter&)> write;
    std::string expected;
  };
  // Each coordinate is a blank and the number right aligned in four columns, growing when wider,
  // as -1000 and 10000 do; the closing plain fields are a blank and the number, written whole. A
  // line adds the origin: 400 + 10 = 410 and 5000 - 20 = 4980.
  const Case cases[] = {
      {"line, origin added", [](PzkWriter& w) { w.PlotLine(400, 5000, 10, -20, 3000, -600, 0, 2); },
       "L  410 4980 3400 4400 0 2\r\n"},
      {"text with its text line",
       [](PzkWriter& w) { w.PlotText(0, 0, 130, 1450, 100, 100, 90, 2, " 名  称"); },
       "K  130 1450  100  100   90 2\r\n\x20\x96\xbc\x20\x20\x8f\xcc\r\n"},
      {"text, raw CP932",
       [](PzkWriter& w) { w.PlotText(10, 20, 1, 2, 50, 50, 0, 1, Cp932Bytes{"S\x83\x5c"}); },
       "K   11   22   50   50    0 1\r\nS\x83\x5c\r\n"},
      {"empty text", [](PzkWriter& w) { w.PlotText(0, 0, 0, 0, 70, 70, 0, 2, ""); },
       "K    0    0   70   70    0 2\r\n\r\n"},
      {"box, narrow and wide numbers",
       [](PzkWriter& w) { w.PlotBox(0, 0, -5, -1000, 10000, 3, 0, 2); },
       "Q   -5 -1000 10000    3 0 2\r\n"},
      {"marker", [](PzkWriter& w) { w.PlotMarker(500, 500, 100, 200, 8, 1); },
       "P  592  692  600  700  592  692 1\r\n"},
      {"plain fields written whole", [](PzkWriter& w) { w.PlotLine(0, 0, 0, 0, 1, 1, 13, 120); },
       "L    0    0    1    1 13 120\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(CommandBytes(c.write), c.expected) << c.what;
}

TEST(PzkWriter, ControlCharactersInTextsAndNamesBecomeBlanks) {
  // A CR LF in a text becomes two blanks, so the text cannot start a command line of its own.
  EXPECT_EQ(CommandBytes([](PzkWriter& w) { w.PlotText(0, 0, 0, 0, 70, 70, 0, 2, "A\r\nL 1"); }),
            "K    0    0   70   70    0 2\r\nA  L 1\r\n");
  EXPECT_EQ(
      CommandBytes([](PzkWriter& w) { w.PlotText(0, 0, 0, 0, 70, 70, 0, 2, Cp932Bytes{"\n"}); }),
      "K    0    0   70   70    0 2\r\n \r\n");
  // The name line is cleaned the same way.
  EXPECT_EQ(PzkWriter("A\nB", 1, 2).Bytes().substr(0, 5), "A B\r\n");
}

TEST(PzkWriter, Int16PlotRefusesSumsOutsideTheRange) {
  struct Case {
    const char* what;
    std::function<void(PzkWriter&)> write;
    bool in_range;
  };
  // Each sum must lie in -32768 to 32767: 32000 + 767 = 32767 passes, 768 fails, and -32000 - 769
  // = -32769 fails. A text size out of range fails, and so does an origin out of range whose sum
  // is 0. A marker's low corner is centre + offset - size: -32760 - 8 = -32768 passes, size 9
  // fails, and a centre of 32767 + 1 fails.
  const Case cases[] = {
      {"largest sum", [](PzkWriter& w) { w.PlotLine(32000, 0, 767, 0, 0, 0, 0, 1); }, true},
      {"sum one above", [](PzkWriter& w) { w.PlotLine(32000, 0, 768, 0, 0, 0, 0, 1); }, false},
      {"sum one below", [](PzkWriter& w) { w.PlotBox(0, -32000, 0, 0, 0, -769, 0, 1); }, false},
      {"text anchor", [](PzkWriter& w) { w.PlotText(30000, 0, 2768, 0, 70, 70, 0, 1, "x"); },
       false},
      {"text size", [](PzkWriter& w) { w.PlotText(0, 0, 0, 0, 40000, 70, 0, 1, "x"); }, false},
      {"origin itself", [](PzkWriter& w) { w.PlotLine(-40000, 0, 40000, 0, 0, 0, 0, 1); }, false},
      {"marker down to -32768", [](PzkWriter& w) { w.PlotMarker(0, 0, -32760, 0, 8, 1); }, true},
      {"marker corner below", [](PzkWriter& w) { w.PlotMarker(0, 0, -32760, 0, 9, 1); }, false},
      {"marker centre above", [](PzkWriter& w) { w.PlotMarker(32767, 0, 1, 0, 8, 1); }, false},
  };
  for (const auto& c : cases) {
    PzkWriter w("N", 1, 2, PlotRange::Int16);
    c.write(w);
    EXPECT_EQ(w.InRange(), c.in_range) << c.what;
    // A refused command leaves no line behind.
    EXPECT_EQ(w.Bytes().size() > kHeading.size(), c.in_range) << c.what;
  }
}

TEST(PzkWriter, UncheckedPlotWritesWideSumsWhole) {
  PzkWriter w("N", 1, 2);
  // Unchecked sums are taken wide enough that 2147483647 + 1 = 2147483648 is written whole, and
  // InRange stays true.
  w.PlotLine(2147483647, 0, 1, 0, 0, 0, 0, 1);
  EXPECT_TRUE(w.InRange());
  EXPECT_EQ(w.Bytes().substr(kHeading.size()), "L 2147483648    0 2147483647    0 0 1\r\n");
}

TEST(PzkWriter, SaveWritesTheWholeFileOnlyWhenInRange) {
  test::TempFolder dir;
  PzkWriter good("KAIKI_1.PZK", 45, 28, PlotRange::Int16);
  good.PlotLine(0, 0, 0, 0, 2200, 0, 0, 2);
  ASSERT_TRUE(good.Save(dir.path() / "KAIKI_1.PZK"));
  EXPECT_EQ(common::ReadFileBytes(dir.path() / "KAIKI_1.PZK"), good.Bytes());

  PzkWriter bad("KAIKI_2.PZK", 45, 28, PlotRange::Int16);
  // The y sum 2300 - 40000 = -37700 lies below -32768.
  bad.PlotLine(500, 2300, 0, -40000, 0, 0, 0, 2);
  EXPECT_FALSE(bad.Save(dir.path() / "KAIKI_2.PZK"));
  // A refused Save leaves no file behind.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "KAIKI_2.PZK"));
}

}  // namespace
}  // namespace reportdata
