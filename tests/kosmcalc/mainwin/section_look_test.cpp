// The fixture section painted through the Qt canvas: a clay and a sand
// layer, an embankment with a strip load, a cut, a sheet pile, a point load,
// a calculation position and the settled surface. With SUITE_CANVAS_PNG set
// to a file name the picture is saved there for a look.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/qt_canvas.h"
#include "tests/kosmcalc/mainwin/drawing_fixture.h"
#include "tests/support/qt_app.h"

namespace test {
namespace {

using platform::PaletteColour;
using platform::QtCanvas;

// 600 x 360 pixels of 15 twips: x -5..25 m, y 6..-12 m at 300 twips per m,
// so world (x, y) is pixel (20 (x + 5), 20 (6 - y)).
TEST(SectionLook, FixtureOnTheQtCanvas) {
  QtApp();
  DrawingFixture f;
  f.view.ViewXMin = -5;
  f.view.ViewYMax = 6;
  f.view.ViewScale = 300;
  f.view.PicWidth = 9000;
  f.view.PicHeight = 5400;
  f.window.settled_surface_shown = true;
  Project& p = f.p();

  const double xs[] = {-5, 3, 7, 13, 17, 20, 24, 25};
  for (double x : xs) f.AddPoint(x, 0);                         // 0..7 ground
  const auto t1 = f.AddPoint(7, 3), t2 = f.AddPoint(13, 3);     // 8, 9 embankment top
  const auto c1 = f.AddPoint(20, -1), c2 = f.AddPoint(24, -1);  // 10, 11 cut bottom
  const auto l1 = f.AddPoint(-5, -4), l2 = f.AddPoint(25, -4);  // 12, 13
  const auto b1 = f.AddPoint(-5, -8), b2 = f.AddPoint(25, -8);  // 14, 15
  for (std::int16_t i = 0; i < 7; ++i) f.AddLine(i, i + 1);
  f.AddLine(1, t1);
  f.AddLine(t1, t2);
  f.AddLine(t2, 4);
  f.AddLine(l1, l2);
  f.AddLine(b1, b2);
  f.AddLine(0, l1);
  f.AddLine(l1, b1);
  f.AddLine(7, l2);
  f.AddLine(l2, b2);
  f.AddTerrainLine(5, c1);
  f.AddTerrainLine(c1, c2);
  f.AddTerrainLine(c2, 6);

  f.Box(p.SoilBlocks, p.Counts.SoilBlockCount, -5, -4, 25, 0, 0, -1.5);
  f.Box(p.SoilBlocks, p.Counts.SoilBlockCount, -5, -8, 25, -4, 0, -6);
  p.SoilProps[1].SoilType = 1;  // sand
  SectionBlock& bank = p.EmbBlocks[p.Counts.EmbBlockCount++];
  const double bx[] = {3, 7, 13, 17, 3}, by[] = {0, 3, 3, 0, 0};
  for (int v = 0; v < 5; ++v) {
    bank.VertexX[v] = bx[v];
    bank.VertexY[v] = by[v];
  }
  bank.VertexCount = 4;
  bank.CentreX = 12;
  bank.CentreY = 1.5;
  f.Box(p.CutBlocks, p.Counts.CutBlockCount, 20, -1, 24, 0, 22, -0.5);

  p.Counts.PositionCount = 1;
  p.Conditions.PositionName[0] = "測点No.1";
  p.Conditions.PositionX[0] = 10;
  p.Counts.SheetPileCount = 1;
  p.SheetPiles[0] = {18, 0.5, -6};
  p.Counts.StripLoadCount = 1;
  p.StripLoads[0] = {.X1 = 7, .Y1 = 3, .X2 = 13, .Y2 = 3, .Value = 10};
  p.Counts.PointLoadCount = 1;
  p.PointLoads[0] = {.X1 = 22, .Y1 = 0, .Value = 100};
  for (int j = 0; j < kProfileRows; ++j) {
    const double x = -5 + 0.03 * j;
    const double ground =
        x <= 3 || x >= 17 ? 0 : (x < 7 ? (x - 3) * 0.75 : (x > 13 ? (17 - x) * 0.75 : 3));
    p.ProfileResult[j] = {x, ground, 0.5 * std::exp(-(x - 10) * (x - 10) / 30)};
  }
  p.PositionResult[0] = {10, 3, 0.5};

  QtCanvas canvas(QSize(600, 360), 15, 15);
  EXPECT_EQ(PaintSection(p, f.view, f.picks, f.window, canvas), PaintWay::Full);

  EXPECT_EQ(canvas.image().pixelColor(140, 160), PaletteColour(4));  // clay at (2, -2)
  EXPECT_EQ(canvas.image().pixelColor(140, 240), PaletteColour(6));  // sand at (2, -6)
  EXPECT_EQ(canvas.image().pixelColor(280, 90), PaletteColour(7));   // embankment at (9, 1.5)
  if (const char* png = std::getenv("SUITE_CANVAS_PNG")) {
    EXPECT_TRUE(canvas.image().save(png));
  }
}

}  // namespace
}  // namespace test
