#include <gtest/gtest.h>

#include "tests/kosmcalc/mainwin/mouse/mouse_bench.h"

namespace kosmcalc::mainwin {
namespace {

using namespace model;

using test::kLeft;
using Lines = std::vector<std::string>;

TEST(MouseMove, WithoutBoundaryPointsNothingHappens) {
  test::MouseBench b;
  b.Move(5, 5);
  EXPECT_EQ(b.log, Lines{});
  EXPECT_EQ(b.view.CursorX, 0);
}

TEST(MouseMove, ShowsTheCursorHeldToTheDisplayRangeButKeepsItWhole) {
  test::MouseBench b;
  test::PointAt(*b.project, 0, 0);
  b.Move(1234.5, -3);
  EXPECT_EQ(b.Take(), Lines{"status 2 X: 999.99 Y:  -3.00"});
  EXPECT_EQ(b.view.CursorX, 1234.5);
  EXPECT_EQ(b.view.CursorY, -3);
}

TEST(MouseMove, PaintsOnlyInTheLineModesWithAChainPoint) {
  struct Case {
    std::int16_t mode;
    std::int16_t picked;
    bool paints;
  };
  for (const Case c : {Case{CMD_LINE_ADD, 0, true}, Case{CMD_TERRAIN_ADD, 0, true},
                       Case{CMD_LINE_ADD, -1, false}, Case{CMD_LINE_DELETE, 0, false},
                       Case{CMD_IDLE, 0, false}, Case{CMD_CROSS_VERTICAL, 0, false}}) {
    test::MouseBench b;
    test::PointAt(*b.project, 0, 0);
    b.window.StartIn(c.mode);
    b.picks.PickedIndex = c.picked;
    b.Move(5, 5);
    const Lines log = b.Take();
    EXPECT_EQ(log.size() > 1 && log[1] == "paint", c.paints) << "mode " << c.mode;
  }
}

// The band from the chain point follows the mouse in XOR, each move erasing
// the band of the move before; the next click takes the last band away
// before the line is drawn.
TEST(MouseMove, RubberBandFollowsTheMouseAndTheClickRemovesIt) {
  test::MouseBench b;
  test::PointAt(*b.project, 0, 0);   // (10000, 10000) twips
  test::PointAt(*b.project, 20, 0);  // (12000, 10000)
  b.window.StartIn(CMD_LINE_ADD);
  b.canvas.SetPenColour(11);  // as a full drawing leaves it
  b.Down(kLeft, 0, 0);
  b.Take();

  b.Move(5, 5);
  b.Move(20, 0);
  EXPECT_EQ(
      b.Take(),
      (Lines{"status 2 X:   5.00 Y:   5.00", "paint", "line 10000 10000 10000 10000 pen=11 xor",
             "line 10000 10000 10500 9500 pen=11 xor", "status 2 X:  20.00 Y:   0.00", "paint",
             "line 10000 10000 10500 9500 pen=11 xor", "line 10000 10000 12000 10000 pen=11 xor"}));

  b.Down(kLeft, 20, 0);
  EXPECT_EQ(b.Take(), (Lines{"paint", "line 10000 10000 12000 10000 pen=11 xor",
                             "line 10000 10000 10000 10000 pen=11 xor",
                             "line 10000 10000 12000 10000 pen=11 copy"}));
  EXPECT_EQ(b.Lines(), "0-1");
  // The new chain point starts a band of length 0.
  EXPECT_EQ(b.view.RubberX, 20);
  EXPECT_EQ(b.view.RubberY, 0);
}

}  // namespace
}  // namespace kosmcalc::mainwin
