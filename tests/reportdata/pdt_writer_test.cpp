/*
 * Pins the exact bytes PdtWriter puts out: a title line and a stamp line, then one line per
 * record, each ended by CR LF and in CP932. RecordBytes writes with a fixed title and stamp and
 * cuts those two lines off, so each case compares the record bytes alone. The tests cover each
 * stamp form, each record shape and its columns, control characters turned into blanks, and values
 * too large for their columns, which throw instead of being written.
 */
#include "reportdata/pdt_writer.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/line_file.h"
#include "tests/support/temp_folder.h"

namespace reportdata {
namespace {

const StampTime kStamp{26, 1, 5, 9, 7, 30};  // 5 January 2026, 09:07:30

// The bytes a writer adds after its title and stamp lines.
std::string RecordBytes(const std::function<void(PdtWriter&)>& write) {
  PdtWriter w("T", "S");
  write(w);
  // The fixed title and stamp lines, T and S each with CR LF, are six bytes.
  return w.Bytes().substr(std::string("T\r\nS\r\n").size());
}

TEST(PdtWriter, StampLinesInEachProgramsForm) {
  struct Case {
    std::string line;
    std::string expected;
  };
  // The engine stamp is six numbers right aligned in four columns, then fifteen blanks: 24 + 15 =
  // 39 bytes. The check-list stamp puts eight blanks before the name, and the prediction stamp
  // pads each number to two digits with a zero and ends with test.
  const Case cases[] = {
      {EngineStampLine(kStamp), "  26   1   5   9   7  30" + std::string(15, ' ')},
      {CheckListStampLine(kStamp, "無題"), "  26   1   5   9   7  30        無題"},
      {PredictionStampLine({24, 12, 13, 21, 5, 7}), "  24  12  13  21  05  07test"},
      {PredictionStampLine({9, 1, 5, 9, 3, 1}), "  09  01  05  09  03  01test"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.line, c.expected);
  EXPECT_EQ(EngineStampLine(kStamp).size(), 39u);
}

TEST(PdtWriter, StampTimeTakesTheYearsLastTwoDigits) {
  std::tm t{};
  t.tm_year = 126;  // years since 1900
  t.tm_mon = 0;     // January
  t.tm_mday = 5;
  t.tm_hour = 9;
  t.tm_min = 7;
  t.tm_sec = 30;
  // tm_year 126 becomes 26 and tm_mon 0 becomes month 1.
  EXPECT_EQ(StampTime::FromTm(t), kStamp);
}

TEST(PdtWriter, TitleAndStampAreTheFirstTwoLinesInCp932) {
  PdtWriter w("検討条件", CheckListStampLine(kStamp, "無題"));
  // The title and the check-list name are converted to CP932; the stamp's numbers and blanks are
  // unchanged.
  EXPECT_EQ(w.Bytes(),
            "\x8c\x9f\x93\xa2\x8f\xf0\x8c\x8f\r\n"
            "  26   1   5   9   7  30        \x96\xb3\x91\xe8\r\n");
}

TEST(PdtWriter, WritesEveryRecordShapeExactly) {
  struct Case {
    const char* what;
    std::function<void(PdtWriter&)> write;
    std::string expected;
  };
  // A page is $1 and a block $0, then two blanks and the form name padded to sixteen columns
  // before the plot name: TIJ_0003.PFM is 12 characters plus 4 blanks. With no form, sixteen
  // blanks stand in its place, 18 after the $1; a form alone gets no padding. A field is its
  // two-digit number, two blanks and the value with its leading blanks kept; Superscript text
  // becomes $U and $Z markers; Cp932Bytes go out unconverted; a reserve is $R and two blanks with
  // an optional count.
  const Case cases[] = {
      {"page, form alone", [](PdtWriter& w) { w.Page("SJK_0000.PFM"); }, "$1  SJK_0000.PFM\r\n"},
      {"page, form and plot", [](PdtWriter& w) { w.Page("TIJ_0003.PFM", "TIJ_0003.PZK"); },
       "$1  TIJ_0003.PFM    TIJ_0003.PZK\r\n"},
      {"page, plot alone", [](PdtWriter& w) { w.Page("", "KT_ZUMEN.PZK"); },
       "$1" + std::string(18, ' ') + "KT_ZUMEN.PZK\r\n"},
      {"block, form alone", [](PdtWriter& w) { w.Block("C_LIST100.PFM"); },
       "$0  C_LIST100.PFM\r\n"},
      {"block, short form and plot", [](PdtWriter& w) { w.Block("KAIKI.PFM", "KAIKI_7.PZK"); },
       "$0  KAIKI.PFM       KAIKI_7.PZK\r\n"},
      {"block, plot alone", [](PdtWriter& w) { w.Block("", "YOSOKU7.PZK"); },
       "$0" + std::string(18, ' ') + "YOSOKU7.PZK\r\n"},
      {"field with leading blanks", [](PdtWriter& w) { w.Field(4, "    -0.0123"); },
       "04      -0.0123\r\n"},
      {"field in CP932", [](PdtWriter& w) { w.Field(7, " 両面 "); }, "07   \x97\xbc\x96\xca \r\n"},
      {"empty cell of dashes", [](PdtWriter& w) { w.Field(20, "───"); },
       "20  \x84\x9f\x84\x9f\x84\x9f\r\n"},
      {"superscript", [](PdtWriter& w) { w.Field(12, "(m" + Superscript("2") + "/kN)"); },
       "12  (m$U2$Z/kN)\r\n"},
      {"raw CP932 value", [](PdtWriter& w) { w.Field(0, Cp932Bytes{"\x83\x5c\x95\x5c"}); },
       "00  \x83\x5c\x95\x5c\r\n"},
      {"empty value", [](PdtWriter& w) { w.Field(1, ""); }, "01  \r\n"},
      {"reserve", [](PdtWriter& w) { w.Reserve(14); }, "$R  14\r\n"},
      {"bare reserve", [](PdtWriter& w) { w.BareReserve(); }, "$R  \r\n"},
      {"heading", [](PdtWriter& w) { w.Heading("入力条件チェックリスト"); },
       "$N0 \x93\xfc\x97\xcd\x8f\xf0\x8c\x8f\x83\x60\x83\x46\x83\x62\x83\x4e\x83\x8a\x83\x58\x83"
       "\x67\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(RecordBytes(c.write), c.expected) << c.what;
}

TEST(PdtWriter, ControlCharactersBecomeBlanks) {
  struct Case {
    const char* what;
    std::function<void(PdtWriter&)> write;
    std::string expected;
  };
  // Each CR, LF, tab and DEL becomes one blank, so a CR LF pair becomes two, and a value cannot
  // start a new record line such as $1.
  const Case cases[] = {
      {"field", [](PdtWriter& w) { w.Field(1, "a\r\n$1  X.PFM\tb"); }, "01  a  $1  X.PFM b\r\n"},
      {"raw field", [](PdtWriter& w) { w.Field(2, Cp932Bytes{"\x83\x5c\n\x7f"}); },
       "02  \x83\x5c  \r\n"},
      {"heading", [](PdtWriter& w) { w.Heading("x\ny"); }, "$N0 x y\r\n"},
      {"plot name", [](PdtWriter& w) { w.Block("", "A\rB.PZK"); },
       "$0" + std::string(18, ' ') + "A B.PZK\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(RecordBytes(c.write), c.expected) << c.what;

  // The title and stamp lines are cleaned the same way.
  PdtWriter w("a\nb", CheckListStampLine(kStamp, "x\r\ny.KSM"));
  EXPECT_EQ(w.Bytes(), "a b\r\n  26   1   5   9   7  30        x  y.KSM\r\n");
}

TEST(PdtWriter, RefusesWhatTheLineCannotHold) {
  PdtWriter w("T", "S");
  // Field numbers must fit two digits, 0 to 99.
  EXPECT_THROW(w.Field(100, "x"), std::out_of_range);
  EXPECT_THROW(w.Field(-1, "x"), std::out_of_range);
  // A seventeen-character form name overflows its sixteen columns and is refused.
  EXPECT_THROW(w.Page("SEVENTEEN_CHARS.P", "A.PZK"), std::invalid_argument);
  w.Block("SIXTEEN_CHAR.PFM", "A.PZK");  // fills the form column exactly
  // A sixteen-character form leaves no blank before the plot name.
  EXPECT_EQ(w.Bytes(), "T\r\nS\r\n$0  SIXTEEN_CHAR.PFMA.PZK\r\n");
}

TEST(PdtWriter, SaveWritesTheWholeFile) {
  test::TempFolder dir;
  PdtWriter w("T", EngineStampLine(kStamp));
  w.Page("SJK_0000.PFM");
  ASSERT_TRUE(w.Save(dir.path() / "TK_DATA.PDT"));
  EXPECT_EQ(common::ReadFileBytes(dir.path() / "TK_DATA.PDT"), w.Bytes());
  // Save returns false when the folder does not exist.
  EXPECT_FALSE(w.Save(dir.path() / "missing" / "TK_DATA.PDT"));
}

}  // namespace
}  // namespace reportdata
