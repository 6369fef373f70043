/*
 * Tests the four edit palettes (points, lines, blocks and terrain) against a recording window and
 * recording openers that all append to one log, so each test can check the exact order of mode
 * changes, status prompts, repaints and dialog openings. Each test builds a fresh palette over the
 * fixture's project and pick state, often seeds leftover picks with LeavePicks, and then calls
 * Form_Load, Option1_Click, OKButton_Click or Form_Unload. It then checks the log and which picks
 * and marks survived. The adjacency tests check that the block and terrain palettes rebuild each
 * boundary point's list of lines from the project.
 */
#include "kosmcalc/dialogs/edit_palette.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/kosmcalc/support/recording_window.h"

namespace {

using kosmcalc::dialogs::EditPalette;
using kosmcalc::dialogs::PaletteKind;
using kosmcalc::dialogs::TableDialog;
using Lines = std::vector<std::string>;

// The main window's mode buttons and the table-dialog opener, writing into
// the same log as the window.
class RecordingOpeners : public kosmcalc::dialogs::ModeButtonsPort,
                         public kosmcalc::dialogs::TableDialogOpener {
 public:
  // Holds a reference to the fixture's log, so the log must outlive this object; the fixture
  // declares log before openers.
  explicit RecordingOpeners(Lines& log) : log_(log) {}
  // Writes the same "opt_menu N" line as ModeButtonsLog, so a palette's close shows up as one log
  // line.
  void SelectModeButton(int index) override { log_.push_back("opt_menu " + std::to_string(index)); }
  void ShowModal(TableDialog which) override {
    // The form name from FormNameOf, for example "open Dialog4", tells which table dialog was
    // opened modally.
    log_.push_back("open " + std::string(kosmcalc::dialogs::FormNameOf(which)));
  }

 private:
  Lines& log_;
};

// Members are built in declaration order, and window and openers both write into log, which is
// declared before them.
class EditPaletteTest : public testing::Test {
 protected:
  EditPalette Palette(PaletteKind kind) {
    // The window fills the first three ports and openers fills the mode-button and table-dialog
    // ports, so every call made by the palette lands in one log.
    return EditPalette(kind, *project, picks, {window, window, window, openers, openers});
  }
  // A pending pick, marked lines and a block pick, as a previous mode leaves them.
  void LeavePicks() {
    // PickedIndex 4 and PrevPickedIndex 3 form a pending pick; dropping it sets both to -1.
    picks.PickedIndex = 4;
    picks.PrevPickedIndex = 3;
    // Marks at a low index (2) and a high one (999) check that clearing reaches both of them, with
    // MarkCount 2 matching them.
    picks.MarkedLines[2] = 1;
    picks.MarkedLines[999] = 1;
    picks.MarkCount = 2;
    // The third entry (7) shows that the palettes which reset the block pick only touch its first
    // two entries.
    picks.PickList = {1, 2, 7};
  }
  void ExpectPicksDropped() {
    EXPECT_EQ(picks.PickedIndex, -1);
    EXPECT_EQ(picks.PrevPickedIndex, -1);
  }
  void ExpectMarksCleared() {
    EXPECT_EQ(picks.MarkCount, 0);
    EXPECT_EQ(picks.MarkedLines[2], -1);
    EXPECT_EQ(picks.MarkedLines[999], -1);
  }

  std::unique_ptr<kosmcalc::model::Project> project = std::make_unique<kosmcalc::model::Project>();
  kosmcalc::model::PickState picks;
  Lines log;
  test::RecordingWindow window{&log};
  RecordingOpeners openers{log};
};

// The main window finds an open palette to close by its caption, so these strings must match
// exactly.
TEST_F(EditPaletteTest, CaptionsAreThoseTheMainWindowClosesBy) {
  EXPECT_EQ(kosmcalc::dialogs::SpecOf(PaletteKind::Points).Caption, "境界点編集");
  EXPECT_EQ(kosmcalc::dialogs::SpecOf(PaletteKind::Lines).Caption, "境界線編集");
  EXPECT_EQ(kosmcalc::dialogs::SpecOf(PaletteKind::Blocks).Caption, "ブロック編集");
  EXPECT_EQ(kosmcalc::dialogs::SpecOf(PaletteKind::Terrain).Caption, "施工前地形編集");
}

TEST_F(EditPaletteTest, LinePaletteOpensIdleWithoutMarks) {
  LeavePicks();
  // Starting in a non-idle mode makes the logged "cmd_mode 0" proof that Form_Load sets the mode
  // back to idle.
  window.StartIn(kosmcalc::model::CMD_CUT_NEW);
  Palette(PaletteKind::Lines).Form_Load();
  EXPECT_EQ(log, (Lines{"cmd_mode 0"}));
  ExpectPicksDropped();
  ExpectMarksCleared();
  EXPECT_EQ(picks.PickList[0], 1);  // only the point palette drops the block pick
}

TEST_F(EditPaletteTest, PointPaletteOpensWithoutAnyPick) {
  LeavePicks();
  Palette(PaletteKind::Points).Form_Load();
  ExpectPicksDropped();
  ExpectMarksCleared();
  EXPECT_EQ(picks.PickList[0], -1);
  EXPECT_EQ(picks.PickList[1], -1);
  EXPECT_EQ(picks.PickList[2], 7);
}

TEST_F(EditPaletteTest, BlockPaletteKeepsMarksAndRebuildsAdjacency) {
  LeavePicks();
  project->Counts.PointCount = 3;
  project->Counts.LineCount = 2;
  project->BoundaryLines[0] = {0, 1};
  project->BoundaryLines[1] = {1, 2};
  project->BoundaryPoints[2].LineIdCount = 5;  // stale
  Palette(PaletteKind::Blocks).Form_Load();
  ExpectPicksDropped();
  EXPECT_EQ(picks.MarkCount, 2);
  EXPECT_EQ(project->BoundaryPoints[0].LineIdCount, 1);
  EXPECT_EQ(project->BoundaryPoints[1].LineIdCount, 2);
  EXPECT_EQ(project->BoundaryPoints[1].LineIds[0], 0);
  EXPECT_EQ(project->BoundaryPoints[1].LineIds[1], 1);
  EXPECT_EQ(project->BoundaryPoints[2].LineIdCount, 1);
  EXPECT_EQ(project->BoundaryPoints[2].LineIds[0], 1);
}

TEST_F(EditPaletteTest, NineLinesAtOnePointFillItsAdjacency) {
  project->Counts.PointCount = 10;
  project->Counts.LineCount = 10;
  for (int k = 0; k < 10; ++k)
    project->BoundaryLines[k] = {0, static_cast<std::int16_t>(k == 9 ? 1 : k + 1)};
  Palette(PaletteKind::Blocks).Form_Load();
  EXPECT_EQ(project->BoundaryPoints[0].LineIdCount, 9);  // the tenth line is not listed
  for (int k = 0; k < 9; ++k) EXPECT_EQ(project->BoundaryPoints[0].LineIds[k], k);
  EXPECT_EQ(project->BoundaryPoints[1].LineIdCount, 2);
}

TEST_F(EditPaletteTest, LineAddDropsAHalfDrawnChain) {
  EditPalette palette = Palette(PaletteKind::Lines);
  picks.PickedIndex = 6;
  picks.PrevPickedIndex = 5;
  // A mode button returns true. The refresh at the end follows from the pick that was pending.
  EXPECT_TRUE(palette.Option1_Click(0));
  EXPECT_EQ(
      log, (Lines{"cmd_mode 3", "status 1 境界線追加＞始点～終点を指定してください　", "refresh"}));
  ExpectPicksDropped();
}

TEST_F(EditPaletteTest, LineDeleteClearsMarks) {
  EditPalette palette = Palette(PaletteKind::Lines);
  LeavePicks();
  // The marks and PrevPickedIndex 3 are still pending, and the log shows the prompt followed by a
  // refresh.
  picks.PickedIndex = -1;
  palette.Option1_Click(1);
  EXPECT_EQ(log, (Lines{"cmd_mode 4",
                        "status 1 境界線削除＞削除する境界線を指定してください "
                        "（マウス右ボタンで複数選択を確定）",
                        "refresh"}));
  ExpectMarksCleared();
}

TEST_F(EditPaletteTest, NothingPendingMeansNoRepaint) {
  struct Case {
    PaletteKind kind;
    int button;
    std::int16_t mode;
  };
  // With fresh pick state, nothing is pending, so each mode button sets its mode (for example
  // Blocks button 3 gives 11) without a repaint.
  const Case cases[] = {{PaletteKind::Lines, 0, 3},    {PaletteKind::Blocks, 0, 5},
                        {PaletteKind::Blocks, 3, 11},  {PaletteKind::Terrain, 5, 13},
                        {PaletteKind::Terrain, 2, 10}, {PaletteKind::Points, 1, 17},
                        {PaletteKind::Points, 4, 20}};
  for (const Case& k : cases) {
    // The window is shared across cases, so the refresh counter is reset before each one.
    window.refreshes = 0;
    Palette(k.kind).Option1_Click(k.button);
    EXPECT_EQ(window.cmd_mode(), k.mode);
    EXPECT_EQ(window.refreshes, 0);
  }
}

TEST_F(EditPaletteTest, BlockButtonsBlankThePromptFirstAndDropABlockPick) {
  EditPalette palette = Palette(PaletteKind::Blocks);
  LeavePicks();
  palette.Option1_Click(2);
  // Block buttons first write a blank three-space prompt, then set the mode and write the real
  // prompt.
  EXPECT_EQ(log,
            (Lines{"status 1   ", "cmd_mode 7",
                   "status 1 ブロック再認識＞ブロック中心点を指定し任意の領域へ移動してください ",
                   "refresh"}));
  EXPECT_EQ(picks.PickList[0], -1);
  EXPECT_EQ(picks.PickList[1], -1);
  // Button 2 resets only the first two block-pick entries and keeps the pending PickedIndex of 4.
  EXPECT_EQ(picks.MarkCount, 2);  // the block palette leaves line marks
  EXPECT_EQ(picks.PickedIndex, 4);
}

TEST_F(EditPaletteTest, BlockTableButtonsOpenTheirDialogAndKeepTheMode) {
  struct Case {
    int button;
    const char* opened;
    bool refresh;  // the soil-layer table always repaints
  };
  // Buttons 4 to 7 open Dialog1, Dialog4, Dialog5 and Dialog11, and only button 5 adds a repaint.
  const Case cases[] = {{4, "open Dialog1", false},
                        {5, "open Dialog4", true},
                        {6, "open Dialog5", false},
                        {7, "open Dialog11", false}};
  for (const Case& k : cases) {
    log.clear();
    // Starting in CMD_SOIL_NEW lets the unchanged mode after the click show that table buttons
    // keep the mode.
    window.StartIn(kosmcalc::model::CMD_SOIL_NEW);
    EXPECT_FALSE(Palette(PaletteKind::Blocks).Option1_Click(k.button));
    Lines expected{"status 1   ", k.opened};
    if (k.refresh) expected.push_back("refresh");
    EXPECT_EQ(log, expected) << k.button;
    EXPECT_EQ(window.cmd_mode(), kosmcalc::model::CMD_SOIL_NEW);
  }
}

TEST_F(EditPaletteTest, TerrainButtonsWalkTheTerrainLines) {
  project->Counts.PointCount = 2;
  project->Counts.LineCount = 1;
  project->BoundaryLines[0] = {0, 1};
  project->Counts.TerrainLineCount = 1;
  project->TerrainLines[0] = {1, 1};  // both ends one point: entered twice
  LeavePicks();
  EXPECT_TRUE(Palette(PaletteKind::Terrain).Option1_Click(1));
  EXPECT_EQ(project->BoundaryPoints[0].LineIdCount, 0);
  EXPECT_EQ(project->BoundaryPoints[1].LineIdCount, 2);
  // Three repaints follow the prompt in this log.
  EXPECT_EQ(log, (Lines{"status 1   ", "cmd_mode 9",
                        "status 1 施工前地形線削除＞削除する線分を指定してください ", "refresh",
                        "refresh", "refresh"}));
  ExpectPicksDropped();
  ExpectMarksCleared();
  EXPECT_EQ(picks.PickList[0], -1);
}

TEST_F(EditPaletteTest, CutTableButtonOpensDialog10) {
  // Like the block table buttons, the terrain button 4 writes the blank prompt first and returns
  // false.
  EXPECT_FALSE(Palette(PaletteKind::Terrain).Option1_Click(4));
  EXPECT_EQ(log, (Lines{"status 1   ", "open Dialog10"}));
}

TEST_F(EditPaletteTest, PointButtonsWritePromptThenMode) {
  LeavePicks();
  Palette(PaletteKind::Points).Option1_Click(2);
  // The point palette writes its prompt before setting the mode, the reverse of the line palette,
  // and then repaints twice.
  EXPECT_EQ(log, (Lines{"status 1 交点計算＞基準点を指定してください", "cmd_mode 18", "refresh",
                        "refresh"}));
  ExpectPicksDropped();
  ExpectMarksCleared();
  EXPECT_EQ(picks.PickList[0], -1);
}

TEST_F(EditPaletteTest, PointTableButtonLeavesPromptAndMode) {
  // The point table button logs only the dialog opening, with no blank prompt and no change of
  // mode.
  window.StartIn(kosmcalc::model::CMD_CROSS_TWO_LINES);
  EXPECT_FALSE(Palette(PaletteKind::Points).Option1_Click(0));
  EXPECT_EQ(log, (Lines{"open Dialog0"}));
}

TEST_F(EditPaletteTest, CloseSelectsTheDummyModeButton) {
  // OK on the palette selects mode button 7 and logs nothing else.
  Palette(PaletteKind::Blocks).OKButton_Click();
  EXPECT_EQ(log, (Lines{"opt_menu 7"}));
}

TEST_F(EditPaletteTest, UnloadLeavesTwoBlanksExceptThePointPalette) {
  // The line, block and terrain palettes unload with mode 0 and a three-space prompt, without a
  // repaint, and they keep the marks. The point palette writes a two-space prompt, repaints, and
  // also clears the marks and the block pick.
  for (PaletteKind kind : {PaletteKind::Lines, PaletteKind::Blocks, PaletteKind::Terrain}) {
    log.clear();
    LeavePicks();
    Palette(kind).Form_Unload();
    EXPECT_EQ(log, (Lines{"cmd_mode 0", "status 1   "}));
    ExpectPicksDropped();
    EXPECT_EQ(picks.MarkCount, 2);
  }
  log.clear();
  LeavePicks();
  Palette(PaletteKind::Points).Form_Unload();
  EXPECT_EQ(log, (Lines{"cmd_mode 0", "status 1  ", "refresh"}));
  ExpectPicksDropped();
  ExpectMarksCleared();
  EXPECT_EQ(picks.PickList[1], -1);
}

}  // namespace
