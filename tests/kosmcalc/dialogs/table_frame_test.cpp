/*
 * Checks the shared helpers the dialogs use to lay out a grid from a column list, fill it with
 * text, and read it back as row counts, numbers and 16-bit whole numbers. They also find rows the
 * user has emptied. The in-memory grid logs each set-up call, so the tests fix the order of those
 * calls as well as their values. The last tests cover KeptCopy, which holds a copy of a model
 * array and its count and puts it back unless the dialog closes in a way that keeps the edits.
 */
#include "kosmcalc/dialogs/table_frame.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>

#include "kosmcalc/model/project.h"
#include "tests/kosmcalc/support/memory_table_grid.h"
#include "tests/support/scripted_message_box.h"

namespace {

using kosmcalc::dialogs::TableColumn;
using Lines = std::vector<std::string>;

// Each column gives its header, width, display mask and a "|"-separated drop-down list; only the
// third column has a list.
constexpr std::array<TableColumn, 3> kColumns{{
    {"名称", 1500, "", ""},
    {"X(m)", 1200, "#0.000", ""},
    {"土質", 900, "", "粘性土|砂質土"},
}};

TEST(TableFrameTest, SetUpInTheGridsOrderThenFill) {
  test::MemoryTableGrid grid;
  // Sets 41 grid rows, 1 fixed column and a header height of 600; the row-number column gets width
  // 500 and the header "No." without being listed.
  kosmcalc::dialogs::SetUpTable(grid, {41, 1, false, kColumns, 600});
  kosmcalc::dialogs::FillTable(grid, {{"A", "1.500", "粘性土"}, {"B", "-2.000", "砂質土"}});
  // A drop-down column is logged as type 1 plus its list before its format, and redraw stays off
  // for the whole set-up.
  EXPECT_EQ(grid.lines, (Lines{"redraw 0", "rows 41", "cols 4", "fixed rows 1", "fixed cols 1",
                               "width 0 500", "width 1 1500", "width 2 1200", "width 3 900",
                               "format 1 ", "format 2 #0.000", "type 3 1", "combo 3 粘性土|砂質土",
                               "format 3 ", "height 0 600", "lock 0", "redraw 1"}));
  EXPECT_EQ(grid.TextMatrix(0, 0), "No.");
  // Data columns start at grid column 1, after the row-number column.
  EXPECT_EQ(grid.TextMatrix(0, 2), "X(m)");
  EXPECT_EQ(grid.TextMatrix(1, 0), "1");
  EXPECT_EQ(grid.TextMatrix(2, 0), "2");
  EXPECT_EQ(grid.TextMatrix(2, 2), "-2.000");
  EXPECT_EQ(grid.LastDataRow(), 2);
  EXPECT_EQ(kosmcalc::dialogs::DataRowCount(grid), 2);
}

TEST(TableFrameTest, EmptyTableReadsBackAsNoRows) {
  test::MemoryTableGrid grid;
  kosmcalc::dialogs::SetUpTable(grid, {501, 1, false, kColumns});
  kosmcalc::dialogs::FillTable(grid, {});
  EXPECT_EQ(kosmcalc::dialogs::DataRowCount(grid), 0);
}

TEST(TableFrameTest, CellsReadAsLeadingNumbers) {
  test::MemoryTableGrid grid;
  kosmcalc::dialogs::SetUpTable(grid, {6, 1, false, kColumns});
  struct Case {
    const char* text;
    double number;
    std::optional<std::int16_t> whole;  // nothing: the 16-bit field cannot hold it
  };
  // Text reads as its leading number: "1,5" stops at the comma, "abc" and "" give 0, and " -2.5"
  // skips the space. CellInt16 rounds half to even (-2.5 to -2, 3.5 to 4) and gives nothing when
  // the rounded value falls outside -32768..32767, as 32767.5 does by rounding to 32768.
  const Case cases[] = {
      {"1,5", 1, 1},
      {"abc", 0, 0},
      {" -2.5", -2.5, -2},
      {"3.5m", 3.5, 4},
      {"", 0, 0},
      {"32767", 32767, 32767},
      {"-32768", -32768, -32768},
      {"32767.5", 32767.5, std::nullopt},
      {"40000", 40000, std::nullopt},
      {"1e6", 1e6, std::nullopt},
      {"-40000", -40000, std::nullopt},
  };
  for (const Case& k : cases) {
    grid.Type(1, 2, k.text);
    EXPECT_EQ(kosmcalc::dialogs::CellNumber(grid, 1, 2), k.number) << k.text;
    EXPECT_EQ(kosmcalc::dialogs::CellInt16(grid, 1, 2), k.whole) << k.text;
  }
}

TEST(TableFrameTest, InsertedEmptyRowReadsAsZeros) {
  test::MemoryTableGrid grid;
  kosmcalc::dialogs::SetUpTable(grid, {6, 1, false, kColumns});
  kosmcalc::dialogs::FillTable(grid, {{"A", "1.000", ""}, {"B", "2.000", ""}});
  // Inserts one empty row at row 2, so "B" moves to row 3 and the count becomes 3.
  grid.Insert(2, 1);
  EXPECT_EQ(kosmcalc::dialogs::DataRowCount(grid), 3);
  EXPECT_EQ(grid.TextMatrix(2, 1), "");
  EXPECT_EQ(kosmcalc::dialogs::CellNumber(grid, 2, 2), 0.0);
  EXPECT_EQ(kosmcalc::dialogs::CellNumber(grid, 3, 2), 2.0);
}

// A row is emptied when every cell the user can empty is (the grid's
// RowEmpty): a drop-down cell, like a fixed column's, keeps its text and
// does not count. The filled rows close up over the emptied ones, as many
// as the model has slots for.
TEST(TableFrameTest, EmptiedRowsAreTheRowsWithNothingTheUserCanEmpty) {
  namespace d = kosmcalc::dialogs;
  // Row 2 holds only a drop-down choice and row 3 only a name.
  const std::vector<std::vector<d::TableCell>> items = {
      {"A", "1.000", "粘性土"}, {"", "", "砂質土"}, {"C", "", ""}, {"D", "4", ""}};
  test::MemoryTableGrid grid;
  d::SetUpTable(grid, {6, 1, false, kColumns});
  d::FillTable(grid, items);
  EXPECT_EQ(d::FirstEmptiedRow(grid), 2);
  // FilledRows skips emptied row 2 and takes at most the given number of rows: 5 gives rows 1, 3
  // and 4, and 2 gives rows 1 and 3.
  EXPECT_EQ(d::FilledRows(grid, 5), (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(d::FilledRows(grid, 2), (std::vector<int>{1, 3}));
  test::ScriptedMessageBox box;
  // A refusal returns true and shows one message naming the first emptied row.
  EXPECT_TRUE(d::RefuseEmptiedRow(grid, d::kEmptyRowMessage, box));
  EXPECT_EQ(box.lines, (Lines{"message none ok default=0 [] 空の行があります。"
                              "値を入力するか、行を削除してください。\n\nNo.2"}));
  grid.Type(2, 1, "B");
  EXPECT_FALSE(d::RefuseEmptiedRow(grid, d::kEmptyRowMessage, box));
  // No second message is shown once row 2 has a name.
  EXPECT_EQ(box.lines.size(), 1u);
  EXPECT_EQ(d::FilledRows(grid, 5), (std::vector<int>{1, 2, 3, 4}));

  // The name as a second fixed column: row 3 has nothing left either.
  test::MemoryTableGrid named;
  // With the name in a second fixed column, row 3's name is no longer a cell the user can empty,
  // so only rows 1 and 4 stay filled.
  d::SetUpTable(named, {6, 2, true, kColumns});
  d::FillTable(named, items);
  EXPECT_EQ(d::FirstEmptiedRow(named), 2);
  EXPECT_EQ(d::FilledRows(named, 5), (std::vector<int>{1, 4}));
}

TEST(TableFrameTest, CellTextUsesTheColumnMask) {
  EXPECT_EQ(kosmcalc::dialogs::CellText(18, "#0.000"), "18.000");
  // The mask's decimals round: 0.05 with one decimal shows 0.1.
  EXPECT_EQ(kosmcalc::dialogs::CellText(0.05, "#0.0"), "0.1");
  EXPECT_EQ(kosmcalc::dialogs::CellText(7, "#0"), "7");
}

class KeptCopyTest : public testing::Test {
 protected:
  std::unique_ptr<kosmcalc::model::Project> project = std::make_unique<kosmcalc::model::Project>();
  // Changes one pile and the count, so each test can see whether the copy was put back.
  void Edit() {
    project->SheetPiles[0].X = 9;
    project->Counts.SheetPileCount = 1;
  }
};

TEST_F(KeptCopyTest, CloseBoxPutsTheCopyBack) {
  kosmcalc::dialogs::KeptCopy kept(project->SheetPiles, project->Counts.SheetPileCount);
  Edit();
  // An unload with 0 restores slot 0 and the count from the copy.
  kept.QueryUnload(0);
  EXPECT_EQ(project->SheetPiles[0].X, 0.0);
  EXPECT_EQ(project->Counts.SheetPileCount, 0);
}

TEST_F(KeptCopyTest, CancelPutsTheCopyBack) {
  kosmcalc::dialogs::KeptCopy kept(project->SheetPiles, project->Counts.SheetPileCount);
  Edit();
  // Cancel clears the keep flag, so even the unload with 1 below restores the copy.
  kept.Cancel();
  EXPECT_EQ(kept.keep(), 0);
  kept.QueryUnload(1);
  EXPECT_EQ(project->Counts.SheetPileCount, 0);
}

TEST_F(KeptCopyTest, OkKeepsTheEdits) {
  kosmcalc::dialogs::KeptCopy kept(project->SheetPiles, project->Counts.SheetPileCount);
  Edit();
  kept.QueryUnload(1);  // closed from code with the keep flag 1
  EXPECT_EQ(project->SheetPiles[0].X, 9.0);
  EXPECT_EQ(project->Counts.SheetPileCount, 1);
}

}  // namespace
