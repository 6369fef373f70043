/*
 * Checks PaintSection through DrawingFixture, whose canvas records each call as a text line such
 * as "line x1 y1 x2 y2 pen=11 copy", so whole pictures can be compared. At the fixture's view a
 * world point (x, y) lands at canvas (100 x, 1000 − 100 y), cut to a whole number after a small
 * offset: point (1, 1) is 100 900. A paint either clears and draws the whole section in a fixed
 * layer order, or, while a line is being added from a picked point, only moves the XOR rubber
 * band. cmd_mode, old_mode, picture_blank and PickedIndex choose between the two.
 */
#include "kosmcalc/mainwin/section_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/kosmcalc/mainwin/drawing_fixture.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;

TEST(SectionDrawing, EmptyProjectShowsTheGridWithItsValues) {
  DrawingFixture f;
  EXPECT_EQ(f.Paint(), PaintWay::Full);
  const Lines& all = f.canvas.lines;
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all[0], "clear");
  // WithoutGrid drops the grid's lines and values; an empty project draws nothing else after the
  // clear.
  EXPECT_EQ(f.WithoutGrid(), Lines{"clear"});
  // 101 vertical and 101 horizontal lines from -500 to 500 m, each with its
  // value; x = -500 maps to -49999.3, truncated to -49999.
  EXPECT_EQ(f.Containing("line ").size(), 202u);
  EXPECT_EQ(f.Containing("text ").size(), 202u);
  EXPECT_EQ(all[1], "line -49999 51000 -49999 -48999 pen=8 copy");
  EXPECT_EQ(all[2], "text -49949 0 \"-500 \" pen=8 size=9");
  const auto has = [&](const std::string& l) {
    return std::find(all.begin(), all.end(), l) != all.end();
  };
  // Each value sits 50 units off its line: right of a vertical line at the picture's top edge,
  // below a horizontal line at x 0. A minus sign takes the place of the leading space, as in "-500
  // " against " 10 ".
  EXPECT_TRUE(has("text -949 0 \"-10 \" pen=8 size=9"));
  EXPECT_TRUE(has("text 50 0 \" 0 \" pen=8 size=9"));
  EXPECT_TRUE(has("text 1050 0 \" 10 \" pen=8 size=9"));
  EXPECT_TRUE(has("line -49999 1000 50000 1000 pen=8 copy"));
  EXPECT_TRUE(has("text 0 1050 \" 0 \" pen=8 size=9"));
  EXPECT_TRUE(has("text 0 50 \" 10 \" pen=8 size=9"));
}

TEST(SectionDrawing, AfterNewTheSettledSurfaceLiesAtTheOrigin) {
  DrawingFixture f;
  f.window.settled_surface_shown = true;
  f.Paint();
  // One circle per profile row; a new project's rows are all zero, so every circle sits at world
  // (0, 0), canvas 0 1000.
  EXPECT_EQ(f.Containing("circle").size(), 1000u);
  EXPECT_EQ(f.Containing("circle 0 1000 12 pen=12 copy").size(), 1000u);
  EXPECT_TRUE(f.Containing("text 50 1200").empty());  // no position, no value
}

// One of each kind of item, in the order the drawing puts them on the
// picture: fills first, labels last.
TEST(SectionDrawing, DrawsEveryLayerInItsOrderAndState) {
  DrawingFixture f;
  const auto a = f.AddPoint(1, 1);
  const auto b = f.AddPoint(4, 0);
  f.AddLine(a, b);
  f.AddTerrainLine(b, a);
  Project& p = f.p();
  f.Box(p.SoilBlocks, p.Counts.SoilBlockCount, -1, 0, 4, 2, 1, 1);
  f.Box(p.EmbBlocks, p.Counts.EmbBlockCount, 0, 2, 2, 3, 1, 2.5);
  // With VertexCount 0 this cut block gets no polygon: the one cut polygon drawn is the box at x 5
  // to 6.
  f.Box(p.CutBlocks, p.Counts.CutBlockCount, 0, 0, 1, 1, 3, 1).VertexCount = 0;
  f.Box(p.CutBlocks, p.Counts.CutBlockCount, 5, -1, 6, 0, 5.5, -0.5);
  p.Counts.PositionCount = 1;
  p.Conditions.PositionName[0] = "P1";
  p.Conditions.PositionX[0] = 2;
  p.Counts.SheetPileCount = 1;
  // The pile at x 3 runs from y 1 down to -4, drawn from 300 900 to 300 1400 in width 3.
  p.SheetPiles[0] = {3, 1, -4};
  p.Counts.LineLoadCount = 1;
  // The line load is drawn as an arrow head with its tip at (5, 3), canvas 500 700, and its value
  // to three decimals.
  p.LineLoads[0] = {.X1 = 5, .Y1 = 3, .Value = 5};

  f.Paint();
  // Expected: soil and embankment fills in XOR, the cut fill in copy with cross hatching, the
  // position line, the sheet pile, points with their 1-based numbers, boundary lines in pen 11,
  // terrain lines dotted in pen 10, the load and then the block labels.
  EXPECT_EQ(f.WithoutGrid(),
            (Lines{
                "clear",
                "polygon -99 1000 -99 800 400 800 400 1000 pen=0 w=5 xor fill=4 solid",
                "polygon 0 800 0 700 200 700 200 800 pen=0 w=5 xor fill=7 solid",
                "polygon 500 1100 500 1000 600 1000 600 1100 pen=0 w=5 copy fill=4 cross",
                "line 200 51000 200 -48999 pen=12 dot copy",
                "text 250 150 \"P1\" pen=12 size=9",
                "line 300 900 300 1400 pen=13 w=3 copy",
                "circle 100 900 40 pen=11 copy",
                "text 100 900 \" 1 \" pen=11 size=9",
                "circle 400 1000 40 pen=11 copy",
                "text 400 1000 \" 2 \" pen=11 size=9",
                "line 100 900 400 1000 pen=11 copy",
                "line 400 1000 100 900 pen=10 dot copy",
                "polygon 500 700 400 650 600 650 pen=14 copy fill=14 hlines",
                "text 150 450 \"5.000kN/m\" pen=14 size=9",
                "text 200 800 \"K 1 \" pen=10 size=11 bold",
                "text 450 950 \"K 2 \" pen=10 size=11 bold",
                "text 0 650 \"M 1 \" pen=10 size=11 bold",
                "text 0 800 \"S 1 \" pen=13 size=11 bold",
            }));
  // The grid comes between the fills and the positions, in width 1.
  EXPECT_EQ(f.canvas.lines[4], "line -49999 51000 -49999 -48999 pen=8 copy");
}

// One soil block's expected fill colour for a given soil type and drain method.
struct SoilFillCase {
  const char* name;
  std::int16_t soil_type;
  std::int16_t drain_method;
  int fill;
};

class SoilLayerFill : public testing::TestWithParam<SoilFillCase> {};

// Clay fills with 4, clay with either drain method with 3, and sand with 6 whether or not it has
// drains.
TEST_P(SoilLayerFill, ColourFollowsSoilTypeAndDrains) {
  const SoilFillCase& c = GetParam();
  DrawingFixture f;
  Project& p = f.p();
  f.Box(p.SoilBlocks, p.Counts.SoilBlockCount, 0, 0, 1, 1, 0.5, 0.5);
  // Block 0's soil type and improvement method sit at index 0 of SoilProps and Improvements.
  p.SoilProps[0].SoilType = c.soil_type;
  p.Improvements[0].Method = c.drain_method;
  f.Paint();
  EXPECT_EQ(f.WithoutGrid()[1], "polygon 0 1000 0 900 100 900 100 1000 pen=0 w=5 xor fill=" +
                                    std::to_string(c.fill) + " solid");
}

INSTANTIATE_TEST_SUITE_P(Cases, SoilLayerFill,
                         testing::Values(SoilFillCase{"ClayWithoutDrains", 0, 0, 4},
                                         SoilFillCase{"ClayTriangularDrains", 0, 1, 3},
                                         SoilFillCase{"ClaySquareDrains", 0, 2, 3},
                                         SoilFillCase{"Sand", 1, 0, 6},
                                         SoilFillCase{"SandWithDrains", 1, 1, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

// Whatever state the canvas had before, a full drawing ends in pen 11, width 1, solid, copy, no
// fill and 9-point regular type.
TEST(SectionDrawing, FullDrawingLeavesTheStateTheEditingStartsFrom) {
  DrawingFixture f;
  f.canvas.SetMixMode(ports::MixMode::Xor);  // as a rubber band leaves it
  f.canvas.SetPenWidth(3);
  f.canvas.SetFont(11, true);
  f.Paint();
  const CanvasState& s = f.canvas.state();
  EXPECT_EQ(s.pen_colour, 11);
  EXPECT_EQ(s.pen_width, 1);
  EXPECT_EQ(s.line_style, ports::LineStyle::Solid);
  EXPECT_EQ(s.mix_mode, ports::MixMode::Copy);
  EXPECT_EQ(s.fill_colour, 0);
  EXPECT_EQ(s.fill_style, ports::FillStyle::Transparent);
  EXPECT_EQ(s.font_points, 9);
  EXPECT_FALSE(s.font_bold);
}

// Rubber band: the fixture's point (1, 1) is picked, the band was last drawn
// to (2, 2) and the cursor is at (3, 1).
struct RubberFixture : DrawingFixture {
  // In canvas units the picked point is 100 900, the band's last end is 200 800 and the cursor is
  // 300 900.
  RubberFixture() {
    AddPoint(1, 1);
    Paint();  // the state a full drawing leaves
    canvas.lines.clear();
    picks.PickedIndex = 0;
    view.RubberX = 2;
    view.RubberY = 2;
    view.CursorX = 3;
    view.CursorY = 1;
  }
};

// Both line-adding modes redraw the old band in XOR, which erases it, then draw the new band to
// the cursor, store the cursor as the band's end and leave the canvas in XOR.
TEST(RubberBand, LineModesOnlyMoveTheBandInXor) {
  for (const std::int16_t mode : {CMD_LINE_ADD, CMD_TERRAIN_ADD}) {
    RubberFixture f;
    f.window.cmd_mode = mode;
    EXPECT_EQ(f.Paint(), PaintWay::RubberBand);
    EXPECT_EQ(f.canvas.lines,
              (Lines{"line 100 900 200 800 pen=11 xor", "line 100 900 300 900 pen=11 xor"}));
    EXPECT_EQ(f.view.RubberX, 3);
    EXPECT_EQ(f.view.RubberY, 1);
    EXPECT_EQ(f.window.old_mode, 0);
    EXPECT_EQ(f.canvas.state().mix_mode, ports::MixMode::Xor);
  }
}

// old_mode asks for a full redraw: the old band is erased first, then the section is cleared and
// drawn, old_mode goes back to 0, and the next paint only moves the band.
TEST(RubberBand, FirstPaintAfterAZoomDrawsEverythingOnce) {
  RubberFixture f;
  f.window.cmd_mode = CMD_LINE_ADD;
  f.window.old_mode = OLD_MODE_FULL_REDRAW;
  EXPECT_EQ(f.Paint(), PaintWay::Full);
  ASSERT_GE(f.canvas.lines.size(), 3u);
  EXPECT_EQ(f.canvas.lines[0], "line 100 900 200 800 pen=11 xor");
  EXPECT_EQ(f.canvas.lines[1], "line 100 900 300 900 pen=11 xor");
  EXPECT_EQ(f.canvas.lines[2], "clear");
  EXPECT_EQ(f.window.old_mode, 0);
  // The full drawing starts the next band at the picked point.
  EXPECT_EQ(f.view.RubberX, 1);
  EXPECT_EQ(f.view.RubberY, 1);

  f.canvas.lines.clear();
  EXPECT_EQ(f.Paint(), PaintWay::RubberBand);
}

// A picture cleared for a new size holds no band to move: the first paint
// draws the whole section (doing what a zoom asked for too), the next ones
// move the band again.
TEST(RubberBand, BlankPictureGetsTheWholeSectionFirst) {
  for (const std::int16_t old_mode : {std::int16_t{0}, OLD_MODE_FULL_REDRAW}) {
    RubberFixture f;
    f.window.cmd_mode = CMD_LINE_ADD;
    f.window.old_mode = old_mode;
    f.window.picture_blank = true;
    EXPECT_EQ(f.Paint(), PaintWay::Full);
    EXPECT_EQ(f.canvas.lines[0], "clear");  // no XOR band on the blank picture
    EXPECT_EQ(f.window.old_mode, 0);
    // The next band starts from the picked point.
    EXPECT_EQ(f.view.RubberX, 1);

    f.window.picture_blank = false;
    f.canvas.lines.clear();
    EXPECT_EQ(f.Paint(), PaintWay::RubberBand);
  }
}

// The full drawing clears the picture, and with it a point highlight.
TEST(SectionDrawing, FullDrawingRemovesThePointHighlight) {
  DrawingFixture f;
  f.view.PointHighlightShown = true;
  EXPECT_EQ(f.Paint(), PaintWay::Full);
  EXPECT_FALSE(f.view.PointHighlightShown);
}

// Without a picked point, or in a mode that adds no line, the paint is full and a pending old_mode
// is kept for a later paint.
TEST(RubberBand, OtherPaintsDrawEverythingAndKeepOldMode) {
  struct Case {
    std::int16_t mode;
    std::int16_t picked;
  };
  for (const Case c : {Case{CMD_LINE_ADD, -1}, Case{CMD_LINE_DELETE, 0}, Case{CMD_IDLE, 0}}) {
    RubberFixture f;
    f.window.cmd_mode = c.mode;
    f.window.old_mode = OLD_MODE_FULL_REDRAW;
    f.picks.PickedIndex = c.picked;
    EXPECT_EQ(f.Paint(), PaintWay::Full);
    EXPECT_EQ(f.canvas.lines[0], "clear");
    EXPECT_EQ(f.window.old_mode, OLD_MODE_FULL_REDRAW);
    const double expected_x = c.picked == 0 ? 1 : 2;  // reset only with a picked point
    EXPECT_EQ(f.view.RubberX, expected_x);
  }
}

}  // namespace
}  // namespace test
