/*
 * Tests the sheet-pile table dialog, which loads the project's piles into a four-column grid of
 * number, X, top level and bottom level with three decimals. After each AfterEdit it writes the
 * grid back into the piles and their count. Cancel followed by Form_QueryUnload(1), or
 * Form_QueryUnload(0) alone, restores the piles from opening, while OK keeps the edits. Every
 * close selects mode button 7.
 */
#include "kosmcalc/dialogs/pile_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "tests/kosmcalc/dialogs/mode_buttons_log.h"
#include "tests/kosmcalc/support/memory_table_grid.h"

namespace {

using kosmcalc::dialogs::PileTable;
using kosmcalc::model::Project;

class PileTableTest : public testing::Test {
 protected:
  PileTableTest() {
    // The three piles are (X, top, bottom) = (10, 2, -8), (20, 2.5, -9) and (30, 3, -10.25).
    project->SheetPiles[0] = {10, 2, -8};
    project->SheetPiles[1] = {20, 2.5, -9};
    project->SheetPiles[2] = {30, 3, -10.25};
    project->Counts.SheetPileCount = 3;
  }
  std::unique_ptr<Project> project = std::make_unique<Project>();
  test::MemoryTableGrid grid;
  test::ModeButtonsLog buttons;
};

TEST_F(PileTableTest, SetsUpThreeRowsAndFillsThePiles) {
  PileTable table(*project, grid, buttons);
  // The first seven grid calls are the setup, made with redraw off; the final line checks that
  // redraw is turned back on.
  const std::vector<std::string> setup(grid.lines.begin(), grid.lines.begin() + 7);
  EXPECT_EQ(setup, (std::vector<std::string>{"redraw 0", "rows 4", "cols 4", "fixed rows 1",
                                             "fixed cols 1", "width 0 500", "width 1 1200"}));
  EXPECT_NE(std::find(grid.lines.begin(), grid.lines.end(), "height 0 500"), grid.lines.end());
  EXPECT_NE(std::find(grid.lines.begin(), grid.lines.end(), "format 3 #0.000"), grid.lines.end());
  EXPECT_EQ(grid.TextMatrix(0, 1), "X 座標");
  EXPECT_EQ(grid.TextMatrix(0, 2), "天端標高");
  EXPECT_EQ(grid.TextMatrix(0, 3), "下端標高");
  EXPECT_EQ(grid.TextMatrix(3, 0), "3");
  EXPECT_EQ(grid.TextMatrix(3, 3), "-10.250");
  EXPECT_EQ(grid.TextMatrix(2, 2), "2.500");
  EXPECT_EQ(grid.LastDataRow(), 3);
  EXPECT_EQ(grid.lines.back(), "redraw 1");
}

TEST_F(PileTableTest, DeletingTheMiddlePileMovesTheThirdUp) {
  PileTable table(*project, grid, buttons);
  // Deleting row 2 moves the third pile, at X 30, into index 1.
  grid.Delete(2, 1);
  table.AfterEdit();
  EXPECT_EQ(project->Counts.SheetPileCount, 2);
  EXPECT_EQ(project->SheetPiles[1].X, 30.0);
  EXPECT_EQ(project->SheetPiles[1].BottomLevel, -10.25);
}

TEST_F(PileTableTest, ARowWithOnlyXIsAPileAtZeroLevels) {
  project->Counts.SheetPileCount = 0;
  PileTable table(*project, grid, buttons);
  EXPECT_EQ(grid.LastDataRow(), 0);
  grid.Type(1, 1, "12,5");  // a comma ends the number
  table.AfterEdit();
  EXPECT_EQ(project->Counts.SheetPileCount, 1);
  EXPECT_EQ(project->SheetPiles[0].X, 12.0);
  EXPECT_EQ(project->SheetPiles[0].TopLevel, 0.0);
  EXPECT_EQ(project->SheetPiles[0].BottomLevel, 0.0);
}

TEST_F(PileTableTest, CancelAndCloseBoxRestoreOkKeeps) {
  struct Case {
    bool cancel;
    int unload_mode;
    double x_after;
    int count_after;
  };
  // The cases are Cancel with mode 1, the close box with mode 0, and OK with mode 1. Only OK keeps
  // the typed X of 11 and the deletion of the third row.
  for (const Case& c : {Case{true, 1, 10, 3}, Case{false, 0, 10, 3}, Case{false, 1, 11, 2}}) {
    // Each case works on its own copy of the project, with its own grid and mode-button log.
    auto fresh = std::make_unique<Project>(*project);
    test::MemoryTableGrid g;
    test::ModeButtonsLog b;
    PileTable table(*fresh, g, b);
    g.Type(1, 1, "11");
    table.AfterEdit();
    g.Delete(3, 1);
    table.AfterEdit();
    if (c.cancel) table.CancelButton_Click();
    table.Form_QueryUnload(c.unload_mode);
    table.Form_Unload();
    EXPECT_EQ(fresh->SheetPiles[0].X, c.x_after) << c.cancel << c.unload_mode;
    EXPECT_EQ(fresh->Counts.SheetPileCount, c.count_after);
    // Each of the three ways of closing selects mode button 7 exactly once.
    EXPECT_EQ(b.lines, std::vector<std::string>{"opt_menu 7"});
  }
}

}  // namespace
