// Marked lines and the guide lines of the intersection modes.
#include <gtest/gtest.h>

#include "tests/kosmcalc/mainwin/drawing_fixture.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;

// Boundary line 0 and terrain line 0 both run from (0, 0) to (1, 0), twips
// (0, 1000) to (100, 1000), and both are marked.
struct MarkCase {
  // Name of the case, also used as the gtest parameter name.
  const char* name;
  // Mode that the paint runs in.
  std::int16_t cmd_mode;
  // Mode suspended behind cmd_mode; the ZoomInTerrainDelete case shows it decides the highlight
  // while zoom-in is active.
  std::int16_t old_mode;
  // Expected "line " records, in the order they are drawn.
  Lines lines;
};

class MarkedLines : public testing::TestWithParam<MarkCase> {};

// Paints one boundary line and one terrain line over the same two points. Checks which of the two
// takes pen 14, and whether an extension is drawn first.
TEST_P(MarkedLines, ShowInTheTableTheModeNames) {
  const MarkCase& c = GetParam();
  DrawingFixture f;
  const auto a = f.AddPoint(0, 0);
  const auto b = f.AddPoint(1, 0);
  f.AddLine(a, b);
  f.AddTerrainLine(a, b);
  f.picks.MarkedLines[0] = kMarked;
  f.window.cmd_mode = c.cmd_mode;
  f.window.old_mode = c.old_mode;
  f.Paint();
  Lines drawn;
  for (const std::string& l : f.WithoutGrid()) {
    // rfind with position 0 is a prefix test; it keeps the line records and drops every other
    // canvas call.
    if (l.rfind("line ", 0) == 0) drawn.push_back(l);
  }
  EXPECT_EQ(drawn, c.lines);
}

// Canvas record format: both end points in twips, then the pen number, an optional "dot" style and
// the draw mode. Plain boundaries use pen 11, plain terrain uses dotted pen 10, and the marked one
// uses pen 14.
const std::string kPlainBoundary = "line 0 1000 100 1000 pen=11 copy";
const std::string kMarkedBoundary = "line 0 1000 100 1000 pen=14 copy";
const std::string kPlainTerrain = "line 0 1000 100 1000 pen=10 dot copy";
const std::string kMarkedTerrain = "line 0 1000 100 1000 pen=14 dot copy";
// 1000 m beyond (1, 0) and beyond (0, 0): x = 1001 and -1000.
const std::string kExtension = "line 100100 1000 -99999 1000 pen=14 dot copy";

// Only the two intersection modes draw the dotted extension, and it comes before the lines
// themselves. Terrain delete, itself or suspended under zoom-in, moves the highlight from the
// boundary line to the terrain line.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarkedLines,
    testing::Values(
        MarkCase{"Idle", CMD_IDLE, 0, {kMarkedBoundary, kPlainTerrain}},
        MarkCase{"LineDelete", CMD_LINE_DELETE, 0, {kMarkedBoundary, kPlainTerrain}},
        MarkCase{"TwoLines", CMD_CROSS_TWO_LINES, 0, {kExtension, kMarkedBoundary, kPlainTerrain}},
        MarkCase{"Perpendicular",
                 CMD_CROSS_PERPENDICULAR,
                 0,
                 {kExtension, kMarkedBoundary, kPlainTerrain}},
        MarkCase{"TerrainDelete", CMD_TERRAIN_DELETE, 0, {kPlainBoundary, kMarkedTerrain}},
        MarkCase{"ZoomInTerrainDelete",
                 CMD_ZOOM_IN,
                 CMD_TERRAIN_DELETE,
                 {kPlainBoundary, kMarkedTerrain}}),
    [](const auto& info) { return std::string(info.param.name); });

// Both ends at (0, 0) give the line no direction, so only the marked line itself is drawn.
TEST(MarkedLines, LineOfZeroLengthGetsNoExtension) {
  DrawingFixture f;
  const auto a = f.AddPoint(0, 0);
  const auto b = f.AddPoint(0, 0);
  f.AddLine(a, b);
  f.picks.MarkedLines[0] = kMarked;
  f.window.cmd_mode = CMD_CROSS_TWO_LINES;
  f.Paint();
  EXPECT_EQ(f.Containing("pen=14"), Lines{"line 0 1000 0 1000 pen=14 copy"});
  // The paint must leave the canvas in solid style, even after the dotted guide steps.
  EXPECT_EQ(f.canvas.state().line_style, ports::LineStyle::Solid);
}

// Reference point P = (2, 3), twips (200, 700); boundary line 0 from (-1, 0)
// to (5, 0), so the foot of the perpendicular from P is (2, 0).
struct GuideCase {
  const char* name;
  std::int16_t cmd_mode;
  // Index of the picked reference point; -1 means nothing is picked.
  std::int16_t reference;  // PickList(0)
  // Number of picks made so far in the mode; it chooses between the cross and the perpendicular.
  std::int16_t mark_count;
  Lines lines;
};

class GuideLines : public testing::TestWithParam<GuideCase> {};

// Guide lines are dotted pen 14 records, and the canvas ends back in solid style.
TEST_P(GuideLines, DottedInColour14) {
  const GuideCase& c = GetParam();
  DrawingFixture f;
  f.AddPoint(2, 3);
  f.AddLine(f.AddPoint(-1, 0), f.AddPoint(5, 0));
  f.window.cmd_mode = c.cmd_mode;
  f.picks.PickList = {c.reference, 0, -1};
  f.picks.MarkCount = c.mark_count;
  f.Paint();
  EXPECT_EQ(f.Containing("pen=14"), c.lines);
  EXPECT_EQ(f.canvas.state().line_style, ports::LineStyle::Solid);
}

// World y = -1000 and 1000 map to 101000 and -98999, x = -1000 and 1000 to
// -99999 and 100000.
const std::string kVertical = "line 200 101000 200 -98999 pen=14 dot copy";
const std::string kHorizontal = "line -99999 700 100000 700 pen=14 dot copy";
// From 1000 m below the foot (2, -1000) to 1000 m beyond P (2, 1003).
const std::string kPerpendicular = "line 200 101000 200 -99299 pen=14 dot copy";

// Perpendicular mode draws the horizontal and vertical cross through P until a second pick
// (mark_count 2) gives the perpendicular to the line. Two-lines mode draws no guides. A reference
// of point 1 lies on the line itself, so no perpendicular is drawn.
INSTANTIATE_TEST_SUITE_P(
    Cases, GuideLines,
    testing::Values(
        GuideCase{"VerticalNothingPicked", CMD_CROSS_VERTICAL, -1, 0, {}},
        GuideCase{"Vertical", CMD_CROSS_VERTICAL, 0, 1, {kVertical}},
        GuideCase{"Horizontal", CMD_CROSS_HORIZONTAL, 0, 1, {kHorizontal}},
        GuideCase{"CrossBeforeTheLine", CMD_CROSS_PERPENDICULAR, 0, 1, {kHorizontal, kVertical}},
        GuideCase{"Perpendicular", CMD_CROSS_PERPENDICULAR, 0, 2, {kPerpendicular}},
        GuideCase{"TwoLinesModeHasNone", CMD_CROSS_TWO_LINES, 0, 1, {}},
        GuideCase{"PointOnTheLineHasNone", CMD_CROSS_PERPENDICULAR, 1, 2, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
