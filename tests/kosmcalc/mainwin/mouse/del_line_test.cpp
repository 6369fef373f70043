#include <gtest/gtest.h>

#include "tests/kosmcalc/mainwin/mouse/mouse_bench.h"

namespace kosmcalc::mainwin {
namespace {

using namespace model;

using test::kLeft;
using test::kRight;
using Lines = std::vector<std::string>;
using Answer = ports::MessageAnswer;

constexpr const char* kQuestion =
    "message question okcancel default=0 [境界線削除] 選択した要素を削除しますか？";

// Lines 0-1 along y = 0 and 2-3 along y = 10.
struct Marking : test::MouseBench {
  explicit Marking(std::int16_t mode = CMD_LINE_DELETE) {
    test::AddSection(*project, "0 0 10 0; 0 10 10 10",
                     mode == CMD_TERRAIN_DELETE ? LineSet::Terrain : LineSet::Boundary);
    window.StartIn(mode);
  }
};

// No marks --pick--> the nearest line marked.
TEST(DelLine, APickMarksTheNearestLine) {
  Marking b;
  b.Down(kLeft, 5, 1);
  EXPECT_EQ(b.Take(), Lines{"paint"});
  EXPECT_EQ(b.picks.MarkedLines[0], kMarked);
  EXPECT_EQ(b.picks.MarkedLines[1], kNotMarked);
  EXPECT_EQ(b.picks.MarkCount, 1);
  EXPECT_EQ(b.picks.PickedIndex, -1);
}

// Marked --pick--> unmarked; then the right button asks nothing.
TEST(DelLine, APickOfAMarkedLineUnmarksIt) {
  Marking b;
  b.Down(kLeft, 5, 1);
  b.Down(kLeft, 6, -2);
  EXPECT_EQ(b.picks.MarkedLines[0], kNotMarked);
  EXPECT_EQ(b.picks.MarkCount, 0);
  b.Take();
  b.Down(kRight, 5, 5);
  EXPECT_EQ(b.log, Lines{});
}

// Marks --right, OK--> the marked lines deleted, no marks.
TEST(DelLine, RightButtonAndOkDeleteTheMarkedLines) {
  Marking b;
  b.Down(kLeft, 5, 1);
  b.Take();
  b.messages.Script({Answer::Ok});
  b.Down(kRight, 50, 50);
  EXPECT_EQ(b.Take(), (Lines{kQuestion, "paint"}));
  EXPECT_EQ(b.Lines(), "2-3");
  EXPECT_EQ(b.picks.MarkedLines[0], kNotMarked);
  EXPECT_EQ(b.picks.MarkCount, 0);
}

// Marks --right, Cancel--> no marks, every line kept.
TEST(DelLine, CancelKeepsTheLinesButDropsTheMarks) {
  Marking b;
  b.Down(kLeft, 5, 1);
  b.Down(kLeft, 5, 9);
  b.messages.Script({Answer::Cancel});
  b.Down(kRight, 50, 50);
  EXPECT_EQ(b.Lines(), "0-1; 2-3");
  EXPECT_EQ(b.picks.MarkedLines[0], kNotMarked);
  EXPECT_EQ(b.picks.MarkedLines[1], kNotMarked);
  EXPECT_EQ(b.picks.MarkCount, 0);
}

TEST(DelLine, TerrainModeMarksAndDeletesTerrainLinesOnly) {
  Marking b(CMD_TERRAIN_DELETE);
  test::AddSection(*b.project, "0 2 10 2");  // a boundary line nearer the click
  b.Down(kLeft, 5, 1.5);
  EXPECT_EQ(b.picks.MarkedLines[0], kMarked);  // terrain line 0 along y = 0
  b.messages.Script({Answer::Ok});
  b.Down(kRight, 0, 0);
  EXPECT_EQ(b.Lines(LineSet::Terrain), "2-3");
  EXPECT_EQ(b.Lines(), "4-5");
}

TEST(DelLine, WithoutLinesAPickDoesNothing) {
  test::MouseBench b;
  test::PointAt(*b.project, 0, 0);
  b.window.StartIn(CMD_LINE_DELETE);
  b.Down(kLeft, 0, 0);
  EXPECT_EQ(b.log, Lines{});
  EXPECT_EQ(b.picks.MarkCount, 0);
}

}  // namespace
}  // namespace kosmcalc::mainwin
