/*
 * Tests the embankment-block and cut-block table dialogs against an in-memory grid and a scripted
 * message box. Building a dialog over a Project and a grid loads the project's blocks into it, one
 * locked row per block. Ok stores the grid back into the project only when every checked cell
 * passes. One bad cell shows a single message naming the block number, the column and the typed
 * text, moves the grid's current cell onto it and leaves the project as it was. The cut table also
 * reformats a typed weight on AfterEdit, and its static Unload clears the window's mode and both
 * pick indexes.
 */
#include "kosmcalc/dialogs/block_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "tests/kosmcalc/support/memory_table_grid.h"
#include "tests/kosmcalc/support/recording_window.h"
#include "tests/support/scripted_message_box.h"

namespace {

using namespace kosmcalc::dialogs;
using kosmcalc::model::Project;

// The memory grid logs each layout call as a text line such as "lock 1" or "format 2 #0.000", so a
// setup step is checked by finding its exact line anywhere in the log.
bool HasLine(const test::MemoryTableGrid& grid, const std::string& line) {
  return std::find(grid.lines.begin(), grid.lines.end(), line) != grid.lines.end();
}

class EmbBlockTableTest : public testing::Test {
 protected:
  // Weights 18, 19 and 20 and stages 1 to 3 make every cell distinct, so a test can tell a stored
  // value from the loaded one and see StageCount change.
  EmbBlockTableTest() {
    for (int i = 0; i < 3; ++i) {
      project.EmbBlocks[i].Name = "M" + std::to_string(i + 1);
      project.EmbBlocks[i].UnitWeight = 18.0 + i;
      project.EmbBlocks[i].Stage = static_cast<std::int16_t>(i + 1);
    }
    project.Counts.EmbBlockCount = 3;
    project.Stages.StageCount = 3;
  }
  // emplace destroys any dialog already held and builds a new one over the same project and grid,
  // which reloads the grid; the loops below rely on this to reopen.
  EmbBlockTable& Open() { return dialog.emplace(project, grid); }

  Project project;
  test::MemoryTableGrid grid;
  test::ScriptedMessageBox messages;
  std::optional<EmbBlockTable> dialog;
};

// Four rows are the header plus one per block, and four columns are the number column plus name,
// weight and stage; a weight of 19 shows as "19.000" through the "#0.000" format on column 2.
TEST_F(EmbBlockTableTest, LoadShowsOneLockedRowPerBlock) {
  Open();
  EXPECT_EQ(grid.Rows(), 4);
  EXPECT_EQ(grid.Cols(), 4);
  EXPECT_EQ(grid.TextMatrix(0, 1), "盛土名称");
  EXPECT_EQ(grid.TextMatrix(0, 2), "有効重量  (kN/m3)");
  EXPECT_EQ(grid.TextMatrix(0, 3), "段階載荷番号");
  EXPECT_TRUE(HasLine(grid, "lock 1"));
  EXPECT_TRUE(HasLine(grid, "height 0 500"));
  EXPECT_TRUE(HasLine(grid, "format 2 #0.000"));
  EXPECT_EQ(grid.TextMatrix(2, 1), "M2");
  EXPECT_EQ(grid.TextMatrix(2, 2), "19.000");
  EXPECT_EQ(grid.TextMatrix(3, 3), "3");
}

// The typed stage is rounded before its range is checked, half to even by these cases: 10.5 gives
// 10, 1.5 and 2.5 give 2, 0.6 gives 1, and 0.5 gives 0, which is refused. 11, negatives, blank,
// text and numbers too large for 16 bits are refused as well.
TEST_F(EmbBlockTableTest, StageIsCheckedAfterRounding) {
  struct Case {
    const char* text;
    std::int16_t stored;  // 0: refused
  };
  // 40000 and 1e5 are beyond any 16-bit field: refused, never held at 32767.
  const Case cases[] = {{"10.5", 10}, {"0.6", 1},   {"0.5", 0},   {"1.5", 2},
                        {"2.5", 2},   {"11", 0},    {"-1", 0},    {"", 0},
                        {"abc", 0},   {"99999", 0}, {"40000", 0}, {"1e5", 0}};
  for (const Case& c : cases) {
    // Each case works on its own copy of the project, with a fresh grid and box, so a refused case
    // cannot leave anything behind for the next one.
    Project fresh = project;
    test::MemoryTableGrid g;
    test::ScriptedMessageBox box;
    EmbBlockTable table(fresh, g);
    g.Type(1, 3, c.text);
    const bool closed = table.Ok(box);
    EXPECT_EQ(closed, c.stored != 0) << c.text;
    if (c.stored) {
      EXPECT_EQ(fresh.EmbBlocks[0].Stage, c.stored) << c.text;
      EXPECT_TRUE(box.shown.empty());
    } else {
      ASSERT_EQ(box.shown.size(), 1u) << c.text;
      // The message is the range text, a blank line, then the block's number and the column title,
      // followed by the typed text in corner brackets, or the blank marker when nothing was typed.
      EXPECT_EQ(box.shown[0].text, std::string(kStageRangeMessage) +
                                       "\n\n盛土情報 No.1 段階載荷番号：" +
                                       (*c.text ? "「" + std::string(c.text) + "」" : "（空欄）"));
      // A refused stage keeps the value that was loaded, 1.
      EXPECT_EQ(fresh.EmbBlocks[0].Stage, 1);
    }
  }
}

// Rows 1 and 2 are valid but are not stored while row 3 fails, because Ok checks every row before
// it stores anything.
TEST_F(EmbBlockTableTest, ABadStageInRowThreeStoresNothingUntilCorrected) {
  Open();
  grid.Type(1, 1, "盛土A");
  grid.Type(2, 2, "3.25");
  grid.Type(3, 3, "12");
  EXPECT_FALSE(dialog->Ok(messages));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text,
            std::string(kStageRangeMessage) + "\n\n盛土情報 No.3 段階載荷番号：「12」");
  EXPECT_EQ(project.EmbBlocks[0].Name, "M1");
  EXPECT_DOUBLE_EQ(project.EmbBlocks[1].UnitWeight, 19.0);

  // Once row 3 holds 7, all three edits are stored together, and StageCount is raised to the
  // highest stage, 7.
  grid.Type(3, 3, "7");
  EXPECT_TRUE(dialog->Ok(messages));
  dialog->QueryUnload(1);
  EXPECT_EQ(project.EmbBlocks[0].Name, "盛土A");
  EXPECT_DOUBLE_EQ(project.EmbBlocks[1].UnitWeight, 3.25);
  EXPECT_EQ(project.EmbBlocks[2].Stage, 7);
  EXPECT_EQ(project.Stages.StageCount, 7);
}

// Both passes make Ok refuse (stage 20 is out of range) and then give up: one through Cancel
// followed by QueryUnload(1), the other through the close box, QueryUnload(0). Neither keeps the
// edits.
TEST_F(EmbBlockTableTest, CancelAndCloseBoxLeaveTheBlocksUnchanged) {
  for (bool cancel : {true, false}) {
    Project before = project;
    Open();
    grid.Type(1, 1, "X");
    grid.Type(1, 3, "20");
    EXPECT_FALSE(dialog->Ok(messages));  // refused, then given up
    if (cancel) dialog->Cancel();
    dialog->QueryUnload(cancel ? 1 : 0);
    EXPECT_EQ(project.EmbBlocks[0].Name, before.EmbBlocks[0].Name);
    EXPECT_EQ(project.EmbBlocks[0].Stage, before.EmbBlocks[0].Stage);
    // The grid is cleared so the second pass starts from an empty grid before Open loads it again.
    grid = test::MemoryTableGrid();
  }
}

// With no blocks only the header row shows. Ok then accepts, stores nothing and leaves StageCount
// at 3 instead of recalculating it from zero blocks.
TEST_F(EmbBlockTableTest, NoBlocksShowsTheHeaderAloneAndOkStoresNothing) {
  project.Counts.EmbBlockCount = 0;
  Open();
  EXPECT_EQ(grid.Rows(), 1);
  EXPECT_TRUE(dialog->Ok(messages));
  EXPECT_EQ(project.EmbBlocks[0].Name, "M1");
  EXPECT_EQ(project.Stages.StageCount, 3);
}

class CutBlockTableTest : public testing::Test {
 protected:
  CutBlockTableTest() {
    project.CutBlocks[0].Name = "K1";
    project.CutBlocks[0].UnitWeight = 17.5;
    project.CutBlocks[1].Name = "K2";
    project.CutBlocks[1].UnitWeight = 16.0;
    project.Counts.CutBlockCount = 2;
  }
  Project project;
  test::MemoryTableGrid grid;
};

// The cut table has no stage column, so it has three columns: number, name and weight.
TEST_F(CutBlockTableTest, LoadShowsOneLockedRowPerBlock) {
  CutBlockTable table(project, grid);
  EXPECT_EQ(grid.Rows(), 3);
  EXPECT_EQ(grid.Cols(), 3);
  EXPECT_EQ(grid.TextMatrix(0, 1), "切り土名称");
  EXPECT_TRUE(HasLine(grid, "lock 1"));
  EXPECT_EQ(grid.TextMatrix(1, 2), "17.500");
}

// AfterEdit rewrites only the weight column. A leading number is kept ("18abc" shows 18.000), text
// with no number shows 0.000, and the name column keeps exactly what was typed, spaces included.
TEST_F(CutBlockTableTest, UnitWeightIsReformattedAfterEachEdit) {
  CutBlockTable table(project, grid);
  struct Case {
    int col;
    const char* typed;
    const char* shown;
  };
  const Case cases[] = {
      {2, "18", "18.000"}, {2, "18abc", "18.000"}, {2, "x", "0.000"}, {1, " 名 ", " 名 "}};
  for (const Case& c : cases) {
    grid.Type(2, c.col, c.typed);
    table.AfterEdit();
    EXPECT_EQ(grid.TextMatrix(2, c.col), c.shown) << c.typed;
  }
}

// An empty name is accepted, the weight is stored at full precision, and the block count is not
// changed.
TEST_F(CutBlockTableTest, OkStoresNamesAndWeightsAsTyped) {
  CutBlockTable table(project, grid);
  grid.Type(1, 1, "");
  grid.Type(2, 2, "2.125");
  table.AfterEdit();
  test::ScriptedMessageBox messages;
  EXPECT_TRUE(table.Ok(messages));
  EXPECT_EQ(project.CutBlocks[0].Name, "");
  EXPECT_DOUBLE_EQ(project.CutBlocks[1].UnitWeight, 2.125);
  EXPECT_EQ(project.Counts.CutBlockCount, 2);
}

// A cut takes the ground's weight away: a weight typed blank, 0 or below is
// refused by its cell, as the embankment table refuses it; one read from a
// file is stored as it stands.
TEST_F(CutBlockTableTest, AWeightTypedBlankOrNotAboveZeroIsRefused) {
  // Only the edited row is checked. Row 1 keeps a weight of 0 without being refused, while a
  // weight of 0 or less typed into row 2 is.
  struct Case {
    const char* typed;
    const char* quoted;  // nullptr: accepted
  };
  const Case cases[] = {
      {"0.1", nullptr}, {"0", "「0.000」"}, {"-1", "「-1.000」"}, {"", "（空欄）"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    project.CutBlocks[0].UnitWeight = 0;  // from an old file, left as it is
    project.CutBlocks[1].UnitWeight = 16;
    test::MemoryTableGrid table_grid;
    CutBlockTable table(project, table_grid);
    // Because AfterEdit runs, the message quotes the reformatted text ("-1" appears as "-1.000").
    // A blank cell is shown by its marker.
    table_grid.Type(2, 2, c.typed);
    table.AfterEdit();
    table_grid.SetCurrentCell(1, 1);
    test::ScriptedMessageBox messages;
    EXPECT_EQ(table.Ok(messages), c.quoted == nullptr);
    if (!c.quoted) {
      EXPECT_DOUBLE_EQ(project.CutBlocks[1].UnitWeight, 0.1);
      EXPECT_EQ(project.CutBlocks[0].UnitWeight, 0);
      continue;
    }
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              std::string("有効重量には0より大きい数値を指定してください\n\n"
                          "切り土情報 No.2 有効重量 (kN/m3)：") +
                  c.quoted);
    // The current cell was set to (1,1) before Ok, so ending at (2,2) shows that the refusal moved
    // it onto the faulty cell.
    EXPECT_EQ(std::pair(table_grid.Row(), table_grid.Col()), std::pair(2, 2));
    EXPECT_EQ(project.CutBlocks[1].UnitWeight, 16);
  }
}

// Unload sets the window's command mode back to 0 from the cut mode and sets both pick indexes to
// -1.
TEST_F(CutBlockTableTest, UnloadLeavesNoPickModeAndNothingPicked) {
  test::RecordingWindow window;
  window.StartIn(kosmcalc::model::CMD_CUT_NEW);
  kosmcalc::model::PickState picks;
  picks.PickedIndex = 4;
  picks.PrevPickedIndex = 2;
  CutBlockTable::Unload(window, picks);
  EXPECT_EQ(window.cmd_mode(), 0);
  EXPECT_EQ(picks.PickedIndex, -1);
  EXPECT_EQ(picks.PrevPickedIndex, -1);
}

}  // namespace

// An embankment loads the ground by its weight: a weight typed blank, 0 or
// below is refused by its cell; one read from a file is stored as it stands.
TEST_F(EmbBlockTableTest, AWeightTypedBlankOrNotAboveZeroIsRefused) {
  struct Case {
    const char* typed;
    bool accepted;
  };
  const Case cases[] = {{"18.5", true}, {"0.1", true}, {"0", false}, {"-3", false}, {"", false}};
  // The fixture's message box is shared by every case, so it is cleared here; Open rebuilds the
  // dialog over a reloaded grid.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    project.EmbBlocks[0].UnitWeight = 0;  // from an old file, left as it is
    project.EmbBlocks[1].UnitWeight = 19;
    messages.shown.clear();
    Open();
    // No AfterEdit runs here, so the message quotes the text as typed ("-3", not "-3.000").
    grid.Type(2, 2, c.typed);
    grid.SetCurrentCell(1, 1);
    EXPECT_EQ(dialog->Ok(messages), c.accepted);
    if (c.accepted) {
      EXPECT_DOUBLE_EQ(project.EmbBlocks[1].UnitWeight, std::stod(c.typed));
      EXPECT_EQ(project.EmbBlocks[0].UnitWeight, 0);
      continue;
    }
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "有効重量には0より大きい数値を指定してください\n\n盛土情報 No.2 有効重量 (kN/m3)：" +
                  (*c.typed ? "「" + std::string(c.typed) + "」" : std::string("（空欄）")));
    EXPECT_EQ(std::pair(grid.Row(), grid.Col()), std::pair(2, 2));
    EXPECT_EQ(project.EmbBlocks[1].UnitWeight, 19);
  }
}
