/*
 * Checks ReadPzk and ReadPzkFile on bytes from PzkWriter and on hand-made bytes that break the
 * grammar. A plot file is a name line, a size line of two numbers joined by a comma, a comment
 * line, then commands of a letter and a fixed count of numbers; a text command takes the next line
 * as its text. Parsed commands hold the numbers the writer wrote, with the origin already added,
 * not those passed to it.
 */
#include "reportdata/pzk_reader.h"

#include <gtest/gtest.h>

#include "reportdata/pzk_writer.h"
#include "tests/support/temp_folder.h"

namespace reportdata {
namespace {

// Numbers beyond those listed are zero, so six-number and seven-number commands both fit the fixed
// array.
PlotCommand Command(PlotCommandKind kind, std::array<std::int64_t, kMaxPlotNumbers> numbers,
                    std::string text = "") {
  return {kind, numbers, std::move(text)};
}

TEST(PzkReader, ReadsBackEveryCommandTheWriterWrites) {
  PzkWriter w("YOSOKU7.PZK", 45, 30);
  w.PlotLine(400, 5000, 10, -20, 3000, -600, 0, 2);
  w.PlotText(0, 0, 130, 1450, 100, 100, 90, 2, " 名  称");
  w.PlotText(0, 0, 0, 0, 70, 70, 0, 1, "");
  w.PlotText(0, 0, 0, 0, 70, 70, 0, 1,
             "L    1    2    3    4 0 0");  // a text that looks like a command
  w.PlotBox(0, 0, -5, -1000, 10000, 3, 0, 2);
  w.PlotMarker(500, 500, 100, 200, 8, 1);

  PzkFile expected;
  expected.name = "YOSOKU7.PZK";
  expected.size_x = 45;
  expected.size_y = 30;
  expected.comment = "# 枠＆軸";
  // The line's numbers have the origin added: 400 + 10 = 410 and 5000 - 20 = 4980. The marker's
  // numbers come from centre, offset and size: 500 + 100 - 8 = 592 and 500 + 100 = 600.
  expected.commands = {
      Command(PlotCommandKind::Line, {410, 4980, 3400, 4400, 0, 2}),
      Command(PlotCommandKind::Text, {130, 1450, 100, 100, 90, 2}, " 名  称"),
      Command(PlotCommandKind::Text, {0, 0, 70, 70, 0, 1}, ""),
      Command(PlotCommandKind::Text, {0, 0, 70, 70, 0, 1}, "L    1    2    3    4 0 0"),
      Command(PlotCommandKind::Box, {-5, -1000, 10000, 3, 0, 2}),
      Command(PlotCommandKind::Marker, {592, 692, 600, 700, 592, 692, 1}),
  };
  EXPECT_EQ(ReadPzk(w.Bytes()), expected);
}

TEST(PzkReader, ReportsTheLineThatBreaksTheGrammar) {
  const std::string head = "N\r\n45,66\r\n# c\r\n";
  struct Case {
    std::string bytes;
    int line;
  };
  const Case cases[] = {
      {"N\r\n45,66\r\n", 3},
      {"N\r\n45 66\r\n# c\r\n", 2},
      {"N\r\n45,\r\n# c\r\n", 2},
      {head + "L    1    2    3    4 0\r\n", 4},      // too few numbers
      {head + "L    1    2    3    4 0 1 9\r\n", 4},  // too many
      {head + "L    1    2    3    4 0 1 \r\n", 4},   // trailing blank
      {head + "L1 2 3 4 0 1\r\n", 4},                 // no blank after the letter
      {head + "Z    1\r\n", 4},
      {head + "Q    1    2    3    4 0 1\r\nK    0    0   70   70    0 2\r\n", 6},  // no text line
      {head + "P    1    2    3    4    5    x 1\r\n", 4},
  };
  for (const auto& c : cases) {
    try {
      ReadPzk(c.bytes, "X.PZK");
      ADD_FAILURE() << c.bytes;
    } catch (const ReadError& e) {
      EXPECT_EQ(e.line, c.line) << c.bytes;
    }
  }
}

TEST(PzkReader, ReadsAFileFromDisk) {
  test::TempFolder dir;
  PzkWriter w("KT_ZUMEN.PZK", 45, 66);
  w.PlotBox(0, 0, 1, 2, 3, 4, 0, 2);
  ASSERT_TRUE(w.Save(dir.path() / "KT_ZUMEN.PZK"));
  EXPECT_EQ(ReadPzkFile(dir.path() / "KT_ZUMEN.PZK").commands.size(), 1u);
  // A missing file throws ReadError as well.
  EXPECT_THROW(ReadPzkFile(dir.path() / "NONE.PZK"), ReadError);
}

}  // namespace
}  // namespace reportdata
