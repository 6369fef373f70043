/*
 * Checks how ReadProfileResult and ReadPositionResult copy the engine's CSV tables from a run
 * folder into a Project, and how the Clear functions reset them. Tests write rows from Table,
 * where row i holds X = i, GroundLevel = 10 + i and Settlement = -0.001 i, so each stored cell can
 * be checked by its index. File names are found whether written in lower or upper case.
 */
#include "kosmcalc/mainwin/result_reader.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/format.h"
#include "common/line_file.h"
#include "tests/support/temp_folder.h"

namespace kosmcalc::mainwin {
namespace {

// rows lines "i,10+i,-0.001*i" in the engine's six-decimal form.
std::string Table(int rows) {
  common::LineBuffer b;
  for (int i = 0; i < rows; ++i)
    b.Add(common::Format("%lf,%lf,%lf", i * 1.0, 10.0 + i, -0.001 * i));
  return b.Bytes();
}

class ResultReaderTest : public ::testing::Test {
 protected:
  test::TempFolder dir;
  std::unique_ptr<model::Project> project = std::make_unique<model::Project>();
};

TEST_F(ResultReaderTest, ProfileFillsRows0To999AndLeavesRow1000) {
  common::WriteFileBytes(dir.path() / "tnk.csv", Table(1000));
  // Row 1000 lies past the profile result rows; its 7s show that the reader leaves it alone.
  project->ProfileResult[1000] = {7, 7, 7};
  ASSERT_TRUE(ReadProfileResult(dir.path(), *project));
  EXPECT_DOUBLE_EQ(project->ProfileResult[0].GroundLevel, 10.0);
  EXPECT_DOUBLE_EQ(project->ProfileResult[999].X, 999.0);
  EXPECT_DOUBLE_EQ(project->ProfileResult[999].Settlement, -0.999);
  EXPECT_DOUBLE_EQ(project->ProfileResult[1000].X, 7);
}

// The engine writes both tables on every run that ends well; one that is
// missing means the run failed.
TEST_F(ResultReaderTest, MissingTableIsAFailure) {
  project->ProfileResult[0] = {1, 2, 3};
  EXPECT_FALSE(ReadProfileResult(dir.path(), *project));
  EXPECT_DOUBLE_EQ(project->ProfileResult[0].Settlement, 3);
  project->PositionResult[0] = {1, 2, 3};
  // Unlike the profile read, the position read resets its rows even when no file is found, so row
  // 0 shows the no-result Settlement -1.
  EXPECT_FALSE(ReadPositionResult(dir.path(), *project));
  EXPECT_DOUBLE_EQ(project->PositionResult[0].Settlement, -1.0);
}

TEST_F(ResultReaderTest, ClearingLeavesTheTablesAsNoRunFilledThem) {
  // ClearProfileResult zeroes rows 0 to 999 and keeps row 1000; ClearPositionResult sets the rows
  // up to 39 to X 0 with Settlement -1.
  project->ProfileResult[999] = {1, 2, 3};
  project->ProfileResult[1000] = {4, 5, 6};
  project->PositionResult[39] = {1, 2, 3};
  ClearProfileResult(*project);
  ClearPositionResult(*project);
  EXPECT_DOUBLE_EQ(project->ProfileResult[999].Settlement, 0);
  EXPECT_DOUBLE_EQ(project->ProfileResult[999].X, 0);
  EXPECT_DOUBLE_EQ(project->ProfileResult[1000].Settlement, 6);  // not a result row
  EXPECT_DOUBLE_EQ(project->PositionResult[39].Settlement, -1.0);
  EXPECT_DOUBLE_EQ(project->PositionResult[39].X, 0);
}

TEST_F(ResultReaderTest, ShortOrBrokenProfileFailsAfterTheGoodRows) {
  // 999 rows are one short: the read fails, but rows 0 to 998 are already stored.
  common::WriteFileBytes(dir.path() / "TNK.CSV", Table(999));
  EXPECT_FALSE(ReadProfileResult(dir.path(), *project));
  EXPECT_DOUBLE_EQ(project->ProfileResult[998].X, 998.0);

  // A bad first line (two fields, a non-number, four fields or an empty line) fails the read even
  // though 1000 good rows follow it.
  for (const char* bad : {"1.0,2.0\r\n", "1.0,x,3.0\r\n", "1.0,2.0,3.0,4.0\r\n", "\r\n"}) {
    common::WriteFileBytes(dir.path() / "TNK.CSV", std::string(bad) + Table(1000));
    EXPECT_FALSE(ReadProfileResult(dir.path(), *project)) << bad;
  }
}

TEST_F(ResultReaderTest, ThreePositionsLeaveTheOtherRowsWithoutResult) {
  for (auto& row : project->PositionResult) row = {5, 5, 5};
  project->Counts.PositionCount = 3;
  common::WriteFileBytes(dir.path() / "tnk1.csv", Table(3));
  ASSERT_TRUE(ReadPositionResult(dir.path(), *project));
  EXPECT_DOUBLE_EQ(project->PositionResult[2].X, 2.0);
  EXPECT_DOUBLE_EQ(project->PositionResult[2].Settlement, -0.002);
  for (int i = 3; i < 40; ++i) {
    EXPECT_EQ(project->PositionResult[i].X, 0);
    EXPECT_EQ(project->PositionResult[i].GroundLevel, 0);
    EXPECT_EQ(project->PositionResult[i].Settlement, -1.0);
  }
  // Rows 0 to 39 are the position results; row 40 keeps its 5.
  EXPECT_EQ(project->PositionResult[40].X, 5);
}

TEST_F(ResultReaderTest, PositionTableShorterThanThePositionsFails) {
  project->Counts.PositionCount = 4;
  common::WriteFileBytes(dir.path() / "TNK1.CSV", Table(3));
  EXPECT_FALSE(ReadPositionResult(dir.path(), *project));
  // Row 2 was stored before the missing fourth row failed the read.
  EXPECT_DOUBLE_EQ(project->PositionResult[2].GroundLevel, 12.0);
}

}  // namespace
}  // namespace kosmcalc::mainwin
