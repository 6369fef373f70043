#include <gtest/gtest.h>

#include "tests/kosmcalc/mainwin/mouse/mouse_bench.h"

namespace kosmcalc::mainwin {
namespace {

using namespace model;

using test::kLeft;
using test::kRight;
using Lines = std::vector<std::string>;
using Answer = ports::MessageAnswer;

constexpr const char* kSecondPrompt = "status 1 交点計算＞線分２を指定してください ";
constexpr const char* kAsk = "message question okcancel default=0 [交点追加] 交点を作成します";
constexpr const char* kNoCrossing =
    "message warning ok default=0 [交点計算] 交点計算不能            ";
constexpr const char* kDuplicate = "message warning ok default=0 [] 同一座標の境界点が存在します。";

// Line 0 (0,0)-(10,0) and line 1 (5,5)-(5,6), which does not reach line 0.
struct TwoLines : test::MouseBench {
  explicit TwoLines(const char* section = "0 0 10 0; 5 5 5 6") {
    test::AddSection(*project, section);
    window.StartIn(CMD_CROSS_TWO_LINES);
  }
  std::vector<std::int16_t> PickList() const { return {picks.PickList[0], picks.PickList[1]}; }
};

// No line --pick--> one line, marked, and the prompt for the second.
TEST(AddLktn1, FirstPickTakesOneLine) {
  TwoLines b;
  b.Down(kLeft, 2, 0.5);
  EXPECT_EQ(b.Take(), (Lines{kSecondPrompt, "paint"}));
  EXPECT_EQ(b.PickList(), (std::vector<std::int16_t>{0, -1}));
  EXPECT_EQ(b.picks.MarkCount, 1);
  EXPECT_EQ(b.picks.MarkedLines[0], kMarked);
  EXPECT_EQ(b.picks.PickedIndex, -1);
}

// One line --pick--> two lines: the crossing on their full lines is offered,
// then the first line alone stays picked.
TEST(AddLktn1, SecondPickOffersTheCrossingAndKeepsTheFirstLine) {
  TwoLines b;
  b.Down(kLeft, 2, 0.5);
  b.Take();
  b.Down(kLeft, 5, 5.5);
  EXPECT_EQ(b.Take(), (Lines{kSecondPrompt, "paint", kAsk, "paint"}));
  ASSERT_EQ(b.project->Counts.PointCount, 5);
  EXPECT_EQ(b.Point(4), "(5,0)");
  EXPECT_EQ(b.PickList(), (std::vector<std::int16_t>{0, -1}));
  EXPECT_EQ(b.picks.MarkCount, 1);
  EXPECT_EQ(b.picks.MarkedLines[0], kMarked);
  EXPECT_EQ(b.picks.MarkedLines[1], kNotMarked);
}

// The first line stays: a further pick intersects it again.
TEST(AddLktn1, EachFurtherPickIntersectsTheFirstLine) {
  TwoLines b;
  b.Down(kLeft, 2, 0.5);
  b.Down(kLeft, 5, 5.5);
  b.Take();
  b.Down(kLeft, 5, 5.5);
  EXPECT_EQ(b.Take(), (Lines{kSecondPrompt, "paint", kDuplicate, "paint"}));
  EXPECT_EQ(b.project->Counts.PointCount, 5);
}

// Any picks --right--> no line; the prompt stays.
TEST(AddLktn1, RightButtonDropsThePicks) {
  TwoLines b;
  b.Down(kLeft, 2, 0.5);
  b.Take();
  b.Down(kRight, 2, 0.5);
  EXPECT_EQ(b.Take(), Lines{"paint"});
  EXPECT_EQ(b.PickList(), (std::vector<std::int16_t>{-1, -1}));
  EXPECT_EQ(b.picks.MarkCount, 0);
  EXPECT_EQ(b.picks.MarkedLines[0], kNotMarked);
}

TEST(AddLktn1, TheSameLineTwiceCannotBeIntersected) {
  TwoLines b;
  b.Down(kLeft, 2, 0.5);
  b.Down(kLeft, 8, -0.5);
  EXPECT_EQ(b.Messages(), Lines{kNoCrossing});
  EXPECT_EQ(b.project->Counts.PointCount, 4);
  EXPECT_EQ(b.picks.MarkCount, 1);
}

TEST(AddLktn1, TheCrossingIsRoundedToMillimetres) {
  TwoLines b("0 0 10 5; 0 5 5 0");  // y = x / 2 meets y = 5 - x at (10/3, 5/3)
  b.Down(kLeft, 2, 1);
  b.Down(kLeft, 1, 4);
  EXPECT_EQ(b.Point(4), "(3.333,1.667)");
}

TEST(AddLktn1, CancelAddsNoPoint) {
  TwoLines b;
  b.messages.Script({Answer::Cancel});
  b.Down(kLeft, 2, 0.5);
  b.Down(kLeft, 5, 5.5);
  EXPECT_EQ(b.project->Counts.PointCount, 4);
  EXPECT_EQ(b.picks.MarkCount, 1);
}

TEST(AddLktn1, WithoutLinesAPickDoesNothing) {
  test::MouseBench b;
  test::PointAt(*b.project, 0, 0);
  b.window.StartIn(CMD_CROSS_TWO_LINES);
  b.Down(kLeft, 0, 0);
  EXPECT_EQ(b.log, Lines{});
}

}  // namespace
}  // namespace kosmcalc::mainwin
