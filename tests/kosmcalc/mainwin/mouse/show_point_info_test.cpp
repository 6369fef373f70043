/*
 * Checks a click on the section picture through the mouse bench, with the log, view and picks read
 * back afterwards. The boundary point nearest the click and within reach gets an XOR circle, and
 * its number and coordinates go to a status panel. A click too far XORs the circle away but keeps
 * the text. The view's PointHighlightShown flag decides whether an earlier circle is XORed off
 * before the new one is drawn.
 */
#include <gtest/gtest.h>

#include "tests/kosmcalc/mainwin/mouse/mouse_bench.h"

namespace kosmcalc::mainwin {
namespace {

using namespace model;

using test::kLeft;
using test::kRight;
using Lines = std::vector<std::string>;

TEST(ShowPointInfo, WithoutBoundaryPointsAClickDoesNothing) {
  test::MouseBench b;
  b.Down(kLeft, 0, 0);
  EXPECT_EQ(b.log, Lines{});
  EXPECT_EQ(b.picks.PickedIndex, -1);
}

TEST(ShowPointInfo, HighlightsThePointWithin100MetresAndShowsIt) {
  test::MouseBench b;
  test::PointAt(*b.project, 0, 0);
  // The status shows the point's own coordinates, not the click's: a click at (99, 0) reports the
  // point at (0, 0).
  b.Down(kRight, 99, 0);  // any button
  EXPECT_EQ(b.Take(),
            (Lines{"circle 10000 10000 40 pen=13 xor", "status 1 NO: 1 X:   0.00 Y:   0.00"}));
  EXPECT_EQ(b.picks.PickedIndex, 0);
  // After the XOR circle, the canvas is left back in copy mode with pen colour 11.
  EXPECT_EQ(b.canvas.state().mix_mode, ports::MixMode::Copy);
  EXPECT_EQ(b.canvas.state().pen_colour, 11);
}

TEST(ShowPointInfo, AClickTooFarRemovesTheHighlightAndKeepsTheText) {
  // An x offset of 101 and a y offset of -101 from the point both fall outside the reach that 99
  // stayed inside.
  for (const auto& [x, y] : {std::pair{101.0, 0.0}, std::pair{0.0, -101.0}}) {
    test::MouseBench b;
    test::PointAt(*b.project, 0, 0);
    b.Down(kLeft, 0, 99);
    b.Take();
    b.Down(kLeft, x, y);
    EXPECT_EQ(b.Take(), Lines{"circle 10000 10000 40 pen=13 xor"});  // XOR again: erased
    EXPECT_EQ(b.picks.PickedIndex, -1);
    EXPECT_EQ(b.window.panels[0], "NO: 1 X:   0.00 Y:   0.00");
    // Unlike the highlighting click, the erasing click leaves the canvas in XOR mode.
    EXPECT_EQ(b.canvas.state().mix_mode, ports::MixMode::Xor);
  }
}

TEST(ShowPointInfo, MovesTheHighlightToTheNearestPoint) {
  test::MouseBench b;
  for (int i = 0; i < 4; ++i) test::PointAt(*b.project, -50 + i, 40);
  test::PointAt(*b.project, 12.5, -3);  // index 4
  // Marks point 0 as highlighted without drawing it, so the next pick must XOR point 0's circle
  // away first.
  b.picks.PickedIndex = 0;
  b.view.PointHighlightShown = true;
  b.Down(kLeft, 12, -2);
  // Picture coordinates run 10000 plus 100 twips per metre in x and 10000 minus 100 per metre in
  // y. So point 0 at (-50, 40) is (5000, 6000) and point 4 at (12.5, -3) is (11250, 10300).
  EXPECT_EQ(b.Take(), (Lines{"circle 5000 6000 40 pen=13 xor", "circle 11250 10300 40 pen=13 xor",
                             "status 1 NO: 5 X:  12.50 Y:  -3.00"}));
  EXPECT_EQ(b.picks.PickedIndex, 4);
  EXPECT_TRUE(b.view.PointHighlightShown);
}

// A full drawing has wiped the highlight of point 1 off the picture; drawing
// it again in XOR would bring it back beside the new one.
TEST(ShowPointInfo, AHighlightNoLongerShownIsNotDrawnAgain) {
  test::MouseBench b;
  test::PointAt(*b.project, 0, 0);
  test::PointAt(*b.project, 12.5, -3);
  b.Down(kLeft, 0, 0);
  EXPECT_TRUE(b.view.PointHighlightShown);
  b.view.PointHighlightShown = false;  // as a full drawing leaves it
  b.Take();
  // With the flag cleared, only the new circle is drawn and point 1's circle is not XORed.
  b.Down(kLeft, 12, -2);
  EXPECT_EQ(b.Take(),
            (Lines{"circle 11250 10300 40 pen=13 xor", "status 1 NO: 2 X:  12.50 Y:  -3.00"}));
  b.Down(kLeft, 500, 500);  // too far: the shown highlight goes
  EXPECT_EQ(b.Take(), Lines{"circle 11250 10300 40 pen=13 xor"});
  EXPECT_FALSE(b.view.PointHighlightShown);
}

}  // namespace
}  // namespace kosmcalc::mainwin
