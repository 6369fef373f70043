/*
 * Tests the job-and-positions dialog, which shows the job name and a forty-row grid of position
 * names and X values. AfterEdit writes the grid back into the project's conditions and position
 * count. OK checks each typed X against the soil layers' X range and refuses any value outside it
 * with a message naming the cell. Cancel followed by QueryUnload(1), or QueryUnload(0) alone,
 * restores the whole conditions record and count from opening, while OK keeps the edits. The
 * window and the mode buttons log into one list, so the tests can check repaints and the closing
 * "opt_menu 7".
 */
#include "kosmcalc/dialogs/job_positions.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/kosmcalc/dialogs/block_mode_buttons_log.h"
#include "tests/kosmcalc/model/small_project.h"
#include "tests/kosmcalc/support/memory_table_grid.h"
#include "tests/kosmcalc/support/recording_window.h"
#include "tests/support/scripted_message_box.h"

namespace {

using kosmcalc::dialogs::JobPositions;
using kosmcalc::model::Project;

class JobPositionsTest : public testing::Test {
 protected:
  // The positions are A to E at X 0.5, 10.5, 20.5, 30.5 and 40.5, in grid rows 1 to 5.
  JobPositionsTest() : window(&log), modes(log) {
    project.Conditions.JobName = "旧業務";
    project.Conditions.LeavePeriodDays = 250;
    const char* names[] = {"A", "B", "C", "D", "E"};
    for (int i = 0; i < 5; ++i) {
      project.Conditions.PositionName[i] = names[i];
      project.Conditions.PositionX[i] = 10.0 * i + 0.5;
    }
    project.Counts.PositionCount = 5;
  }
  // The dialog is held in an optional so that a loop can emplace a new dialog over the previous
  // one.
  JobPositions& Open() { return dialog.emplace(project, grid, window, modes); }

  Project project;
  test::MemoryTableGrid grid;
  std::vector<std::string> log;
  test::RecordingWindow window;
  test::ModeButtonsLog modes;
  std::optional<JobPositions> dialog;
};

TEST_F(JobPositionsTest, LoadSetsUpFortyRowsAndFillsThePositions) {
  Open();
  // 41 rows are one header row plus forty position rows.
  EXPECT_EQ(grid.Rows(), 41);
  EXPECT_EQ(grid.Cols(), 3);
  EXPECT_EQ(grid.TextMatrix(0, 0), "No.");
  EXPECT_EQ(grid.TextMatrix(0, 1), "位置名称");
  EXPECT_EQ(grid.TextMatrix(0, 2), "X座標");
  EXPECT_NE(std::find(grid.lines.begin(), grid.lines.end(), "width 1 2400"), grid.lines.end());
  EXPECT_NE(std::find(grid.lines.begin(), grid.lines.end(), "lock 0"), grid.lines.end());
  EXPECT_EQ(grid.LastDataRow(), 5);
  EXPECT_EQ(grid.TextMatrix(1, 0), "1");
  EXPECT_EQ(grid.TextMatrix(2, 1), "B");
  EXPECT_EQ(grid.TextMatrix(2, 2), "10.500");
  EXPECT_EQ(dialog->JobNameText(), "旧業務");
}

TEST_F(JobPositionsTest, DeletingTheSecondOfFiveRowsRenumbersAndRepaints) {
  Open();
  // Deleting row 2 (B) moves C to E up one place, so C's X of 20.5 now sits at index 1.
  grid.Delete(2, 1);
  dialog->AfterEdit();
  EXPECT_EQ(project.Counts.PositionCount, 4);
  EXPECT_EQ(project.Conditions.PositionName[1], "C");
  EXPECT_DOUBLE_EQ(project.Conditions.PositionX[1], 20.5);
  EXPECT_EQ(project.Conditions.PositionName[3], "E");
  // One edit pass gives exactly one repaint.
  EXPECT_EQ(log, std::vector<std::string>{"refresh"});
}

TEST_F(JobPositionsTest, CellsAreReadAsTypedAndAsLeadingNumbers) {
  Open();
  struct Case {
    std::string name, x;
    double expected_x;
  };
  // Typed into a new row 6.
  const Case cases[] = {{" 端部 ", "abc", 0.0},
                        {"中央", "1,5", 1.0},
                        {"P", " -2.5e1m", -25.0},
                        {"Q", "", 0.0},
                        {"", "7", 7.0}};
  // Each case overwrites row 6, X first and then name. X is read as its leading number ("1,5"
  // gives 1, "abc" gives 0), while the name is stored as typed with its spaces. A row with only
  // one cell filled still counts.
  for (const Case& c : cases) {
    grid.Type(6, 2, c.x);
    grid.Type(6, 1, c.name);
    dialog->AfterEdit();
    EXPECT_EQ(project.Counts.PositionCount, 6);
    EXPECT_EQ(project.Conditions.PositionName[5], c.name);
    EXPECT_DOUBLE_EQ(project.Conditions.PositionX[5], c.expected_x) << c.x;
  }
  // With its X emptied too, the row is no position.
  grid.Type(6, 2, "");
  dialog->AfterEdit();
  // With both cells empty, row 6 drops out and the count returns to 5.
  EXPECT_EQ(project.Counts.PositionCount, 5);
}

TEST_F(JobPositionsTest, OkKeepsTheJobNameAndPositions) {
  Open();
  dialog->JobNameChanged("新業務");
  grid.Type(6, 1, "F");
  grid.Type(6, 2, "55");
  dialog->AfterEdit();
  // QueryUnload(1) without Cancel keeps the edits; Unload then selects mode button 7.
  dialog->QueryUnload(1);
  dialog->Unload();
  EXPECT_EQ(project.Conditions.JobName, "新業務");
  EXPECT_EQ(project.Counts.PositionCount, 6);
  EXPECT_DOUBLE_EQ(project.Conditions.PositionX[5], 55.0);
  EXPECT_EQ(log.back(), "opt_menu 7");
}

TEST_F(JobPositionsTest, CancelAndCloseBoxRestoreTheWholeRecord) {
  struct Case {
    bool cancel;
    int unload_mode;
  };
  // The two ways are Cancel followed by QueryUnload(1), and QueryUnload(0) without Cancel.
  for (const Case c : {Case{true, 1}, Case{false, 0}}) {
    Open();
    dialog->JobNameChanged("新業務");
    project.Conditions.LeavePeriodDays = 9;  // any field of the record comes back
    grid.Type(6, 1, "F");
    grid.Type(7, 1, "G");
    dialog->AfterEdit();
    if (c.cancel) dialog->Cancel();
    dialog->QueryUnload(c.unload_mode);
    EXPECT_EQ(project.Conditions.JobName, "旧業務");
    EXPECT_EQ(project.Conditions.LeavePeriodDays, 250);
    EXPECT_EQ(project.Counts.PositionCount, 5);
    EXPECT_EQ(project.Conditions.PositionName[5], "");
    // A fresh grid lets the next Open start from an empty table.
    grid = test::MemoryTableGrid();
  }
}

TEST_F(JobPositionsTest, AnEmptiedTableReadsBackAsNoPositions) {
  Open();
  // Deleting five rows from row 1 removes every position.
  grid.Delete(1, 5);
  dialog->AfterEdit();
  EXPECT_EQ(project.Counts.PositionCount, 0);
}

}  // namespace

// A position typed outside the section is refused at OK by its X; one read
// from a file stays. The section's range is the one the engine takes: that
// of the soil layers' vertices as the condition file carries them (rounded
// to 0.001 m), not of every boundary point (a terrain point lies at 50 m),
// and both its ends belong to it.
TEST_F(JobPositionsTest, OkRefusesAPositionTypedOutsideTheSection) {
  struct Case {
    const char* typed;
    double right;  // x of the clay's right edge, m
    bool accepted;
  };
  // The clay spans x 0 to right, and both ends are accepted. A right edge of 40.0004 is written as
  // 40.000, so 40 passes and 40.0004 is refused.
  const Case cases[] = {
      {"0", 40, true},
      {"40", 40, true},
      {"12.5", 40, true},
      {"-10", 40, false},
      {"40.001", 40, false},
      {"45", 40, false},
      {"40", 40.0004, true},  // the edge is written 40.000
      {"40.0004", 40.0004, false},
  };
  project.Counts.PointCount = 5;
  project.Counts.SoilBlockCount = 1;
  // Position E's X of 99 lies outside the section but is not typed, so OK lets it stay.
  project.Conditions.PositionX[4] = 99;  // from an old file, left as it is
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Point 4 at x 50 belongs to no soil block, so it does not widen the range.
    const double points[5][2] = {{0, 0}, {c.right, 0}, {c.right, -10}, {0, -10}, {50, 0}};
    for (int i = 0; i < 5; ++i) project.BoundaryPoints[i] = {points[i][0], points[i][1]};
    test::SetBlock(project.SoilBlocks[0], {{0, 0}, {c.right, 0}, {c.right, -10}, {0, -10}}, 20, -5,
                   "粘性土層", 7, 1);
    test::ScriptedMessageBox messages;
    Open();
    grid.Type(2, 2, c.typed);
    dialog->AfterEdit();
    // The current cell is moved away first, so a refusal that moves it back to row 2, column 2 can
    // be seen.
    grid.SetCurrentCell(1, 1);
    EXPECT_EQ(dialog->OKButton_Click(messages), c.accepted);
    if (c.accepted) {
      EXPECT_TRUE(messages.shown.empty());
    } else {
      ASSERT_EQ(messages.shown.size(), 1u);
      EXPECT_EQ(messages.shown[0].text,
                "沈下算出点のX座標には土層の範囲内（土層ブロックのX座標の最小値～最大値）の値を"
                "指定してください（0.000～40.000m）\n\n沈下算出点 No.2 X座標：「" +
                    std::string(c.typed) + "」");
      EXPECT_EQ(std::pair(grid.Row(), grid.Col()), std::pair(2, 2));
    }
    // Cancel and close put position B's X back to 10.5 before the next case.
    dialog->Cancel();
    dialog->QueryUnload(1);
    EXPECT_EQ(project.Conditions.PositionX[1], 10.5);
  }
}
