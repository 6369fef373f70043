#include "reportdata/pdt_reader.h"

#include <gtest/gtest.h>

#include "reportdata/pdt_writer.h"
#include "tests/support/temp_folder.h"

namespace reportdata {
namespace {

// Builds a page or block record with only form and plot set, the rest left at their defaults.
PdtRecord FormRecord(PdtRecordKind kind, std::string form, std::string plot) {
  PdtRecord r;
  r.kind = kind;
  r.form = std::move(form);
  r.plot = std::move(plot);
  return r;
}

// The kind stays at its default, which must equal what the reader gives a field line.
PdtRecord FieldRecord(int field, std::string text) {
  PdtRecord r;
  r.field = field;
  r.text = std::move(text);
  return r;
}

TEST(PdtReader, ReadsBackEveryRecordTheWriterWrites) {
  PdtWriter w("沈下算出点-No.7", PredictionStampLine({9, 1, 5, 9, 3, 1}));
  w.Page("VORANDEL.PFM");
  w.Field(0, "盛土 工区");
  w.Block("", "YOSOKU7.PZK");
  w.Block("KAIKI.PFM", "KAIKI_7.PZK");
  w.Field(4, "    -0.0123");
  w.Field(5, Cp932Bytes{"\x83\x5c"});
  w.Reserve(12);
  w.BareReserve();
  w.Heading("入力条件チェックリスト");
  w.Field(12, "（m$U2$Z/日）");
  w.Field(13, "a\r\nb");

  PdtFile expected;
  expected.title = "沈下算出点-No.7";
  expected.stamp = {9, 1, 5, 9, 3, 1};
  // PredictionStampLine ends with the text test after its numbers, and that comes back as
  // stamp_text.
  expected.stamp_text = "test";
  PdtRecord reserve;
  reserve.kind = PdtRecordKind::Reserve;
  reserve.lines = 12;
  PdtRecord bare;
  bare.kind = PdtRecordKind::Reserve;
  PdtRecord heading;
  heading.kind = PdtRecordKind::Heading;
  heading.text = "入力条件チェックリスト";
  // The raw CP932 value comes back as text, and the CR LF inside field 13 comes back as two
  // blanks, since the writer turns control characters into blanks.
  expected.records = {
      FormRecord(PdtRecordKind::Page, "VORANDEL.PFM", ""),
      FieldRecord(0, "盛土 工区"),
      FormRecord(PdtRecordKind::Block, "", "YOSOKU7.PZK"),
      FormRecord(PdtRecordKind::Block, "KAIKI.PFM", "KAIKI_7.PZK"),
      FieldRecord(4, "    -0.0123"),
      FieldRecord(5, "ソ"),
      reserve,
      bare,
      heading,
      FieldRecord(12, "（m$U2$Z/日）"),
      FieldRecord(13, "a  b"),
  };
  EXPECT_EQ(ReadPdt(w.Bytes()), expected);
}

TEST(PdtReader, KeepsTheStampTextOfEachForm) {
  const StampTime t{26, 1, 5, 9, 7, 30};
  // An engine stamp's fifteen blanks after the numbers are kept as they are.
  EXPECT_EQ(ReadPdt("T\r\n" + EngineStampLine(t) + "\r\n").stamp_text, std::string(15, ' '));
  auto check_list = ReadPdt("T\r\n" + CheckListStampLine(t, "a.KSM") + "\r\n");
  EXPECT_EQ(check_list.stamp, t);
  // A check-list stamp keeps the blanks before its file name.
  EXPECT_EQ(check_list.stamp_text, "        a.KSM");
}

TEST(PdtReader, ReportsTheLineThatBreaksTheGrammar) {
  struct Case {
    const char* bytes;
    int line;
  };
  const Case cases[] = {
      {"", 1},
      {"T\r\n", 2},
      {"T\r\n  26   1   5\r\n", 2},              // stamp too short
      {"T\r\n  26   x   5   9   7  30\r\n", 2},  // not a number
      {"T\r\n  26   1   5   9   7  30\r\n$1  A.PFM\r\n$X  B\r\n", 4},
      {"T\r\n  26   1   5   9   7  30\r\n1  value\r\n", 3},  // one-digit field
      {"T\r\n  26   1   5   9   7  30\r\n01 value\r\n", 3},  // one blank
      {"T\r\n  26   1   5   9   7  30\r\n$R  many\r\n", 3},
      {"T\r\n  26   1   5   9   7  30\r\n\r\n", 3},  // empty line
  };
  for (const auto& c : cases) {
    try {
      ReadPdt(c.bytes, "X.PDT");
      ADD_FAILURE() << c.bytes;
    } catch (const ReadError& e) {
      EXPECT_EQ(e.line, c.line) << c.bytes;
      EXPECT_EQ(e.file, "X.PDT");
    }
  }
}

TEST(PdtReader, ReadsAFileFromDisk) {
  test::TempFolder dir;
  PdtWriter w("T", EngineStampLine({}));
  w.Page("SJK_0000.PFM");
  ASSERT_TRUE(w.Save(dir.path() / "A.PDT"));
  EXPECT_EQ(ReadPdtFile(dir.path() / "A.PDT").records.size(), 1u);
  try {
    ReadPdtFile(dir.path() / "B.PDT");
    ADD_FAILURE();
  } catch (const ReadError& e) {
    // A missing file fails before any line is read, so the line is 0.
    EXPECT_EQ(e.line, 0);
  }
}

}  // namespace
}  // namespace reportdata
