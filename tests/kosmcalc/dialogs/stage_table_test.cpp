/*
 * Checks the stage schedule dialog. It shows one row per stage, up to the highest stage that any
 * counted embankment block or load uses. On OK it writes the typed start days and construction
 * periods back into the project's 16-bit schedule. Each test builds StageTable over a project, an
 * in-memory grid, a mode-button log and a scripted message box, types into the grid, then calls
 * OKButton_Click or Form_Unload and checks the project. Building the table already recomputes
 * StageCount, so that count changes even when the dialog is cancelled.
 */
#include "kosmcalc/dialogs/stage_table.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/kosmcalc/dialogs/mode_buttons_log.h"
#include "tests/kosmcalc/support/memory_table_grid.h"
#include "tests/support/scripted_message_box.h"

namespace {

using kosmcalc::dialogs::StageTable;
using kosmcalc::model::Project;

// Embankment blocks in stages 1 and 2, a strip load in stage 4; the schedule
// holds day 10 s and construction days s for stage s.
class StageTableTest : public testing::Test {
 protected:
  StageTableTest() {
    project->EmbBlocks[0].Stage = 2;
    project->EmbBlocks[1].Stage = 1;
    project->Counts.EmbBlockCount = 2;
    project->StripLoads[0].Stage = 4;
    project->Counts.StripLoadCount = 1;
    // All 11 slots are filled so a stored slot can be told from a kept one: slot 4 (stage 5)
    // should still read 50 after OK on a four-row table.
    for (int i = 0; i < 11; ++i) {
      project->Stages.StartDay[i] = static_cast<std::int16_t>(10 * (i + 1));
      project->Stages.ConstructionDays[i] = static_cast<std::int16_t>(i + 1);
    }
  }
  std::unique_ptr<Project> project = std::make_unique<Project>();
  test::MemoryTableGrid grid;
  test::ModeButtonsLog buttons;
  test::ScriptedMessageBox messages;
};

TEST_F(StageTableTest, ShowsOneRowPerStageUpToTheHighestInUse) {
  StageTable table(*project, grid, buttons);
  // The constructor sets the count to 4, the highest stage in use, even though no block or load
  // uses stage 3.
  EXPECT_EQ(project->Stages.StageCount, 4);
  // The grid always has 11 rows, a header plus 10 stage rows; only the first StageCount rows are
  // filled, as LastDataRow shows.
  EXPECT_EQ(grid.Rows(), 11);
  EXPECT_EQ(grid.TextMatrix(0, 1), "開始日数");
  EXPECT_EQ(grid.TextMatrix(0, 2), "施工日数");
  // A stage that nothing uses shows 0 in the first column instead of its number, so row 3 reads
  // "0".
  const char* const first_column[] = {"1", "2", "0", "4"};
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(grid.TextMatrix(r, 0), first_column[r - 1]) << r;
  EXPECT_EQ(grid.TextMatrix(4, 1), "40");
  EXPECT_EQ(grid.TextMatrix(4, 2), "4");
  EXPECT_EQ(grid.LastDataRow(), 4);
  // The table is set up with redraw off and ends by turning it back on.
  EXPECT_EQ(grid.lines.back(), "redraw 1");
}

TEST_F(StageTableTest, AStageUsedOnlyByALoadCounts) {
  project->Counts.EmbBlockCount = 0;
  project->Counts.StripLoadCount = 0;
  project->LineLoads[1].Stage = 3;
  project->Counts.LineLoadCount = 2;  // entry 0 has stage 0: not a stage
  StageTable table(*project, grid, buttons);
  // Only line-load slot 1 carries a stage, so the count follows it to 3, and stages 1 and 2 show
  // 0.
  EXPECT_EQ(project->Stages.StageCount, 3);
  EXPECT_EQ(grid.TextMatrix(1, 0), "0");
  EXPECT_EQ(grid.TextMatrix(3, 0), "3");
}

TEST_F(StageTableTest, NothingInUseGivesAnEmptyTableAndOkStoresNothing) {
  project->Counts.EmbBlockCount = 0;
  project->Counts.StripLoadCount = 0;
  const auto before = project->Stages.StartDay;
  StageTable table(*project, grid, buttons);
  // With no block or load counted the highest stage is 0, so no data row is filled and OK has no
  // row to store.
  EXPECT_EQ(project->Stages.StageCount, 0);
  EXPECT_EQ(grid.LastDataRow(), 0);
  table.OKButton_Click(messages);
  EXPECT_EQ(project->Stages.StartDay, before);
}

TEST_F(StageTableTest, OkRoundsDaysHalvesToEven) {
  StageTable table(*project, grid, buttons);
  struct Case {
    const char* text;
    std::int16_t days;
  };
  // Construction days round half to even: 2.5 gives 2, 3.5 gives 4 and 7.5 gives 8, while an empty
  // cell reads as 0.
  const Case cases[] = {{"2.5", 2}, {"3.5", 4}, {"", 0}, {"7.5", 8}};
  for (int r = 1; r <= 4; ++r) grid.Type(r, 2, cases[r - 1].text);
  // Row 2 gets start day 5, earlier than row 1's 10, and is stored as typed, so no order between
  // stages is enforced.
  grid.Type(2, 1, "5");
  grid.Type(3, 1, "-7");  // a load placed before stage 1's day 0
  EXPECT_TRUE(table.OKButton_Click(messages));
  for (int r = 1; r <= 4; ++r)
    EXPECT_EQ(project->Stages.ConstructionDays[r - 1], cases[r - 1].days) << cases[r - 1].text;
  EXPECT_EQ(project->Stages.StartDay[1], 5);
  EXPECT_EQ(project->Stages.StartDay[2], -7);
  EXPECT_EQ(project->Stages.StartDay[4], 50);  // beyond the rows: kept
}

TEST_F(StageTableTest, CancelKeepsTheScheduleButTheRecomputedCount) {
  // A stale count of 9 shows that the constructor overwrites it with 4 before any button is
  // pressed.
  project->Stages.StageCount = 9;
  {
    StageTable table(*project, grid, buttons);
    grid.Type(1, 1, "99");
    table.Form_Unload();  // Cancel and the close box only unload
  }
  // The typed 99 never reaches the project, because only OK stores.
  EXPECT_EQ(project->Stages.StartDay[0], 10);
  EXPECT_EQ(project->Stages.StageCount, 4);
  // Unloading selects mode button 7 through the buttons port, once.
  EXPECT_EQ(buttons.lines, std::vector<std::string>{"opt_menu 7"});
}

TEST_F(StageTableTest, DeletingARowMovesTheDaysBelowOneStageDown) {
  StageTable table(*project, grid, buttons);
  // Removes stage row 2, so rows 3 and 4 move up and OK stores their 30 and 40 into slots 1 and 2.
  grid.Delete(2, 1);
  table.OKButton_Click(messages);
  EXPECT_EQ(project->Stages.StartDay[1], 30);
  EXPECT_EQ(project->Stages.StartDay[2], 40);
  EXPECT_EQ(project->Stages.StartDay[3], 40);  // the former last row's slot keeps its value
}

TEST_F(StageTableTest, StagesBeyondTheScheduleAreSkippedAndElevenShowsTenRows) {
  project->EmbBlocks[0].Stage = 12;
  project->PointLoads[0].Stage = 11;
  project->Counts.PointLoadCount = 1;
  StageTable table(*project, grid, buttons);
  // Stage 12 lies past the 11 schedule slots and is skipped, so the point load's 11 sets the
  // count, yet the grid fills only its 10 stage rows.
  EXPECT_EQ(project->Stages.StageCount, 11);
  EXPECT_EQ(grid.LastDataRow(), 10);
}

}  // namespace

// A construction period typed below 0 days is refused naming its stage; 0 (a
// load put on at once) and start days before day 0 stay.
TEST_F(StageTableTest, ANegativeConstructionPeriodIsRefusedByItsStage) {
  struct Case {
    const char* start;
    const char* days;
    bool accepted;
  };
  // -0.4 rounds to 0 and so passes, while -2000 is refused; a start day far before day 0 is
  // accepted.
  const Case cases[] = {
      {"-30000", "0", true}, {"180", "30", true}, {"180", "-2000", false}, {"180", "-0.4", true}};
  // The fixture's project is copied once and put back for each case, so days stored by an accepted
  // case cannot leak into the next.
  const auto opened = std::make_unique<Project>(*project);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " " + c.days);
    *project = *opened;
    StageTable table(*project, grid, buttons);
    messages.shown.clear();
    grid.Type(2, 1, c.start);
    grid.Type(2, 2, c.days);
    // The current cell is moved away first, so the check below shows that the refusal itself
    // selects the offending cell.
    grid.SetCurrentCell(1, 1);
    EXPECT_EQ(table.OKButton_Click(messages), c.accepted);
    if (c.accepted) {
      EXPECT_TRUE(messages.shown.empty());
      EXPECT_EQ(project->Stages.StartDay[1], std::stoi(c.start));
      continue;
    }
    ASSERT_EQ(messages.shown.size(), 1u);
    // The message is the reason, a blank line, then the table's title, the row number and the
    // column header with the typed text in brackets.
    EXPECT_EQ(messages.shown[0].text,
              "施工日数には0～32767の日数を指定してください（瞬間載荷は0日）\n\n"
              "載荷情報の入力 No.2 施工日数：「-2000」");
    EXPECT_EQ(std::pair(grid.Row(), grid.Col()), std::pair(2, 2));
    EXPECT_EQ(project->Stages.StartDay[1], 20);  // nothing stored
  }
}

// Days are stored in 16-bit fields: a day typed beyond them is refused by
// its cell, never held at 32767 or -32768; the ends themselves are stored.
TEST_F(StageTableTest, DaysTheFieldsCannotHoldAreRefusedByTheirCell) {
  using kosmcalc::dialogs::kConstructionDaysMessage;
  using kosmcalc::dialogs::kStartDayMessage;
  struct Case {
    int col;
    const char* typed;
    const char* refused;  // the reason; nullptr: stored
  };
  // Start days take -32768..32767: 32767.5 rounds half to even to 32768 and is refused, as are 1e5
  // and ±40000, which are read as numbers.
  const Case cases[] = {
      {1, "40000", kStartDayMessage},
      {1, "1e5", kStartDayMessage},
      {1, "-40000", kStartDayMessage},
      {1, "32767.5", kStartDayMessage},
      {1, "32767", nullptr},
      {1, "-32768", nullptr},
      {2, "40000", kConstructionDaysMessage},
      {2, "1e5", kConstructionDaysMessage},
      {2, "32767", nullptr},
  };
  const auto opened = std::make_unique<Project>(*project);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    *project = *opened;
    StageTable table(*project, grid, buttons);
    messages.shown.clear();
    // Row 3 is stage 3, which is schedule slot 2.
    grid.Type(3, c.col, c.typed);
    grid.SetCurrentCell(1, 1);
    EXPECT_EQ(table.OKButton_Click(messages), c.refused == nullptr);
    const auto& field = c.col == 1 ? project->Stages.StartDay : project->Stages.ConstructionDays;
    if (!c.refused) {
      EXPECT_EQ(field[2], std::stoi(c.typed));
      continue;
    }
    ASSERT_EQ(messages.shown.size(), 1u);
    // The reason depends on the column, followed by row 3 and that column's header with the typed
    // text in brackets.
    EXPECT_EQ(messages.shown[0].text, std::string(c.refused) + "\n\n載荷情報の入力 No.3 " +
                                          (c.col == 1 ? "開始日数" : "施工日数") + "：「" +
                                          c.typed + "」");
    EXPECT_EQ(std::pair(grid.Row(), grid.Col()), std::pair(3, c.col));
    // A refused value leaves the slot as it was in the copy taken before the case.
    EXPECT_EQ(field[2],
              (c.col == 1 ? opened->Stages.StartDay : opened->Stages.ConstructionDays)[2]);
  }
}
