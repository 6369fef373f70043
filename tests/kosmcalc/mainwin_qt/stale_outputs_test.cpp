/*
 * Checks MatchesNoCase, a case-blind wildcard match in which * stands for any run of characters,
 * the empty run included, and ? for exactly one. It also checks DeleteLoadTimeOutputs, which
 * removes an earlier run's files from a folder and keeps others, such as TNK1.CSV and TNK_MAX.PZK.
 */
#include "kosmcalc/mainwin/stale_outputs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "tests/support/temp_folder.h"

namespace {

using kosmcalc::mainwin::MatchesNoCase;

TEST(StaleOutputsTest, PatternsMatchWithoutCase) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  // TK_DT_.PDT shows * matching nothing; CAL_TN.DAT fails because ? needs one character.
  for (Case c : {Case{"TK_DT_*.PDT", "tk_dt_03.pdt", true},
                 {"TK_DT_*.PDT", "TK_DT_.PDT", true},
                 {"TK_DT_*.PDT", "TK_DATA.PDT", false},
                 {"CAL_TN?.DAT", "CAL_TNK.DAT", true},
                 {"CAL_TN?.DAT", "CAL_TN.DAT", false},
                 {"TNK.CSV", "tnk.csv", true},
                 {"TNK.CSV", "TNK1.CSV", false},
                 {"TNK_Z_*.PZK", "TNK_MAX.PZK", false},
                 {"*a*b", "xaxxab", true}}) {
    EXPECT_EQ(MatchesNoCase(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
  }
}

TEST(StaleOutputsTest, LoadDeletesTheEarlierRunButKeepsWhatTheViewerNeeds) {
  test::TempFolder folder;
  const std::set<std::string> deleted = {"TK_DATA.PDT", "tk_dt_01.PDT", "KT_ZUMEN.PZK",
                                         "TNJ_H_02.PZK", "TNK_Z_01.PZK", "CAL_TNK.DAT",
                                         "tnk.csv",     "CHK_LIST.TMP"};
  const std::set<std::string> kept = {"TNK1.CSV", "TNK_MAX.PZK", "tnk2.csv", "ork_check.csv",
                                      "KOSM_JKN.ORG", "CHK00000.PDT"};
  for (const auto* names : {&deleted, &kept}) {
    for (const auto& name : *names) std::ofstream(folder.path() / name) << "x";
  }
  kosmcalc::mainwin::DeleteLoadTimeOutputs(folder.path());
  std::set<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    left.insert(entry.path().filename().string());
  }
  // The folder must end up holding exactly the kept names, each created with one byte.
  EXPECT_EQ(left, kept);
}

}  // namespace
