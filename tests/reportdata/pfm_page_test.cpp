/*
 * Checks PfmPageWriter and ReadPfmPage. A page file is its name line, a count line, then the lines
 * as given, each ended by CR LF, with a CR inside a line turned into a blank. The writer takes at
 * most kPfmPageLines lines, and the reader refuses a bad count or more lines than the count
 * allows, reporting the line that breaks.
 */
#include "reportdata/pfm_page.h"

#include <gtest/gtest.h>

#include "common/line_file.h"
#include "tests/support/temp_folder.h"

namespace reportdata {
namespace {

TEST(PfmPage, WritesNameLineCountAndLinesAsTheyStand) {
  PfmPageWriter w("C_LIST00.PFM");
  EXPECT_TRUE(w.AddLine(Cp932Bytes{"  1:  \x83\x5c"}));
  EXPECT_TRUE(w.AddLine(Cp932Bytes{""}));
  EXPECT_TRUE(w.AddLine(Cp932Bytes{"a\rb"}));
  // The count line reads 63, the capacity, though only three lines were added.
  EXPECT_EQ(w.Bytes(), "C_LIST00.PFM\r\n63\r\n  1:  \x83\x5c\r\n\r\na b\r\n");
  EXPECT_EQ(ReadPfmPage(w.Bytes()), (PfmPage{"C_LIST00.PFM", 63, {"  1:  \x83\x5c", "", "a b"}}));
}

TEST(PfmPage, HoldsAtMostSixtyThreeLines) {
  PfmPageWriter w("C_LIST01.PFM");
  for (int i = 0; i < kPfmPageLines; ++i) ASSERT_TRUE(w.AddLine(Cp932Bytes{"x"}));
  // The 64th line is refused and not written.
  EXPECT_FALSE(w.AddLine(Cp932Bytes{"y"}));
  EXPECT_EQ(w.LineCount(), 63);
  EXPECT_EQ(ReadPfmPage(w.Bytes()).lines.size(), 63u);
}

TEST(PfmPage, ReaderRefusesWhatIsNoPageFile) {
  struct Case {
    std::string bytes;
    int line;
  };
  std::string overfull = "P\r\n2\r\na\r\nb\r\nc\r\n";
  const Case cases[] = {
      {"", 1}, {"P\r\n", 2}, {"P\r\nx\r\n", 2}, {"P\r\n64\r\n", 2}, {overfull, 5}};
  for (const auto& c : cases) {
    try {
      ReadPfmPage(c.bytes);
      ADD_FAILURE() << c.bytes;
    } catch (const ReadError& e) {
      EXPECT_EQ(e.line, c.line) << c.bytes;
    }
  }
}

TEST(PfmPage, SaveAndReadFromDisk) {
  test::TempFolder dir;
  PfmPageWriter w("C_LIST100.PFM");
  w.AddLine(Cp932Bytes{"line"});
  ASSERT_TRUE(w.Save(dir.path() / "C_LIST100.PFM"));
  EXPECT_EQ(ReadPfmPageFile(dir.path() / "C_LIST100.PFM").name, "C_LIST100.PFM");
}

}  // namespace
}  // namespace reportdata
