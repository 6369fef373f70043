/*
 * Tests that WriteCheckListReport reads the CP932 lines of CHK_LIST.TMP in the given folder and
 * writes the head file CHK00000.PDT and the page files C_LISTnn.PFM. The head holds a title, a
 * stamp line, a second title line and one "$0" line per page. Each page starts with its own name
 * and "63", then holds up to 63 check list lines. The fixture writes the numbered input lines, and
 * Read decodes a written file back into lines.
 */
#include "kosmcalc/mainwin/check_list_report.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/cp932.h"
#include "common/format.h"
#include "common/line_file.h"
#include "tests/support/temp_folder.h"

namespace kosmcalc::mainwin {
namespace {

using Lines = std::vector<std::string>;

class CheckListReportTest : public ::testing::Test {
 protected:
  CheckListReportTest() {
    // The stamp line gives the first members of the three stamps and then their second members,
    // each right-aligned in four columns: 26 1 5, then 9 7 30.
    conditions.CalcStamp[0] = {26, 9};
    conditions.CalcStamp[1] = {1, 7};
    conditions.CalcStamp[2] = {5, 30};
  }
  void WriteCheckList(int lines) {
    common::LineBuffer b;
    // Numbered lines let the page split be checked by content.
    for (int i = 1; i <= lines; ++i) b.Add(common::ToCp932(common::Format("行 %d", i)));
    common::WriteFileBytes(dir.path() / "CHK_LIST.TMP", b.Bytes());
  }
  Lines Read(const char* name) {
    Lines lines;
    for (const auto& l : common::ReadLines(dir.path() / name).value_or(Lines{}))
      lines.push_back(common::FromCp932(l));
    return lines;
  }

  test::TempFolder dir;
  model::CalcConditions conditions;
};

TEST_F(CheckListReportTest, UntitledStampLine) {
  WriteCheckList(1);
  ASSERT_TRUE(WriteCheckListReport(dir.path(), conditions, "無題"));
  EXPECT_EQ(Read("CHK00000.PDT"),
            (Lines{"入力条件チェックリスト", "  26   1   5   9   7  30        無題",
                   "$N0 入力条件チェックリスト", "$0  C_LIST00.PFM"}));
}

TEST_F(CheckListReportTest, StampShowsTheFileNameWithItsExtension) {
  WriteCheckList(1);
  ASSERT_TRUE(WriteCheckListReport(dir.path(), conditions, "/data/盛土.KSM"));
  EXPECT_EQ(Read("CHK00000.PDT")[1], "  26   1   5   9   7  30        盛土.KSM");
}

TEST_F(CheckListReportTest, LinesArePagedBy63) {
  WriteCheckList(130);
  ASSERT_TRUE(WriteCheckListReport(dir.path(), conditions, "無題"));
  const Lines report = Read("CHK00000.PDT");
  // 130 lines fill pages of 63, 63 and 4, so three page lines follow the three fixed head lines.
  EXPECT_EQ(Lines(report.begin() + 3, report.end()),
            (Lines{"$0  C_LIST00.PFM", "$0  C_LIST01.PFM", "$0  C_LIST02.PFM"}));
  const Lines first = Read("C_LIST00.PFM");
  ASSERT_EQ(first.size(), 65u);
  EXPECT_EQ(first[0], "C_LIST00.PFM");
  // The second line reads 63 on every page, the short last page included.
  EXPECT_EQ(first[1], "63");
  EXPECT_EQ(first[2], "行 1");
  EXPECT_EQ(first[64], "行 63");
  EXPECT_EQ(Read("C_LIST01.PFM").size(), 65u);
  EXPECT_EQ(Read("C_LIST02.PFM"),
            (Lines{"C_LIST02.PFM", "63", "行 127", "行 128", "行 129", "行 130"}));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "C_LIST03.PFM"));
}

TEST_F(CheckListReportTest, ExactlyOnePageLeavesNoEmptySecondPage) {
  WriteCheckList(63);
  ASSERT_TRUE(WriteCheckListReport(dir.path(), conditions, "無題"));
  EXPECT_EQ(Read("CHK00000.PDT").size(), 4u);
  EXPECT_EQ(Read("C_LIST00.PFM").size(), 65u);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "C_LIST01.PFM"));
}

TEST_F(CheckListReportTest, EmptyCheckListLeavesAnEmptyFirstPage) {
  WriteCheckList(0);
  common::WriteFileBytes(dir.path() / "C_LIST00.PFM", "old");
  ASSERT_TRUE(WriteCheckListReport(dir.path(), conditions, "無題"));
  // With no lines the head has no page line, yet page 00 is still rewritten empty.
  EXPECT_EQ(Read("CHK00000.PDT").size(), 3u);
  EXPECT_EQ(common::ReadFileBytes(dir.path() / "C_LIST00.PFM"), "");
}

TEST_F(CheckListReportTest, PagesOfAnEarlierRunBeyondThisOneStay) {
  common::WriteFileBytes(dir.path() / "C_LIST01.PFM", "old");
  WriteCheckList(2);
  ASSERT_TRUE(WriteCheckListReport(dir.path(), conditions, "無題"));
  EXPECT_EQ(Read("CHK00000.PDT").size(), 4u);
  // Only the pages this run writes are replaced, so a stale later page is left in place.
  EXPECT_EQ(common::ReadFileBytes(dir.path() / "C_LIST01.PFM"), "old");
}

TEST_F(CheckListReportTest, MissingCheckListFailsWithTheHeadWritten) {
  EXPECT_FALSE(WriteCheckListReport(dir.path(), conditions, "無題"));
  // The head is written before the check list is read, so its three lines exist even when the call
  // fails.
  EXPECT_EQ(Read("CHK00000.PDT").size(), 3u);
}

TEST(CheckListPageName, AtLeastTwoDigits) {
  EXPECT_EQ(CheckListPageName(0), "C_LIST00.PFM");
  EXPECT_EQ(CheckListPageName(7), "C_LIST07.PFM");
  // Numbers of 100 and above widen the name rather than wrap.
  EXPECT_EQ(CheckListPageName(100), "C_LIST100.PFM");
}

}  // namespace
}  // namespace kosmcalc::mainwin
