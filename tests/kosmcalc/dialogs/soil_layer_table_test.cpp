/*
 * Tests the soil-layer table, which loads a project's soil blocks into a grid, stores the grid
 * back into the model and keeps a copy that Cancel or the close box put back. Each test fills a
 * MemoryTableGrid with LoadSoilLayerTable, types into cells with Type, then calls
 * StoreSoilLayerTable and checks the model or the lines the grid recorded. The fixture holds two
 * blocks, a clay and a sand, whose codes the tests read back as cell texts. Refusals are checked
 * by the last line of the one shown message and by the cell that becomes current.
 */
#include "kosmcalc/dialogs/soil_layer_table.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/kosmcalc/support/memory_table_grid.h"
#include "tests/support/scripted_message_box.h"

namespace {

using namespace kosmcalc::dialogs;
using kosmcalc::model::Project;

class SoilLayerTableTest : public testing::Test {
 protected:
  SoilLayerTableTest() {
    p.Counts.SoilBlockCount = 2;
    p.SoilBlocks[0].Name = "Ac1";
    p.SoilBlocks[0].UnitWeight = 6.5;
    // Shown by FillsTextsOfTheCodes as 粘性土, 非圧密層, 片面排水, Cc 0.350 and N 2.0.
    p.SoilProps[0] = {0, 4, 1, 0.35, 0, 0, 2};
    p.SoilBlocks[1].Name = "As1";
    p.SoilBlocks[1].UnitWeight = 9;
    // Shown as 砂質土, DeBeer, 両面排水 and N 12.5, so both codes of each drop-down appear across the two
    // rows.
    p.SoilProps[1] = {1, 5, 0, 0, 0, 0, 12.5};
  }
  std::unique_ptr<Project> project = std::make_unique<Project>();
  Project& p = *project;
  test::MemoryTableGrid grid;
  test::ScriptedMessageBox messages;
};

TEST_F(SoilLayerTableTest, SetsUpOneLockedRowPerBlock) {
  LoadSoilLayerTable(p, grid);
  // One header row plus one row per block: 1 + 2 = 3.
  EXPECT_EQ(grid.Rows(), 3);
  EXPECT_EQ(grid.Cols(), 8);
  const std::vector<std::string> headers = {"No.",      "土層名称",          "土質", "沈下計算",
                                            "排水条件", "有効重量  (kN/m3)", "N値",  "圧縮指数Cc"};
  for (int c = 0; c < 8; ++c) EXPECT_EQ(grid.TextMatrix(0, c), headers[c]) << c;
  auto has = [&](const std::string& line) {
    return std::find(grid.lines.begin(), grid.lines.end(), line) != grid.lines.end();
  };
  EXPECT_TRUE(has("lock 1"));
  EXPECT_TRUE(has("height 0 500"));
  EXPECT_TRUE(has("width 1 2000"));
  EXPECT_TRUE(has("format 6 #0.0"));
  // The method list order is not the code order: DeBeer comes fifth but stores code 5, and 非圧密層
  // comes sixth but stores code 4.
  EXPECT_TRUE(has("combo 3 e-LogP法|Cc法|Mv法|B.K.Hough|DeBeer|非圧密層"));
  EXPECT_TRUE(has("combo 2 粘性土|砂質土"));
  EXPECT_TRUE(has("combo 4 両面排水|片面排水"));
}

TEST_F(SoilLayerTableTest, FillsTextsOfTheCodes) {
  LoadSoilLayerTable(p, grid);
  EXPECT_EQ(grid.LastDataRow(), 2);
  const std::vector<std::vector<std::string>> rows = {
      {"1", "Ac1", "粘性土", "非圧密層", "片面排水", "6.500", "2.0", "0.350"},
      {"2", "As1", "砂質土", "DeBeer", "両面排水", "9.000", "12.5", "0.000"}};
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 8; ++c) EXPECT_EQ(grid.TextMatrix(r + 1, c), rows[r][c]) << r << c;
}

TEST_F(SoilLayerTableTest, OkWithoutEditsStoresTheSameCodes) {
  LoadSoilLayerTable(p, grid);
  StoreSoilLayerTable(grid, p, messages);
  EXPECT_EQ(p.SoilProps[0].Method, 4);
  EXPECT_EQ(p.SoilProps[1].Method, 5);
  EXPECT_EQ(p.SoilProps[0].Drainage, 1);
  EXPECT_EQ(p.SoilProps[1].SoilType, 1);
  EXPECT_EQ(p.SoilBlocks[1].Name, "As1");
}

TEST_F(SoilLayerTableTest, EveryMethodTextStoresItsCode) {
  // An empty text and a text outside the list, including 「cc法」 that differs only in case, both
  // fall back to code 4.
  const std::vector<std::pair<std::string, int>> cases = {
      {"e-LogP法", 0}, {"Cc法", 1},     {"Mv法", 2}, {"B.K.Hough", 3},
      {"DeBeer", 5},   {"非圧密層", 4}, {"", 4},     {"cc法", 4}};
  for (const auto& [text, code] : cases) {
    LoadSoilLayerTable(p, grid);
    grid.Type(1, 3, text);
    StoreSoilLayerTable(grid, p, messages);
    EXPECT_EQ(p.SoilProps[0].Method, code) << text;
  }
}

// Blank drop-downs store soil type 1, method 4 and drainage 1, not the row's former codes.
TEST_F(SoilLayerTableTest, EmptyDropDownsStoreTheFallBacks) {
  LoadSoilLayerTable(p, grid);
  for (int c : {2, 3, 4}) grid.Type(1, c, "");
  StoreSoilLayerTable(grid, p, messages);
  EXPECT_EQ(p.SoilProps[0].SoilType, 1);
  EXPECT_EQ(p.SoilProps[0].Method, 4);
  EXPECT_EQ(p.SoilProps[0].Drainage, 1);
}

TEST_F(SoilLayerTableTest, NumbersAreReadAsLeadingNumbersAndShownInMasks) {
  p.SoilProps[1].Method = 4;  // non-consolidating, nothing beneath: its weight may be 0
  LoadSoilLayerTable(p, grid);
  grid.Type(1, 1, "");
  grid.Type(1, 5, "18");
  grid.Type(1, 6, "7");
  // Only the leading number is read, so 「1,5」 stores 1: the comma is not taken as a decimal mark.
  grid.Type(1, 7, "1,5");
  grid.Type(2, 5, "abc");
  StoreSoilLayerTable(grid, p, messages);
  EXPECT_EQ(p.SoilBlocks[0].Name, "");
  EXPECT_EQ(p.SoilBlocks[0].UnitWeight, 18.0);
  EXPECT_EQ(p.SoilProps[0].NValue, 7.0);
  EXPECT_EQ(p.SoilProps[0].Cc, 1.0);
  EXPECT_EQ(p.SoilBlocks[1].UnitWeight, 0.0);
  test::MemoryTableGrid again;
  LoadSoilLayerTable(p, again);
  // The weight mask shows three decimals and the N mask one, as the 「format 6 #0.0」 line set up.
  EXPECT_EQ(again.TextMatrix(1, 5), "18.000");
  EXPECT_EQ(again.TextMatrix(1, 6), "7.0");
}

// With no rows, storing leaves the block data from the fixture untouched.
TEST_F(SoilLayerTableTest, NoBlocksShowsTheHeaderAloneAndStoresNothing) {
  p.Counts.SoilBlockCount = 0;
  LoadSoilLayerTable(p, grid);
  EXPECT_EQ(grid.Rows(), 1);
  EXPECT_EQ(grid.LastDataRow(), 0);
  StoreSoilLayerTable(grid, p, messages);
  EXPECT_EQ(p.SoilBlocks[0].Name, "Ac1");
}

// Method 9 and soil type -1 match no entry in their lists, so their cells stay empty instead of
// showing a wrong text.
TEST_F(SoilLayerTableTest, CodeOutsideItsListShowsAnEmptyCell) {
  p.SoilProps[0].Method = 9;
  p.SoilProps[0].SoilType = -1;
  LoadSoilLayerTable(p, grid);
  EXPECT_EQ(grid.TextMatrix(1, 2), "");
  EXPECT_EQ(grid.TextMatrix(1, 3), "");
}

TEST_F(SoilLayerTableTest, CancelAndCloseBoxPutTheCopyBack) {
  // Way 0 clicks Cancel and then unloads with 1; way 1 unloads with 0 alone, as the close box
  // does; each way takes its own copy after the previous restore.
  for (int way = 0; way < 2; ++way) {
    const Project before = p;
    SoilLayerCopy kept = KeepSoilLayers(p);
    LoadSoilLayerTable(p, grid);
    grid.Type(1, 1, "changed");
    grid.Type(2, 3, "Cc法");
    StoreSoilLayerTable(grid, p, messages);  // edits reaching the model must not survive
    if (way == 0) {
      kept.Cancel();
      kept.QueryUnload(1);
    } else {
      kept.QueryUnload(0);
    }
    EXPECT_EQ(p.SoilBlocks[0].Name, "Ac1") << way;
    EXPECT_EQ(p.SoilProps[1].Method, before.SoilProps[1].Method) << way;
  }
}

// Unloading with 1 and no Cancel keeps what was stored.
TEST_F(SoilLayerTableTest, OkKeepsTheStores) {
  SoilLayerCopy kept = KeepSoilLayers(p);
  LoadSoilLayerTable(p, grid);
  grid.Type(1, 1, "Ac2");
  StoreSoilLayerTable(grid, p, messages);
  kept.QueryUnload(1);
  EXPECT_EQ(p.SoilBlocks[0].Name, "Ac2");
}

}  // namespace

// Only what was typed is refused, by its cell: a unit weight blank or not
// above 0 where the layer needs one (it is computed, or another layer lies
// beneath it), an N value below 0, a Cc below 0.
TEST_F(SoilLayerTableTest, RefusesTypedValuesWithoutMeaning) {
  struct Case {
    const char* what;
    int row, col;
    const char* typed;
    const char* method;          // typed into the row's method cell; nullptr: as stored
    const char* refused;         // the message's last line; nullptr: accepted
    // Depth of the second layer's lowest vertex; -30 takes it below the first layer's bottom at
    // -20, so the first layer then has a layer beneath it and needs a weight.
    double second_bottom = -10;  // m
  };
  const Case cases[] = {
      {"weight of a clay", 1, 5, "", "e-LogP法", "土層情報 No.1 有効重量 (kN/m3)：（空欄）"},
      {"weight 0", 2, 5, "0", nullptr, "土層情報 No.2 有効重量 (kN/m3)：「0」"},
      {"weight below 0", 2, 5, "-8", nullptr, "土層情報 No.2 有効重量 (kN/m3)：「-8」"},
      {"a weight", 2, 5, "8", nullptr, nullptr},
      {"a base nothing lies under", 1, 5, "", nullptr, nullptr},
      {"a crust over the first layer", 2, 5, "", "非圧密層",
       "土層情報 No.2 有効重量 (kN/m3)：（空欄）"},
      {"the first over a deeper second", 1, 5, "", nullptr,
       "土層情報 No.1 有効重量 (kN/m3)：（空欄）", -30},
      {"computed from now on", 1, 3, "e-LogP法", "e-LogP法",
       "土層情報 No.1 有効重量 (kN/m3)：「0.000」"},
      {"Cc below 0", 1, 7, "-0.1", nullptr, "土層情報 No.1 圧縮指数Cc：「-0.1」"},
      {"Cc 0", 1, 7, "0", nullptr, nullptr},
      // The N value counts blows: never below 0, however far.
      {"N below 0", 2, 6, "-40000", nullptr, "土層情報 No.2 N値：「-40000」"},
      {"N just below 0", 1, 6, "-0.1", nullptr, "土層情報 No.1 N値：「-0.1」"},
      {"N 0", 1, 6, "0", nullptr, nullptr},
      {"N 40000", 1, 6, "40000", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from its own copy of the fixture project, so one case's stores do not reach
    // the next.
    auto fresh = std::make_unique<Project>(p);
    // Layer 1 (non-consolidating, weight 0 from an old file) is the base:
    // x 0..100 down to -20; layer 2 above it down to -10, over x 20..60.
    fresh->SoilBlocks[0].UnitWeight = 0;
    fresh->SoilBlocks[0].VertexCount = 4;
    fresh->SoilBlocks[0].VertexX = {0, 100, 100, 0};
    fresh->SoilBlocks[0].VertexY = {0, 0, -20, -20};
    fresh->SoilBlocks[1].VertexCount = 3;
    fresh->SoilBlocks[1].VertexX = {20, 60, 40};
    fresh->SoilBlocks[1].VertexY = {0, 0, c.second_bottom};
    test::MemoryTableGrid table;
    test::ScriptedMessageBox box;
    LoadSoilLayerTable(*fresh, table);
    // The method is typed before the checked value so that the weight rule judges the row by its
    // new method.
    if (c.method) table.Type(c.row, 3, c.method);
    table.Type(c.row, c.col, c.typed);
    // Moving the current cell away first proves that the refusal itself puts it on the faulty
    // cell.
    table.SetCurrentCell(1, 1);
    EXPECT_EQ(StoreSoilLayerTable(table, *fresh, box), c.refused == nullptr);
    if (!c.refused) {
      EXPECT_TRUE(box.shown.empty());
      continue;
    }
    ASSERT_EQ(box.shown.size(), 1u);
    const std::string& text = box.shown[0].text;
    EXPECT_EQ(text.substr(text.rfind("\n\n") + 2), c.refused);
    // A refusal caused by a method change lands on the weight column 5, the value the new method
    // makes required.
    EXPECT_EQ(std::pair(table.Row(), table.Col()), std::pair(c.row, c.col == 3 ? 5 : c.col));
    // The first block's weight, 0 as loaded, stays 0 whichever cell was refused, so a refused
    // table stores none of its values.
    EXPECT_EQ(fresh->SoilBlocks[0].UnitWeight, 0);  // nothing stored
  }
}
