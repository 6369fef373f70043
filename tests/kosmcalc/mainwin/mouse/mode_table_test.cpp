/*
 * Tests the mode table and pic_gm_MouseDown's dispatch through it. The table has one row for each
 * mode from -1 to 20, found by FindModeRow, with that mode's prompt and mouse-move behaviour. The
 * MouseDown tests drive a MouseBench through the zoom, new block, relocation and delete modes,
 * checking the project counts, the view and the mode changes in the log. CMD_CANCELLED and unknown
 * modes leave everything untouched.
 */
#include "kosmcalc/mainwin/mode_table.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/kosmcalc/mainwin/mouse/mouse_bench.h"

namespace kosmcalc::mainwin {
namespace {

using namespace model;

using test::kLeft;
using test::kRight;
using Lines = std::vector<std::string>;

// The window's mode changes as the log shows them.
Lines ModeChanges(const Lines& log) {
  Lines out;
  // rfind from position 0 can only match at the start, so this keeps just the lines that begin
  // with the prefix.
  std::copy_if(log.begin(), log.end(), std::back_inserter(out),
               [](const std::string& l) { return l.rfind("cmd_mode ", 0) == 0; });
  return out;
}

TEST(ModeTable, OneRowForEachValueFromCancelledTo20) {
  for (int v = -1; v <= 20; ++v) {
    const ModeRow* row = FindModeRow(static_cast<std::int16_t>(v));
    ASSERT_NE(row, nullptr) << v;
    EXPECT_EQ(row->mode, v);
  }
  EXPECT_EQ(ModeTable().size(), 22u);
  EXPECT_EQ(FindModeRow(-2), nullptr);
  EXPECT_EQ(FindModeRow(21), nullptr);
  // OLD_MODE_FULL_REDRAW is a value old_mode takes, as the zoom test shows, not a mode with a row.
  EXPECT_EQ(FindModeRow(OLD_MODE_FULL_REDRAW), nullptr);
}

TEST(ModeTable, EveryModeAUserChoosesHasAPrompt) {
  for (const ModeRow& row : ModeTable()) {
    const bool chosen = (row.mode >= CMD_ZOOM_IN && row.mode <= CMD_CUT_RELOCATE) ||
                        row.mode >= CMD_CROSS_TWO_LINES;
    // Modes outside both ranges must have an empty prompt, and an unknown mode such as 99 gives an
    // empty prompt rather than failing.
    EXPECT_EQ(!row.prompt.empty(), chosen) << row.mode;
  }
  EXPECT_EQ(ModePrompt(CMD_CROSS_VERTICAL), "交点計算＞基準点を指定してください");
  EXPECT_EQ(ModePrompt(99), "");
}

TEST(ModeTable, OnlyTheLineAddingModesShowARubberBand) {
  for (const ModeRow& row : ModeTable()) {
    const bool band = row.mode == CMD_LINE_ADD || row.mode == CMD_TERRAIN_ADD;
    EXPECT_EQ(row.on_move == MoveShows::RubberBand, band) << row.mode;
  }
}

TEST(MouseDown, CancelledOrUnknownModeDoesNothing) {
  // 21 and -99 have no row; each mode gets a fresh bench, so the empty log and the unchanged mode
  // belong to that mode alone.
  for (std::int16_t mode : {std::int16_t{CMD_CANCELLED}, std::int16_t{21}, std::int16_t{-99}}) {
    test::MouseBench b;
    test::AddSection(*b.project, "0 0 10 0; 10 0 10 10; 10 10 0 10; 0 10 0 0");
    b.window.StartIn(mode);
    b.Down(kLeft, 0, 0);
    b.Down(kRight, 5, 5);
    EXPECT_EQ(b.log, Lines{}) << mode;
    EXPECT_EQ(b.window.cmd_mode(), mode);
    EXPECT_EQ(b.picks.PickedIndex, -1);
  }
}

// The zoom modes go to ZoomClick: a left click zooms about the click, the
// right click returns to the suspended edit mode.
TEST(MouseDown, ZoomModesZoomAndTheRightButtonEndsThem) {
  test::MouseBench b;
  test::PointAt(*b.project, 0, 0);
  // The second argument is the edit mode that the zoom suspends.
  b.window.StartIn(CMD_ZOOM_IN, CMD_LINE_DELETE);
  b.Down(kLeft, 10, 20);
  EXPECT_DOUBLE_EQ(b.view.ViewScale, 135);
  // The click becomes the view centre: the bench view is 20000 twips wide, so its left edge lies
  // 10000 / 135 ≈ 74.07 m left of x = 10, at about -64.07.
  EXPECT_DOUBLE_EQ(b.view.ViewXMin, 10 - 10000 / 135.0);
  EXPECT_EQ(b.window.cmd_mode(), CMD_ZOOM_IN);
  b.Down(kRight, 0, 0);
  // The right click logs a single mode change, back to the suspended mode.
  EXPECT_EQ(ModeChanges(b.log), Lines{"cmd_mode 4"});
  EXPECT_EQ(b.window.old_mode(), OLD_MODE_FULL_REDRAW);
}

constexpr const char* kSquare = "0 0 10 0; 10 0 10 10; 10 10 0 10; 0 10 0 0";

TEST(MouseDown, NewBlockModesRecogniseTheRegionAroundTheClick) {
  struct Case {
    std::int16_t mode;
    LineSet lines;
  };
  for (const Case c : {Case{CMD_EMB_NEW, LineSet::Boundary}, Case{CMD_SOIL_NEW, LineSet::Boundary},
                       Case{CMD_CUT_NEW, LineSet::Terrain}}) {
    test::MouseBench b;
    test::AddSection(*b.project, kSquare, c.lines);
    b.window.StartIn(c.mode);
    b.Down(kLeft, 5, 1);
    const ItemCounts& n = b.project->Counts;
    // Each kind of block is counted once, and only for its own mode; the bools compare as 0 or 1.
    EXPECT_EQ(
        (std::vector<int>{n.EmbBlockCount, n.SoilBlockCount, n.CutBlockCount}),
        (std::vector<int>{c.mode == CMD_EMB_NEW, c.mode == CMD_SOIL_NEW, c.mode == CMD_CUT_NEW}))
        << c.mode;
    EXPECT_EQ(b.window.cmd_mode(), c.mode);
  }
}

// Re-recognition: the first step picks the block and moves to the second,
// the second gives it a new region, its right button goes back.
TEST(MouseDown, RelocationMovesBetweenItsTwoStepsThroughTheReturnedMode) {
  struct Case {
    std::int16_t first, second;
    LineSet lines;
  };
  for (const Case c : {Case{CMD_BLOCK_RELOCATE, CMD_SOIL_RELOCATE_TO, LineSet::Boundary},
                       Case{CMD_CUT_RELOCATE, CMD_CUT_RELOCATE_TO, LineSet::Terrain}}) {
    test::MouseBench b;
    // A second square shares the edge x = 10 on the right of the first, giving the relocation a
    // region to move to.
    test::AddSection(*b.project, std::string(kSquare) + "; 10 0 20 0; 20 0 20 10; 20 10 10 10",
                     c.lines);
    b.window.StartIn(c.first == CMD_BLOCK_RELOCATE ? CMD_SOIL_NEW : CMD_CUT_NEW);
    b.Down(kLeft, 5, 5);
    b.window.StartIn(c.first);
    b.log.clear();

    b.Down(kLeft, 6, 5);
    EXPECT_EQ(ModeChanges(b.Take()), Lines{"cmd_mode " + std::to_string(c.second)});
    b.Down(kLeft, 11, 5);
    const SectionBlock& moved =
        c.lines == LineSet::Terrain ? b.project->CutBlocks[0] : b.project->SoilBlocks[0];
    // The block takes the right square's corners, with the second click (11,5) after the @.
    EXPECT_EQ(test::BlockText(moved), "(10,10) (20,10) (20,0) (10,0) @ (11,5)");
    EXPECT_EQ(b.window.cmd_mode(), c.second);
    b.Down(kRight, 15, 5);
    EXPECT_EQ(ModeChanges(b.Take()), Lines{"cmd_mode " + std::to_string(c.first)});
  }
}

TEST(MouseDown, DeleteModesRemoveThePickedBlockAfterTheQuestion) {
  struct Case {
    std::int16_t make, remove;
    LineSet lines;
  };
  for (const Case c : {Case{CMD_EMB_NEW, CMD_BLOCK_DELETE, LineSet::Boundary},
                       Case{CMD_CUT_NEW, CMD_CUT_DELETE, LineSet::Terrain}}) {
    test::MouseBench b;
    test::AddSection(*b.project, kSquare, c.lines);
    b.window.StartIn(c.make);
    b.Down(kLeft, 5, 5);
    b.window.StartIn(c.remove);
    b.messages.Script({ports::MessageAnswer::Ok});
    b.Down(kLeft, 6, 6);
    EXPECT_EQ(b.messages.shown.back().text, "指定したブロックを削除します");
    // Only one kind is made per case, so the sum is zero only if that block was deleted.
    EXPECT_EQ(b.project->Counts.EmbBlockCount + b.project->Counts.CutBlockCount, 0);
    EXPECT_EQ(b.window.cmd_mode(), c.remove);
  }
}

}  // namespace
}  // namespace kosmcalc::mainwin
