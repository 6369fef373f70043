#include "kosmcalc/model/line_picking.h"

#include <gtest/gtest.h>

#include "tests/kosmcalc/model/section_editor.h"

namespace kosmcalc::model {
namespace {

// The picked line by its section text, or "none".
std::string Picked(const test::SectionEditor& ed, const LineTable& table) {
  const std::int16_t i = ed.picks.PickedIndex;
  if (i < 0) return "none";
  const auto& a = ed.project->BoundaryPoints[table[i].StartPoint];
  const auto& b = ed.project->BoundaryPoints[table[i].EndPoint];
  return test::Num(a.X) + " " + test::Num(a.Y) + " " + test::Num(b.X) + " " + test::Num(b.Y);
}

struct PickCase {
  const char* name;
  const char* section;
  double x, y;  // click, m
  const char* picked;
};

class PickNearestLineCases : public testing::TestWithParam<PickCase> {};

TEST_P(PickNearestLineCases, PicksTheLineMeantByTheClick) {
  const PickCase& c = GetParam();
  test::SectionEditor ed;
  test::AddSection(*ed.project, c.section);
  const std::int16_t got = PickNearestLine(*ed.project, ed.view, ed.picks, ed.Px(c.x), ed.Py(c.y));
  EXPECT_EQ(got, ed.picks.PickedIndex);
  EXPECT_EQ(Picked(ed, ed.project->BoundaryLines), c.picked);
}

// Three lines from (0,0): along +x, along +y and the diagonal. A click
// beyond their common end (outside all three segments) picks by direction:
// (-1,-2) points nearer to the +x line's direction (116.6 degrees away) than
// to +y (153.4) or the diagonal (161.6); (-2,-1) nearer to +y.
constexpr const char* kStarA = "0 0 10 0; 0 0 0 10; 0 0 10 10";
constexpr const char* kStarB = "10 10 0 0; 0 10 0 0; 10 0 0 0";

INSTANTIATE_TEST_SUITE_P(
    Cases, PickNearestLineCases,
    testing::Values(
        PickCase{"FootOnTheSegment", "0 0 10 0; 0 5 10 5", 3, 1.5, "0 0 10 0"},
        PickCase{"FootOnTheOtherSegment", "0 0 10 0; 0 5 10 5", 3, 3.5, "0 5 10 5"},
        PickCase{"EqualPerpendicularKeepsLowerIndex", "0 1 10 1; 0 -1 10 -1", 5, 0, "0 1 10 1"},
        PickCase{"EqualPerpendicularKeepsLowerIndexSwapped", "0 -1 10 -1; 0 1 10 1", 5, 0,
                 "0 -1 10 -1"},
        PickCase{"NoToleranceInMetres", "0 0 10 0", 5, 90, "0 0 10 0"},
        PickCase{"FootOutsideUsesTheNearerEnd", "0 0 10 0; 20 3 30 3", 15, 0, "0 0 10 0"},
        // A short second line: its nearer end (18,3) lies 5 m from (14,0), the
        // first line's (10,0) 4 m; its farther end (19,3), 5.83 m, is nearer
        // than the first line's farther end (0,0), 14 m.
        PickCase{"NearerEndOfALongLineBeatsAShortLine", "0 0 10 0; 18 3 19 3", 14, 0, "0 0 10 0"},
        PickCase{"DirectionFromSharedEndA", kStarA, -1, -2, "0 0 10 0"},
        PickCase{"DirectionFromSharedEndB", kStarB, -1, -2, "10 0 0 0"},
        PickCase{"OtherDirectionA", kStarA, -2, -1, "0 0 0 10"},
        PickCase{"OtherDirectionB", kStarB, -2, -1, "0 10 0 0"},
        // Beyond the far end of the diagonal, the only line there.
        PickCase{"DirectionOnlyAmongLinesAtThatEnd", kStarA, 12, 12.5, "0 0 10 10"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PickNearestLine, NoLinesLeavesMinusOne) {
  test::SectionEditor ed;
  ed.picks.PickedIndex = 3;
  EXPECT_EQ(PickNearestLine(*ed.project, ed.view, ed.picks, 0, 0), -1);
  EXPECT_EQ(ed.picks.PickedIndex, -1);
}

TEST(PickNearestTerrainLine, PicksAmongTerrainLinesOnly) {
  test::SectionEditor ed;
  test::AddSection(*ed.project, "0 0 10 0");
  test::AddSection(*ed.project, "0 5 10 5; 0 9 10 9", LineSet::Terrain);
  PickNearestTerrainLine(*ed.project, ed.view, ed.picks, ed.Px(5), ed.Py(1));
  EXPECT_EQ(Picked(ed, ed.project->TerrainLines), "0 5 10 5");
  EXPECT_EQ(ed.picks.PickedIndex, 0);
}

TEST(PickNearestLine, LinesWithAnEndOutsideThePointTableArePassedOver) {
  test::SectionEditor ed;
  test::AddSection(*ed.project, "0 0 10 0; 0 5 10 5");
  ed.project->BoundaryLines[0].EndPoint = -1;
  PickNearestLine(*ed.project, ed.view, ed.picks, ed.Px(5), ed.Py(0));
  EXPECT_EQ(ed.picks.PickedIndex, 1);
}

}  // namespace
}  // namespace kosmcalc::model
