/*
 * Tests the boundary point table, which loads the points into a 500-row grid of X and Y. After
 * each AfterEdit it rebuilds the points from the grid. Inserting or deleting rows renumbers the
 * ends of boundary and terrain lines, and any line that ends at a deleted point is dropped.
 * Duplicate coordinates bring up a warning but are stored, and OK stays open while duplicates or
 * empty rows remain. Cancel or the close box restores the opening points and lines and repaints.
 */
#include "kosmcalc/dialogs/point_table.h"

#include <gtest/gtest.h>

#include <memory>

#include "kosmcalc/dialogs/table_frame.h"
#include "tests/kosmcalc/support/memory_table_grid.h"
#include "tests/kosmcalc/support/recording_window.h"
#include "tests/support/scripted_message_box.h"

namespace {

using kosmcalc::dialogs::kEmptyRowMessage;
using kosmcalc::dialogs::PointTable;
using kosmcalc::dialogs::RowNamed;
using kosmcalc::model::Project;

// Six points (i, 10 i), boundary lines 0-1, 1-2, 3-4, 4-5 and terrain line
// 2-5: enough to see ends below, at and above an edited index move.
class PointTableTest : public testing::Test {
 protected:
  PointTableTest() {
    for (int i = 0; i < 6; ++i) {
      project->BoundaryPoints[i].X = i;
      project->BoundaryPoints[i].Y = 10 * i;
    }
    project->Counts.PointCount = 6;
    const int lines[4][2] = {{0, 1}, {1, 2}, {3, 4}, {4, 5}};
    for (int i = 0; i < 4; ++i) {
      project->BoundaryLines[i].StartPoint = static_cast<std::int16_t>(lines[i][0]);
      project->BoundaryLines[i].EndPoint = static_cast<std::int16_t>(lines[i][1]);
    }
    project->Counts.LineCount = 4;
    project->TerrainLines[0] = {2, 5};
    project->Counts.TerrainLineCount = 1;
  }
  // Writes the lines as "start-end " pairs, then "|" and the terrain lines, for example "0-1 1-2
  // 3-4 4-5 | 2-5".
  std::string Lines() const {
    std::string text;
    for (int i = 0; i < project->Counts.LineCount; ++i)
      text += std::to_string(project->BoundaryLines[i].StartPoint) + "-" +
              std::to_string(project->BoundaryLines[i].EndPoint) + " ";
    text += "|";
    for (int i = 0; i < project->Counts.TerrainLineCount; ++i)
      text += " " + std::to_string(project->TerrainLines[i].StartPoint) + "-" +
              std::to_string(project->TerrainLines[i].EndPoint);
    return text;
  }

  std::unique_ptr<Project> project = std::make_unique<Project>();
  test::MemoryTableGrid grid;
  test::ScriptedMessageBox messages;
  test::RecordingWindow window;
};

TEST_F(PointTableTest, LoadsEveryPointWithThreeDecimals) {
  PointTable table(*project, grid, messages, window);
  // 501 rows are one header row plus 500 point rows.
  EXPECT_EQ(grid.Rows(), 501);
  EXPECT_EQ(grid.Cols(), 3);
  EXPECT_EQ(grid.TextMatrix(0, 0), "No.");
  EXPECT_EQ(grid.TextMatrix(0, 1), "X");
  EXPECT_EQ(grid.TextMatrix(0, 2), "Y");
  EXPECT_EQ(grid.TextMatrix(6, 0), "6");
  EXPECT_EQ(grid.TextMatrix(6, 1), "5.000");
  EXPECT_EQ(grid.TextMatrix(6, 2), "50.000");
  EXPECT_EQ(grid.LastDataRow(), 6);
}

TEST_F(PointTableTest, TypingBelowTheLastPointAppendsZeroPoints) {
  PointTable table(*project, grid, messages, window);
  // Typing into row 9 fills rows 7 and 8 with points at 0, giving nine points, and repaints once.
  grid.Type(9, 1, "7.5");
  table.AfterEdit();
  EXPECT_EQ(project->Counts.PointCount, 9);
  EXPECT_EQ(project->BoundaryPoints[6].X, 0.0);
  EXPECT_EQ(project->BoundaryPoints[8].X, 7.5);
  EXPECT_EQ(Lines(), "0-1 1-2 3-4 4-5 | 2-5");
  EXPECT_EQ(window.refreshes, 1);
}

TEST_F(PointTableTest, InsertingAboveAPointShiftsLineEndsFromIt) {
  PointTable table(*project, grid, messages, window);
  grid.Insert(5, 1);  // above point 5 (0-based 4)
  table.AfterEdit();
  EXPECT_EQ(project->Counts.PointCount, 7);
  EXPECT_EQ(project->BoundaryPoints[4].X, 0.0);
  EXPECT_EQ(project->BoundaryPoints[5].X, 4.0);
  EXPECT_EQ(Lines(), "0-1 1-2 3-5 5-6 | 2-6");
}

TEST_F(PointTableTest, DeletingAPointRemovesItsLines) {
  PointTable table(*project, grid, messages, window);
  grid.Delete(3, 1);  // point 2
  table.AfterEdit();
  EXPECT_EQ(project->Counts.PointCount, 5);
  EXPECT_EQ(project->BoundaryPoints[2].X, 3.0);
  EXPECT_EQ(Lines(), "0-1 2-3 3-4 |");
  EXPECT_TRUE(messages.lines.empty());
}

TEST_F(PointTableTest, EditToAnotherRowsCoordinatesIsReportedAndStored) {
  PointTable table(*project, grid, messages, window);
  // Row 6 becomes (2, 20), the same as row 3. The warning names the rows as "3=6", the value is
  // stored anyway, no repaint follows, and OK refuses with the same pair.
  grid.Type(6, 1, "2");
  grid.Type(6, 2, "20.0");  // row 6 now equals row 3
  table.AfterEdit();
  ASSERT_EQ(messages.lines.size(), 1u);
  EXPECT_EQ(messages.lines[0],
            "message warning ok default=0 [] 同一座標の境界点が存在します。\r\r           3=6");
  EXPECT_EQ(project->BoundaryPoints[5].Y, 20.0);
  EXPECT_EQ(window.refreshes, 0);
  EXPECT_FALSE(table.OKButton_Click());
  EXPECT_EQ(messages.lines.back().substr(messages.lines.back().size() - 3), "3=6");
}

TEST_F(PointTableTest, ValuesDifferingBeyondTheThirdDecimalAreNotDuplicates) {
  PointTable table(*project, grid, messages, window);
  // 2.0001 differs from 2 only in the fourth decimal, and the table does not treat it as a
  // duplicate.
  grid.Type(6, 1, "2.0001");
  grid.Type(6, 2, "20");
  table.AfterEdit();
  EXPECT_TRUE(messages.lines.empty());
  EXPECT_TRUE(table.OKButton_Click());
}

// A row left empty is no point, and the points are numbered by their rows:
// OK names the first such row and stays open.
TEST_F(PointTableTest, EmptyInsertedRowsStopOk) {
  PointTable table(*project, grid, messages, window);
  // Two empty rows inserted at the top draw no warning on edit, but OK refuses and names row 1.
  grid.Insert(1, 2);
  table.AfterEdit();
  EXPECT_TRUE(messages.lines.empty());  // the inserted row has empty cells
  EXPECT_FALSE(table.OKButton_Click());
  EXPECT_EQ(messages.shown.back().text, RowNamed(kEmptyRowMessage, 1));
  // One filled cell per row is enough for OK: X in row 1 and Y in row 2.
  grid.Type(1, 1, "-1");
  grid.Type(2, 2, "-1");
  table.AfterEdit();
  EXPECT_TRUE(table.OKButton_Click());
}

TEST_F(PointTableTest, CancelAndCloseBoxRestoreOpeningState) {
  // Way 0 closes by the close box, and way 1 cancels and then closes with mode 1.
  for (int way : {0, 1}) {
    const Project before = *project;
    PointTable table(*project, grid, messages, window);
    grid.Insert(2, 1);
    table.AfterEdit();
    grid.Delete(5, 2);
    table.AfterEdit();
    if (way == 1) table.CancelButton_Click();
    const int refreshes = window.refreshes;
    table.Form_QueryUnload(way == 1 ? 1 : 0);
    EXPECT_EQ(window.refreshes, refreshes + 1) << way;  // no stale points drawn
    EXPECT_EQ(project->Counts.PointCount, 6) << way;
    EXPECT_EQ(project->BoundaryPoints[3].X, 3.0);
    EXPECT_EQ(project->BoundaryPoints[6].X, 0.0);
    EXPECT_EQ(Lines(), "0-1 1-2 3-4 4-5 | 2-5");
    *project = before;
    grid = test::MemoryTableGrid();
  }
}

TEST_F(PointTableTest, OkAfterEditsKeepsThem) {
  PointTable table(*project, grid, messages, window);
  grid.Type(2, 1, "1.25");
  table.AfterEdit();
  ASSERT_TRUE(table.OKButton_Click());
  // OK followed by QueryUnload(1) keeps the edited X of point 1.
  table.Form_QueryUnload(1);
  EXPECT_EQ(project->BoundaryPoints[1].X, 1.25);
}

}  // namespace
