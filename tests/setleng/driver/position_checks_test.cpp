// Every calculation position is checked before anything is written, against
// the section's x range (that of the soil blocks, both ends included) and
// for soil under it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/setleng/driver/engine_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

using test::ConditionFile;

// A position that cannot be computed ends the run by name and leaves the
// folder as the settlement program left it (no echo, no table, no report),
// even when the positions before it could be computed.
TEST(PositionChecks, APositionThatCannotBeComputedLeavesNoFile) {
  struct Case {
    const char* what;
    std::vector<test::CondPosition> positions;
    bool split;  // the clay in two blocks, from x -100 to -10 and 10 to 100
    const char* message;
  };
  const Case cases[] = {
      {"a millimetre beyond the soil's right edge",
       {{"中央", 0}, {"外", 100.001}},
       false,
       "error: 計算位置「外」(x=100.001m)は土層の範囲（x=-100.000～100.000m）の外にあるため、"
       "沈下量を計算できません。\n計算位置を土層の範囲内に指定してください。"},
      {"in a gap between two soil blocks",
       {{"左", -50}, {"谷間", 0}},
       true,
       "error: 計算位置「谷間」(x=0.000m)の鉛直断面に土層がないため、沈下量を計算できません。\n"
       "計算位置を土層のある位置に指定してください。"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ConditionFile c = test::ClayUnderWideStrip(1);
    c.positions = k.positions;
    if (k.split) {
      c.soils.push_back(c.soils[0]);
      c.soils[0].outline = test::Rectangle(-100, -10, 0, -10);
      c.soils[1].outline = test::Rectangle(10, 100, 0, -10);
    }
    test::TempFolder folder;
    const test::EngineOutcome run = test::RunWithReports(folder.path(), c);
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.notices, std::vector<std::string>{k.message});
    EXPECT_EQ(run.files, std::vector<std::string>{"CAL_TNK.DAT"});
  }
}

// Both ends of the range belong to it: positions on the clay's left and
// right edges (vertical there) stand on its whole 10 m and settle like the
// middle, 1.119 m under the wide strip.
TEST(PositionChecks, PositionsOnTheEdgesOfTheSoilAreComputed) {
  ConditionFile c = test::ClayUnderWideStrip(1);
  c.positions = {{"左端", -100}, {"中央", 0}, {"右端", 100}};
  test::TempFolder folder;
  const test::EngineOutcome run = test::RunWithReports(folder.path(), c);
  ASSERT_EQ(run.code, 0);
  EXPECT_EQ(run.notices, std::vector<std::string>{});
  const auto rows = test::ReadTable(folder.path() / "tnk1.csv");
  ASSERT_EQ(rows.size(), 3u);
  const char* xs[] = {"-100.000000", "0.000000", "100.000000"};
  for (int p = 0; p < 3; ++p) {
    EXPECT_EQ(rows[p], (std::vector<std::string>{xs[p], "0.000000", "1.119000"})) << p;
  }
}

}  // namespace
