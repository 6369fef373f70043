/*
 * Tests the report file names built from a station number, MatchesNoCase (a wildcard match that
 * ignores case), and DeleteReportFiles. DeleteReportFiles is expected to remove the matching
 * regular files of one folder while leaving directories, non-matching names and the contents of
 * subfolders in place.
 */
#include "brelpred/core/report_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/line_file.h"
#include "tests/support/temp_folder.h"

namespace brelpred {
namespace {

namespace fs = std::filesystem;

// The number is written without padding or fixed width, so a two-digit station only makes the name
// longer.
TEST(ReportFiles, NamesHoldThePlainStationNumber) {
  EXPECT_EQ(ReportDataName(7), "BR_PRD7.PDT");
  EXPECT_EQ(TimeSettlementPlotName(7), "YOSOKU7.PZK");
  EXPECT_EQ(RegressionPlotName(12), "KAIKI_12.PZK");
}

TEST(ReportFiles, PatternsMatchWithoutRegardToCase) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  // The whole name must match: a trailing ".bak" or a leading "X" fails. A * may match nothing or
  // several characters, ".PZK" included, and ? matches exactly one.
  const Case cases[] = {
      {"BR_PRD*.PDT", "BR_PRD1.PDT", true},
      {"BR_PRD*.PDT", "br_prd12.pdt", true},
      {"BR_PRD*.PDT", "BR_PRD.PDT", true},
      {"BR_PRD*.PDT", "BR_PRD1.PDT.bak", false},
      {"BR_PRD*.PDT", "XBR_PRD1.PDT", false},
      {"BR_PRD*.PDT", "BR_PRD1.PZK", false},
      {"KAIKI_*.PZK", "KAIKI.PFM", false},
      {"KAIKI_*.PZK", "Kaiki_3.pzk", true},
      {"YOSOKU*.PZK", "YOSOKU1.PZK.PZK", true},
      {"a*b*c", "aXbYbZc", true},
      {"a*b*c", "aXbYcZ", false},
      {"a?c", "abc", true},
      {"a?c", "ac", false},
      {"*", "", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MatchesNoCase(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
  }
}

// The names are sorted because directory_iterator gives no set order.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ReportFiles, DeletesOnlyMatchingRegularFilesOfTheFolder) {
  test::TempFolder dir;
  // The last three names match no report pattern and must remain afterwards.
  for (const char* name : {"BR_PRD1.PDT", "br_prd2.pdt", "Yosoku2.pzk", "KAIKI_13.PZK",
                           "BR_PRD1.TXT", "KAIKI.PFM", "TK_DATA.PDT"}) {
    ASSERT_TRUE(common::WriteFileBytes(dir.path() / name, "x"));
  }
  // A directory with a matching name must survive, because only regular files are deleted.
  fs::create_directory(dir.path() / "YOSOKU9.PZK");
  fs::create_directory(dir.path() / "sub");
  // A matching file inside a subfolder must survive, because only the folder itself is searched.
  ASSERT_TRUE(common::WriteFileBytes(dir.path() / "sub" / "BR_PRD5.PDT", "x"));

  // An empty result is expected here, with the four matching files gone.
  EXPECT_TRUE(DeleteReportFiles(dir.path()).empty());
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"BR_PRD1.TXT", "KAIKI.PFM", "TK_DATA.PDT",
                                                         "YOSOKU9.PZK", "sub"}));
  EXPECT_TRUE(fs::exists(dir.path() / "sub" / "BR_PRD5.PDT"));
}

}  // namespace
}  // namespace brelpred
