#include <gtest/gtest.h>

#include "tests/kosmcalc/mainwin/mouse/mouse_bench.h"

namespace kosmcalc::mainwin {
namespace {

using namespace model;

using test::kLeft;
using test::kMiddle;
using test::kRight;

struct Chain : test::MouseBench {
  explicit Chain(std::int16_t mode = CMD_LINE_ADD) {
    test::PointAt(*project, 0, 0);
    test::PointAt(*project, 30, 0);
    test::PointAt(*project, 30, 30);
    window.StartIn(mode);
  }
};

// No current point --pick--> current point, no line yet.
TEST(AddLine, FirstPickMakesTheCurrentPoint) {
  Chain b;
  b.Down(kLeft, 9, 0);  // 9 m from point 0
  EXPECT_EQ(b.picks.PickedIndex, 0);
  EXPECT_EQ(b.picks.PrevPickedIndex, 0);
  EXPECT_EQ(b.Lines(), "");
  EXPECT_EQ(b.view.RubberX, 0);
}

// Current point --pick--> line stored, the picked point current.
TEST(AddLine, NextPickStoresTheLineFromTheCurrentPoint) {
  Chain b;
  b.Down(kLeft, 9, 0);
  b.Down(kMiddle, 30, 9);
  EXPECT_EQ(b.Lines(), "0-1");
  EXPECT_EQ(b.picks.PickedIndex, 1);
  EXPECT_EQ(b.picks.PrevPickedIndex, 1);
  b.Down(kLeft, 30, 30);
  EXPECT_EQ(b.Lines(), "0-1; 1-2");
}

// Current point --right--> no current point; the next pick starts afresh.
TEST(AddLine, RightButtonEndsTheChain) {
  Chain b;
  b.Down(kLeft, 0, 0);
  b.Down(kRight, 50, 50);
  EXPECT_EQ(b.picks.PickedIndex, -1);
  EXPECT_EQ(b.picks.PrevPickedIndex, -1);
  b.Down(kLeft, 30, 0);
  EXPECT_EQ(b.Lines(), "");
}

TEST(AddLine, SamePointTwiceAddsNothingAndAPointTooFarIsNotPicked) {
  Chain b;
  b.Down(kLeft, 9, 0);
  b.Down(kLeft, 30, -9);
  b.Down(kLeft, 30, 0);  // point 1 again
  b.Down(kLeft, 41, 0);  // 11 m from point 1: no point
  EXPECT_EQ(b.picks.PickedIndex, -1);
  b.Down(kRight, 0, 0);
  EXPECT_EQ(b.Lines(), "0-1");
  EXPECT_EQ(b.Messages(), std::vector<std::string>{});
}

// A miss leaves no current point but the previous one stays to be joined.
TEST(AddLine, AMissKeepsThePreviousPointForTheNextPick) {
  Chain b;
  b.Down(kLeft, 0, 0);
  b.Down(kLeft, 15, 15);
  EXPECT_EQ(b.picks.PickedIndex, -1);
  EXPECT_EQ(b.picks.PrevPickedIndex, 0);
  b.Down(kLeft, 30, 30);
  EXPECT_EQ(b.Lines(), "0-2");
}

TEST(AddLine, TerrainModeStoresTerrainLines) {
  Chain b(CMD_TERRAIN_ADD);
  b.Down(kLeft, 0, 0);
  b.Down(kLeft, 30, 0);
  EXPECT_EQ(b.Lines(LineSet::Terrain), "0-1");
  EXPECT_EQ(b.Lines(), "");
  EXPECT_EQ(b.log.back(), "line 10000 10000 13000 10000 pen=10 copy");
}

TEST(AddLine, ALineAlreadyThereInEitherDirectionIsNotStoredAgain) {
  Chain b;
  test::AddSection(*b.project, "30 0 0 0");
  b.Down(kLeft, 0, 0);
  b.Down(kLeft, 30, 0);
  EXPECT_EQ(b.Lines(), "1-0");
}

}  // namespace
}  // namespace kosmcalc::mainwin
