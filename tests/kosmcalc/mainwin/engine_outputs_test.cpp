/*
 * Tests case-insensitive file-name patterns with "*" and "?", and the deletion of engine outputs
 * from a folder. A fixture fills a temporary folder with one-byte files, some matching output
 * patterns in either case and some not. DeleteOutputs then runs with one of two lists, and the
 * names that remain are compared as a set.
 */
#include "kosmcalc/mainwin/engine_outputs.h"

#include <gtest/gtest.h>

#include <set>

#include "common/line_file.h"
#include "tests/support/temp_folder.h"

namespace kosmcalc::mainwin {
namespace {

// "*" may match an empty run, and "?" needs exactly one character. The whole name must match, so a
// trailing ".bak" fails, while extra dots inside a "*" run pass.
TEST(MatchesNoCase, Patterns) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  const Case cases[] = {
      {"TNK.CSV", "tnk.csv", true},           {"TNK.CSV", "tnk1.csv", false},
      {"TK_DT_*.PDT", "TK_DT_01.PDT", true},  {"TK_DT_*.PDT", "tk_dt_.pdt", true},
      {"TK_DT_*.PDT", "TK_DATA.PDT", false},  {"CAL_TN?.DAT", "CAL_TNK.DAT", true},
      {"CAL_TN?.DAT", "CAL_TN.DAT", false},   {"TNK_Z_*.PZK", "TNK_Z_01.PZK.bak", false},
      {"TNJ_H_*.PZK", "TNJ_H_1.2.PZK", true}, {"*", "", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchesNoCase(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
  }
}

// Names of the folder's direct entries. A set makes the result independent of directory iteration
// order.
std::set<std::string> Files(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    names.insert(e.path().filename().string());
  }
  return names;
}

class DeleteOutputsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name :
         {"TK_DATA.PDT", "tk_dt_01.pdt", "TK_DT_02.PDT", "KT_ZUMEN.PZK", "TNJ_H_01.PZK",
          "TNK_Z_01.PZK", "CAL_TNK.DAT", "tnk.csv", "tnk1.csv", "CHK_LIST.TMP", "TNK_MAX.PZK",
          "tnk2.csv", "ork_check.csv", "CHK00000.PDT", "C_LIST00.PFM", "KOSM_JKN.ORG"}) {
      common::WriteFileBytes(dir.path() / name, "x");
    }
  }
  test::TempFolder dir;
};

TEST_F(DeleteOutputsTest, BeforeARunEverythingTheRunWritesAnewGoes) {
  DeleteOutputs(dir.path(), kRunOutputs);
  EXPECT_EQ(Files(dir.path()),
            (std::set<std::string>{"TNK_MAX.PZK", "tnk2.csv", "ork_check.csv", "CHK00000.PDT",
                                   "C_LIST00.PFM", "KOSM_JKN.ORG"}));
}

// The stale list differs from the run list only in sparing tnk1.csv.
TEST_F(DeleteOutputsTest, StaleOutputsKeepThePositionTable) {
  DeleteOutputs(dir.path(), kStaleOutputs);
  EXPECT_EQ(Files(dir.path()),
            (std::set<std::string>{"tnk1.csv", "TNK_MAX.PZK", "tnk2.csv", "ork_check.csv",
                                   "CHK00000.PDT", "C_LIST00.PFM", "KOSM_JKN.ORG"}));
}

// Passes as long as the call returns without throwing for a folder that does not exist.
TEST(DeleteOutputs, MissingFolderIsNoFailure) {
  test::TempFolder dir;
  DeleteOutputs(dir.path() / "gone", kRunOutputs);
}

}  // namespace
}  // namespace kosmcalc::mainwin
