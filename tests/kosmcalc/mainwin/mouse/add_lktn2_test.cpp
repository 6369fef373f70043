#include <gtest/gtest.h>

#include "tests/kosmcalc/mainwin/mouse/mouse_bench.h"

namespace kosmcalc::mainwin {
namespace {

using namespace model;

using test::kLeft;
using test::kRight;
using Lines = std::vector<std::string>;

constexpr const char* kLinePrompt = "status 1 交点計算＞交差する線分を指定してください ";
constexpr const char* kAsk = "message question okcancel default=0 [交点追加] 交点を作成します";
constexpr const char* kNoCrossing =
    "message warning ok default=0 [交点計算] 交点計算不能            ";

// The line 0-1 from (0,0) to (10,5) and the reference point 2 at (2,7).
struct PointAndLine : test::MouseBench {
  explicit PointAndLine(std::int16_t mode, const char* section = "0 0 10 5") {
    test::AddSection(*project, section);
    test::PointAt(*project, 2, 7);
    window.StartIn(mode);
  }
  std::vector<std::int16_t> PickList() const { return {picks.PickList[0], picks.PickList[1]}; }
};

// Nothing --pick--> the reference point, kept in PickedIndex.
TEST(AddLktn2, FirstPickTakesThePointWithin100Metres) {
  PointAndLine b(CMD_CROSS_VERTICAL);
  b.Down(kLeft, 2, 106.9);
  EXPECT_EQ(b.Take(), (Lines{kLinePrompt, "paint"}));
  EXPECT_EQ(b.picks.PickedIndex, 2);
  EXPECT_EQ(b.PickList(), (std::vector<std::int16_t>{2, -1}));
  EXPECT_EQ(b.picks.MarkCount, 1);
  EXPECT_EQ(b.picks.MarkedLines[2], kNotMarked);
}

TEST(AddLktn2, NoPointWithin100MetresPicksNothing) {
  test::MouseBench b;
  test::AddSection(*b.project, "-90 -90 -80 -90");
  b.window.StartIn(CMD_CROSS_VERTICAL);
  b.Down(kLeft, 20, 20);  // 148.7 m from (-80,-90)
  EXPECT_EQ(b.log, Lines{});
  EXPECT_EQ(b.picks.MarkCount, 0);
  EXPECT_EQ(b.picks.PickedIndex, -1);
}

struct ConstructionCase {
  std::int16_t mode;
  const char* point;  // the point offered
  Lines log;          // of the click on the line
};

class AddLktn2Constructions : public testing::TestWithParam<ConstructionCase> {};

// Point --pick--> point and line: the construction is offered, then the
// point alone stays picked.
TEST_P(AddLktn2Constructions, SecondPickOffersThePointOfTheMode) {
  const ConstructionCase& c = GetParam();
  PointAndLine b(c.mode);
  b.Down(kLeft, 2, 7);
  b.Take();
  b.Down(kLeft, 6, 3);
  EXPECT_EQ(b.Take(), c.log);
  ASSERT_EQ(b.project->Counts.PointCount, 4);
  EXPECT_EQ(b.Point(3), c.point);
  EXPECT_EQ(b.PickList(), (std::vector<std::int16_t>{2, -1}));
  EXPECT_EQ(b.picks.MarkCount, 1);
  EXPECT_EQ(b.picks.PickedIndex, -1);
  EXPECT_EQ(b.picks.MarkedLines[0], kNotMarked);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, AddLktn2Constructions,
    testing::Values(
        ConstructionCase{CMD_CROSS_VERTICAL, "(2,1)", {kLinePrompt, "paint", kAsk, "paint"}},
        ConstructionCase{CMD_CROSS_HORIZONTAL, "(14,7)", {kLinePrompt, "paint", kAsk, "paint"}},
        // The perpendicular is shown once more before the question.
        ConstructionCase{
            CMD_CROSS_PERPENDICULAR, "(4.4,2.2)", {kLinePrompt, "paint", "paint", kAsk, "paint"}}));

// The point stays: each further line gives the next intersection with it.
TEST(AddLktn2, EachFurtherLineUsesTheSamePoint) {
  PointAndLine b(CMD_CROSS_VERTICAL, "0 0 10 5; 0 20 10 20");
  b.Down(kLeft, 2, 7);
  b.Down(kLeft, 6, 3);
  b.Down(kLeft, 6, 19);
  ASSERT_EQ(b.project->Counts.PointCount, 7);
  EXPECT_EQ(b.Point(5), "(2,1)");
  EXPECT_EQ(b.Point(6), "(2,20)");
}

TEST(AddLktn2, AParallelLineCannotBeIntersected) {
  PointAndLine b(CMD_CROSS_HORIZONTAL, "0 0 10 0");
  b.Down(kLeft, 2, 7);
  b.Down(kLeft, 6, 1);
  EXPECT_EQ(b.Messages(), Lines{kNoCrossing});
  EXPECT_EQ(b.project->Counts.PointCount, 3);
  EXPECT_EQ(b.picks.MarkCount, 1);
  EXPECT_EQ(b.picks.PickList[0], 2);
}

// Any picks --right--> nothing picked; PickedIndex is left as it was.
TEST(AddLktn2, RightButtonDropsThePicks) {
  PointAndLine b(CMD_CROSS_PERPENDICULAR);
  b.Down(kLeft, 2, 7);
  b.Take();
  b.Down(kRight, 2, 7);
  EXPECT_EQ(b.Take(), Lines{"paint"});
  EXPECT_EQ(b.PickList(), (std::vector<std::int16_t>{-1, -1}));
  EXPECT_EQ(b.picks.MarkCount, 0);
  EXPECT_EQ(b.picks.PickedIndex, 2);
}

}  // namespace
}  // namespace kosmcalc::mainwin
