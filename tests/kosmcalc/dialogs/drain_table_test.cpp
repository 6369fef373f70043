#include "kosmcalc/dialogs/drain_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "tests/kosmcalc/support/memory_table_grid.h"

namespace {

using namespace kosmcalc::dialogs;
using kosmcalc::model::Project;

struct BetaCase {
  std::int16_t method;
  double n;
  double as;
  double beta;
};

TEST(ReductionFactorTest, WorkedCases) {
  const BetaCase cases[] = {
      {1, 3, 0.2, 0.714},                    // 1 / 1.4 = 0.7143
      {2, 5, 0.3, 0.455},                    // 1 / 2.2 = 0.4545
      {1, 3, 0.5, 0.5},                      // high replacement from 0.5 on: 1 - as
      {1, 3, 0.7, 0.3},   {1, 3, 1.0, 1},    // 1 - as = 0 < 0.001
      {1, 3, 1.5, 1},                        // negative
      {1, 8, 0.0, 1},                        // no replacement
      {1, 1, 0.4, 1},                        // n = 1: no stress concentration
      {0, 5, 0.3, 1},                        // no drains
      {0, 3, 0.7, 1},     {1, -3, 0.25, 1},  // (n - 1) as + 1 = 0: no value
      {1, -4, 0.25, 1},                      // formula value -4
  };
  for (const BetaCase& c : cases)
    EXPECT_DOUBLE_EQ(ReductionFactor(c.method, c.n, c.as), c.beta)
        << c.method << " " << c.n << " " << c.as;
}

class DrainTableTest : public testing::Test {
 protected:
  DrainTableTest() {
    p.Counts.SoilBlockCount = 2;
    p.SoilBlocks[0].Name = "Ac1";
    p.SoilBlocks[1].Name = "Ac2";
    p.Improvements[1].Method = 1;
    p.Improvements[1].Spacing = 1.2;
    p.Improvements[1].Diameter = 0.05;
  }
  std::unique_ptr<Project> project = std::make_unique<Project>();
  Project& p = *project;
  test::MemoryTableGrid grid;
};

TEST_F(DrainTableTest, SetsUpTwoFixedColumnsAndFills) {
  LoadDrainTable(p, grid);
  auto has = [&](const std::string& line) {
    return std::find(grid.lines.begin(), grid.lines.end(), line) != grid.lines.end();
  };
  EXPECT_TRUE(has("fixed cols 2"));
  EXPECT_TRUE(has("lock 1"));
  EXPECT_TRUE(has("height 0 500"));
  EXPECT_TRUE(has("format 6 #0.000000"));
  EXPECT_TRUE(has("combo 2 無処理|ドレーン工法（三角形）|ドレーン工法（四角形）"));
  EXPECT_EQ(grid.Rows(), 3);
  EXPECT_EQ(grid.Cols(), 9);
  const std::vector<std::string> headers = {
      "No.",    "土層名称",   "促進工法",     "打設間隔 d  (m)", "直径 dw  (m)",
      "係数 α", "係数 Kc/kw", "応力分担比 n", "砂杭置換率 as"};
  for (int c = 0; c < 9; ++c) EXPECT_EQ(grid.TextMatrix(0, c), headers[c]) << c;
  const std::vector<std::string> row2 = {"2",        "Ac2",   "ドレーン工法（三角形）",
                                         "1.200",    "0.050", "1.000",
                                         "0.000000", "0.000", "0.000"};
  for (int c = 0; c < 9; ++c) EXPECT_EQ(grid.TextMatrix(2, c), row2[c]) << c;
  EXPECT_EQ(grid.TextMatrix(1, 2), "無処理");
  EXPECT_EQ(grid.LastDataRow(), 2);
}

TEST_F(DrainTableTest, OkStoresParametersAndComputesBeta) {
  LoadDrainTable(p, grid);
  grid.Type(1, 2, "ドレーン工法（四角形）");
  grid.Type(1, 6, "0.25");
  grid.Type(1, 7, "3");
  grid.Type(1, 8, "0.2");
  grid.Type(2, 7, "5");
  grid.Type(2, 8, "0.3");
  StoreDrainTable(grid, p);
  EXPECT_EQ(p.Improvements[0].Method, 2);
  EXPECT_EQ(p.Improvements[0].KcKw, 0.25);
  EXPECT_DOUBLE_EQ(p.Improvements[0].Beta, 0.714);
  EXPECT_DOUBLE_EQ(p.Improvements[1].Beta, 0.455);
  EXPECT_EQ(p.Improvements[1].Spacing, 1.2);
  test::MemoryTableGrid again;
  LoadDrainTable(p, again);
  EXPECT_EQ(again.TextMatrix(1, 6), "0.250000");
}

TEST_F(DrainTableTest, UnknownMethodTextKeepsTheMethodAndBetaFollowsIt) {
  for (std::int16_t kept : {0, 1}) {
    p.Improvements[0].Method = kept;
    LoadDrainTable(p, grid);
    grid.Type(1, 2, "");
    grid.Type(1, 7, "3");
    grid.Type(1, 8, "0.7");
    StoreDrainTable(grid, p);
    EXPECT_EQ(p.Improvements[0].Method, kept);
    EXPECT_DOUBLE_EQ(p.Improvements[0].Beta, kept == 0 ? 1.0 : 0.3);
  }
}

TEST_F(DrainTableTest, NoBlocksStoresNothing) {
  p.Counts.SoilBlockCount = 0;
  p.Improvements[0].Beta = 0.5;
  LoadDrainTable(p, grid);
  EXPECT_EQ(grid.Rows(), 1);
  StoreDrainTable(grid, p);
  EXPECT_EQ(p.Improvements[0].Beta, 0.5);
}

}  // namespace
