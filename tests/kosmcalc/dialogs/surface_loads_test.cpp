/*
 * Checks the surface-load dialog, which edits point, line and strip loads in three grids. On OK it
 * writes each filled row back into the project's load arrays and counts. Each test sets up the
 * project, calls Open to build the dialog over the three in-memory grids, types into cells and
 * calls OKButton_Click with a scripted message box. If any cell is refused, OK stores nothing from
 * any table, shows one message naming the table, row and column, and selects that cell. Load slots
 * past the stored rows keep their old contents in these tests.
 */
#include "kosmcalc/dialogs/surface_loads.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/kosmcalc/dialogs/mode_buttons_log.h"
#include "tests/kosmcalc/support/memory_table_grid.h"
#include "tests/support/scripted_message_box.h"

namespace {

using kosmcalc::dialogs::SurfaceLoads;
using kosmcalc::model::LoadItem;
using kosmcalc::model::Project;

class SurfaceLoadsTest : public testing::Test {
 protected:
  // The dialog is built only when this is called, so each test can set up the project first; the
  // constructor fills the grids from the project.
  void Open() {
    dialog = std::make_unique<SurfaceLoads>(*project, point_grid, line_grid, strip_grid, buttons);
  }
  // Reads every column of row r as shown text, including the row-number column.
  std::vector<std::string> Row(const test::MemoryTableGrid& grid, int r) const {
    std::vector<std::string> cells;
    for (int c = 0; c < grid.Cols(); ++c) cells.push_back(grid.TextMatrix(r, c));
    return cells;
  }

  std::unique_ptr<Project> project = std::make_unique<Project>();
  test::MemoryTableGrid point_grid;
  test::MemoryTableGrid line_grid;
  test::MemoryTableGrid strip_grid;
  test::ModeButtonsLog buttons;
  test::ScriptedMessageBox messages;
  std::unique_ptr<SurfaceLoads> dialog;
};

TEST_F(SurfaceLoadsTest, SetsUpTheThreeTablesAndFillsThem) {
  // LoadItem fields go X1, Y1, X2, Y2, Value, Stage, as the checks after OK read them.
  project->PointLoads[0] = {3, 4, 3, 4, 100, 1};
  project->Counts.PointLoadCount = 1;
  project->StripLoads[0] = {-10, 0, 10, 0.5, 50, 2};
  project->StripLoads[1] = {20, 0, 30, 0, 25.5, 3};
  project->Counts.StripLoadCount = 2;
  Open();

  // The point grid has 6 rows (a header plus 5 slots) and 5 columns; data columns 1-3 get an empty
  // format and the stage column gets #0.
  EXPECT_EQ(point_grid.lines,
            (std::vector<std::string>{
                "redraw 0", "rows 6", "cols 5", "fixed rows 1", "fixed cols 1", "width 0 500",
                "width 1 1200", "width 2 1200", "width 3 1200", "width 4 1200", "format 1 ",
                "format 2 ", "format 3 ", "format 4 #0", "height 0 500", "lock 0", "redraw 1"}));
  EXPECT_EQ(Row(point_grid, 0),
            (std::vector<std::string>{"No.", "X", "Y", "   荷重値    (kN)", "段階載荷番号"}));
  // A point row shows only X1 and Y1, with three decimals, and the stage as a whole number.
  EXPECT_EQ(Row(point_grid, 1), (std::vector<std::string>{"1", "3.000", "4.000", "100.000", "1"}));
  EXPECT_EQ(point_grid.LastDataRow(), 1);
  EXPECT_EQ(line_grid.TextMatrix(0, 3), "   荷重値    (kN/m)");
  // No line loads are counted, so the line grid has no data row.
  EXPECT_EQ(line_grid.LastDataRow(), 0);
  EXPECT_EQ(Row(strip_grid, 0), (std::vector<std::string>{"No.", "左-X", "左-Y", "右-X", "右-Y",
                                                          " 荷重値  (kN/m2)", "段階載荷番号"}));
  EXPECT_EQ(Row(strip_grid, 1),
            (std::vector<std::string>{"1", "-10.000", "0.000", "10.000", "0.500", "50.000", "2"}));
  EXPECT_EQ(strip_grid.LastDataRow(), 2);
}

TEST_F(SurfaceLoadsTest, OkStoresTheThreeTables) {
  project->LineLoads[3] = {7, 7, 7, 7, 7, 7};  // beyond the count, kept
  Open();
  // Point and line rows each give one position; the line's Y is left empty and reads as 0.
  point_grid.Type(1, 1, "3");
  point_grid.Type(1, 2, "4");
  point_grid.Type(1, 3, "100");
  point_grid.Type(1, 4, "1.5");
  line_grid.Type(1, 1, "-2");
  line_grid.Type(1, 3, "30");
  line_grid.Type(1, 4, "2.5");
  // Strip row 1 gets 1..6 in columns 1..6, then its stage column is retyped to 10, the top of the
  // allowed stages.
  for (int c = 1; c <= 6; ++c) strip_grid.Type(1, c, std::to_string(c));
  strip_grid.Type(1, 6, "10");
  ASSERT_TRUE(dialog->OKButton_Click(messages));

  EXPECT_TRUE(messages.lines.empty());
  const LoadItem& point = project->PointLoads[0];
  // A point load's single position is stored in both ends: X2 and Y2 copy X1 and Y1.
  EXPECT_EQ((std::vector<double>{point.X1, point.Y1, point.X2, point.Y2, point.Value}),
            (std::vector<double>{3, 4, 3, 4, 100}));
  EXPECT_EQ(point.Stage, 2);  // 1.5 to the even neighbour
  const LoadItem& line = project->LineLoads[0];
  EXPECT_EQ((std::vector<double>{line.X1, line.Y1, line.X2, line.Y2, line.Value}),
            (std::vector<double>{-2, 0, -2, 0, 30}));
  EXPECT_EQ(line.Stage, 2);  // 2.5 to the even neighbour
  const LoadItem& strip = project->StripLoads[0];
  EXPECT_EQ((std::vector<double>{strip.X1, strip.Y1, strip.X2, strip.Y2, strip.Value}),
            (std::vector<double>{1, 2, 3, 4, 5}));
  EXPECT_EQ(strip.Stage, 10);
  EXPECT_EQ((std::vector<int>{project->Counts.PointLoadCount, project->Counts.LineLoadCount,
                              project->Counts.StripLoadCount}),
            (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(project->LineLoads[3].Value, 7);
}

TEST_F(SurfaceLoadsTest, UntouchedCellsKeepTheirStoredValues) {
  // These values show rounded to three decimals, so storing the shown text would change them.
  project->StripLoads[0] = {-10.0004, 0.00049, 10.123456, 0, 49.99951, 1};
  project->PointLoads[0] = {3.0001, 4.0002, 7, 7, 100.00049, 2};
  project->Counts.StripLoadCount = 1;
  project->Counts.PointLoadCount = 1;
  Open();
  strip_grid.Type(1, 5, "60");
  ASSERT_TRUE(dialog->OKButton_Click(messages));
  const LoadItem& strip = project->StripLoads[0];
  EXPECT_EQ((std::vector<double>{strip.X1, strip.Y1, strip.X2, strip.Value}),
            (std::vector<double>{-10.0004, 0.00049, 10.123456, 60}));
  const LoadItem& point = project->PointLoads[0];
  // Untouched coordinates keep full precision, but the point's second end is still taken from its
  // first, so X2 and Y2 read 3.0001 and 4.0002, not 7.
  EXPECT_EQ((std::vector<double>{point.X1, point.Y1, point.X2, point.Y2, point.Value}),
            (std::vector<double>{3.0001, 4.0002, 3.0001, 4.0002, 100.00049}));
}

// One refused stage: the typed text, the table it goes in, and the expected message.
struct RefusedCase {
  const char* stage;
  int table;  // 0 point, 1 line, 2 strip
  std::string message;
};

// Runs the parameterised test once per case below, each time on a fresh fixture.
class RefusedStage : public SurfaceLoadsTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedStage, StoresNothingAndNamesTableAndRow) {
  const RefusedCase& c = GetParam();
  project->StripLoads[0] = {-10, 0, 10, 0, 50, 1};
  project->Counts.StripLoadCount = 1;
  const Project before = *project;
  Open();
  // Valid rows go into all three tables, so a refusal in any one table must still keep the others
  // from being stored.
  point_grid.Type(1, 1, "5");
  point_grid.Type(1, 4, "1");
  line_grid.Type(1, 4, "1");
  strip_grid.Type(2, 6, "1");
  test::MemoryTableGrid* grids[] = {&point_grid, &line_grid, &strip_grid};
  const int stage_col = c.table == 2 ? 6 : 4;
  // Row 2 of the chosen table gets an X so that it counts as filled, then the bad stage goes in
  // column 4 (point, line) or column 6 (strip).
  grids[c.table]->Type(2, 1, "1");
  grids[c.table]->Type(2, stage_col, c.stage);

  EXPECT_FALSE(dialog->OKButton_Click(messages));
  EXPECT_EQ(messages.lines, std::vector<std::string>{"message none ok default=0 [] " + c.message});
  // Nothing is stored: the point count stays 0, the typed X of 5 is not in slot 0, and the strip
  // count stays at the one read from the project.
  EXPECT_EQ(project->Counts.PointLoadCount, 0);
  EXPECT_EQ(project->PointLoads[0].X1, 0);
  EXPECT_EQ(project->Counts.StripLoadCount, 1);
  EXPECT_EQ(project->StripLoads[1].Stage, before.StripLoads[1].Stage);
}

// 0.9 and 10.2 would round to 1 and 10, yet both are refused, so the typed number itself must lie
// in 1..10, while 1.5 is accepted as 2. An empty cell is named by a blank marker instead of
// bracketed text.
INSTANTIATE_TEST_SUITE_P(
    SurfaceLoads, RefusedStage,
    testing::Values(
        RefusedCase{
            "0.9", 0,
            "段階載荷番号には1～10を指定してください\n\n集中荷重 No.2 段階載荷番号：「0.9」"},
        RefusedCase{"10.2", 1,
                    "段階載荷番号には1～10を指定してください\n\n等分布線荷重 No.2 段階載荷番号："
                    "「10.2」"},
        RefusedCase{"", 2,
                    "段階載荷番号には1～10を指定してください\n\n等分布帯状荷重 No.2 段階載荷番号："
                    "（空欄）"},
        RefusedCase{"abc", 2,
                    "段階載荷番号には1～10を指定してください\n\n等分布帯状荷重 No.2 段階載荷番号："
                    "「abc」"},
        // Beyond any 16-bit field: refused as any stage outside 1..10 is.
        RefusedCase{"40000", 0,
                    "段階載荷番号には1～10を指定してください\n\n集中荷重 No.2 段階載荷番号："
                    "「40000」"}));

TEST_F(SurfaceLoadsTest, EmptyTablesSetTheCountsToZeroAndDeletedSlotsStay) {
  project->PointLoads[0] = {1, 1, 1, 1, 10, 1};
  project->PointLoads[1] = {2, 2, 2, 2, 20, 1};
  project->Counts.PointLoadCount = 2;
  project->Counts.LineLoadCount = 0;
  Open();
  // Deletes both data rows of the point grid.
  point_grid.Delete(1, 2);
  ASSERT_TRUE(dialog->OKButton_Click(messages));
  EXPECT_EQ(project->Counts.PointLoadCount, 0);
  EXPECT_EQ(project->Counts.LineLoadCount, 0);
  EXPECT_EQ(project->Counts.StripLoadCount, 0);
  // Deleted slot 1 still holds its 20; only the count drops to 0.
  EXPECT_EQ(project->PointLoads[1].Value, 20);
}

TEST_F(SurfaceLoadsTest, EveryWayOutSelectsTheHiddenModeButton) {
  Open();
  dialog->Form_Unload();
  // Unloading selects mode button 7 through the buttons port.
  EXPECT_EQ(buttons.lines, std::vector<std::string>{"opt_menu 7"});
}

}  // namespace

// A strip is refused by its right end when, as typed, it does not run from
// left to right; a strip read from a file is stored as it stands, and a
// negative load (an unloading) stays.
TEST_F(SurfaceLoadsTest, AStripTypedRightToLeftIsRefusedByItsRightEnd) {
  struct Case {
    const char* left;
    const char* right;
    const char* value;
    bool accepted;
  };
  // A strip passes only when right-X is strictly greater than left-X, so 50..50 is refused. An
  // empty cell reads as 0, so "" to 10 passes and 10 to "" fails.
  const Case cases[] = {
      {"40", "60", "50", true},  {"60", "40", "50", false}, {"50", "50", "50", false},
      {"40", "60", "-30", true}, {"", "10", "50", true},    {"10", "", "50", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.left) + ".." + c.right);
    // Each case gets a fresh project, so a strip stored by an accepted case cannot carry into the
    // next.
    project = std::make_unique<Project>();
    project->StripLoads[0] = {60, 0, 40, 0, 20, 1};  // from an old file: kept as it is
    project->Counts.StripLoadCount = 1;
    messages.shown.clear();
    Open();
    // Fills row 2 with left-X, 0, right-X, 0, the value and stage 2.
    for (const auto& [col, text] :
         {std::pair{1, c.left}, {2, "0"}, {3, c.right}, {4, "0"}, {5, c.value}, {6, "2"}})
      strip_grid.Type(2, col, text);
    strip_grid.SetCurrentCell(1, 1);
    EXPECT_EQ(dialog->OKButton_Click(messages), c.accepted);
    if (c.accepted) {
      EXPECT_TRUE(messages.shown.empty());
      EXPECT_EQ(project->Counts.StripLoadCount, 2);
      EXPECT_EQ(project->StripLoads[0].X1, 60);
      continue;
    }
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "帯状荷重の右端のX（右-X）には左端のX（左-X）より大きい値を指定してください\n\n"
              "等分布帯状荷重 No.2 右-X：" +
                  (*c.right ? "「" + std::string(c.right) + "」" : std::string("（空欄）")));
    // The refusal selects right-X of row 2, although the cursor was first moved to row 1.
    EXPECT_EQ(std::pair(strip_grid.Row(), strip_grid.Col()), std::pair(2, 3));
    EXPECT_EQ(project->Counts.StripLoadCount, 1);  // nothing stored
  }
}
