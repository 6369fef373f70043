/*
 * Tests QtCanvas, a drawing surface addressed in twips and backed by a QImage, by drawing lines,
 * polygons, circles and text and then reading pixels back. Each fixture canvas is 200 by 100
 * pixels at 15 twips per pixel. Pen, fill, line style and mix mode are set before drawing and stay
 * in force for later calls, so the order of the setter calls in each test matters. Helpers read
 * one pixel, check that the image is all black, or count the pixels of one colour in a rectangle.
 * The last test paints a small section and can save it as a PNG.
 */
#include "platform/qt_canvas.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "tests/support/qt_app.h"

namespace {

using ports::FillStyle;
using ports::LineStyle;
using ports::MixMode;
using ports::TwipPoint;
using platform::PaletteColour;
using platform::QtCanvas;

// Coordinates here are pixels of the backing image, not twips.
QColor At(const QtCanvas& canvas, int x, int y) { return canvas.image().pixelColor(x, y); }

// Stops at the first pixel that is not pure black, so a single stray pixel fails the check.
bool AllBlack(const QtCanvas& canvas) {
  const QImage& image = canvas.image();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) != QColor(0, 0, 0)) return false;
  return true;
}

// QRect's right() and bottom() are inclusive (left + width − 1), so the loops use <=; QRect(20,
// 20, 50, 50) covers 20..69 both ways, 2500 pixels. Each match adds the bool as 1.
int CountColour(const QtCanvas& canvas, QRect area, const QColor& colour) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += At(canvas, x, y) == colour;
  return n;
}

class QtCanvasTest : public ::testing::Test {
 protected:
  QtCanvasTest() { test::QtApp(); }
  // 15 twips per pixel, as a 96-dpi screen.
  QtCanvas canvas{QSize(200, 100), 15, 15};
};

TEST_F(QtCanvasTest, StartsBlackAndKnowsItsSizeInTwips) {
  EXPECT_TRUE(AllBlack(canvas));
  // 200 pixels × 15 twips gives 3000, and 100 × 15 gives 1500.
  EXPECT_EQ(canvas.WidthTwips(), 3000);
  EXPECT_EQ(canvas.HeightTwips(), 1500);
}

// At 10 twips per pixel the end point (125, 35) is (12.5, 3.5), which gives (12, 4). The checks
// then look just left of the start, one row above and below, and past the end at column 14.
TEST_F(QtCanvasTest, TwipsBecomePixelsWithHalvesToEven) {
  QtCanvas fine(QSize(20, 20), 10, 10);
  fine.SetPenColour(15);
  // (25, 35) twips is (2.5, 3.5) pixels: (2, 4).
  fine.Line(25, 35, 125, 35);
  EXPECT_EQ(At(fine, 2, 4), PaletteColour(15));
  EXPECT_EQ(At(fine, 1, 4), QColor(0, 0, 0));
  EXPECT_EQ(At(fine, 5, 3), QColor(0, 0, 0));
  EXPECT_EQ(At(fine, 5, 5), QColor(0, 0, 0));
  EXPECT_EQ(At(fine, 14, 4), QColor(0, 0, 0));
}

// 150 twips is 10 pixels, so the line starts at pixel (10, 10). XOR with the same colour twice
// restores black.
TEST_F(QtCanvasTest, XorDrawingTwiceErases) {
  canvas.SetMixMode(MixMode::Xor);
  canvas.SetPenColour(11);
  canvas.Line(150, 150, 1500, 1200);
  EXPECT_EQ(At(canvas, 10, 10), PaletteColour(11));
  canvas.Line(150, 150, 1500, 1200);
  EXPECT_TRUE(AllBlack(canvas));

  // XOR mode is still set, so the second circle cancels both the outline and the fill of the
  // first.
  canvas.SetPenWidth(5);
  canvas.SetFillColour(6);
  canvas.SetFillStyle(FillStyle::Solid);
  canvas.Circle(1500, 750, 300);
  canvas.Circle(1500, 750, 300);
  EXPECT_TRUE(AllBlack(canvas));
}

TEST_F(QtCanvasTest, XorFillsShowTheirColourAndCombineWhereTheyOverlap) {
  // A soil layer and an embankment over part of it, black pen in XOR mode:
  // the outline leaves the picture as it is, the fills combine.
  canvas.SetPenWidth(5);
  canvas.SetPenColour(0);
  canvas.SetMixMode(MixMode::Xor);
  canvas.SetFillStyle(FillStyle::Solid);
  canvas.SetFillColour(6);
  const std::array<TwipPoint, 4> layer{{{150, 300}, {2850, 300}, {2850, 1350}, {150, 1350}}};
  canvas.Polygon(layer);
  canvas.SetFillColour(7);
  const std::array<TwipPoint, 3> embankment{{{1500, 150}, {2700, 1200}, {1500, 1200}}};
  canvas.Polygon(embankment);

  // (40, 60) is inside the layer (pixels 10–190 by 20–90) but left of the triangle, which starts
  // at x = 100.
  EXPECT_EQ(At(canvas, 40, 60), PaletteColour(6));
  // (110, 60) lies inside both the layer and the triangle, so each channel is the XOR of the two
  // fills' channels.
  EXPECT_EQ(At(canvas, 110, 60), QColor(128 ^ 192, 128 ^ 192, 0 ^ 192));
  EXPECT_EQ(At(canvas, 5, 5), QColor(0, 0, 0));
}

// No mix mode is set here, so the test relies on a new canvas drawing in copy mode.
TEST_F(QtCanvasTest, CopyModeReplacesAndHatchesLeaveGaps) {
  canvas.SetFillStyle(FillStyle::Solid);
  canvas.SetFillColour(6);
  const std::array<TwipPoint, 4> square{{{150, 150}, {1350, 150}, {1350, 1350}, {150, 1350}}};
  canvas.Polygon(square);
  canvas.SetPenColour(0);
  canvas.SetFillColour(4);
  canvas.SetFillStyle(FillStyle::DiagonalCross);
  canvas.Polygon(square);
  const QRect inside(20, 20, 50, 50);
  // The hatch draws colour 4 only on its lines. The gaps keep the solid colour 6 beneath, and the
  // sum check shows that every pixel is one of the two, with no blending.
  EXPECT_GT(CountColour(canvas, inside, PaletteColour(4)), 100);
  EXPECT_GT(CountColour(canvas, inside, PaletteColour(6)), 100);
  EXPECT_EQ(CountColour(canvas, inside, PaletteColour(4)) +
                CountColour(canvas, inside, PaletteColour(6)),
            inside.width() * inside.height());
}

TEST_F(QtCanvasTest, TransparentCirclesAreOutlinesOnly) {
  canvas.SetPenColour(11);
  canvas.SetFillStyle(FillStyle::Transparent);
  canvas.Circle(1500, 750, 600);  // radius 40 pixels around (100, 50)
  EXPECT_EQ(At(canvas, 100, 50), QColor(0, 0, 0));
  // 140 is 100 + 40 on the right edge, and 10 is 50 − 40 at the top.
  EXPECT_EQ(At(canvas, 140, 50), PaletteColour(11));
  EXPECT_EQ(At(canvas, 100, 10), PaletteColour(11));
}

TEST_F(QtCanvasTest, DottedAndWideLines) {
  canvas.SetPenColour(15);
  canvas.SetLineStyle(LineStyle::Dotted);
  // 2985 twips is pixel 199, the last column. A dotted line must light some but not most of the
  // 200 pixels.
  canvas.Line(0, 300, 2985, 300);  // row 20
  const int lit = CountColour(canvas, QRect(0, 20, 200, 1), PaletteColour(15));
  EXPECT_GT(lit, 40);
  EXPECT_LT(lit, 160);

  canvas.SetLineStyle(LineStyle::Solid);
  canvas.SetPenWidth(3);
  // 1200 / 15 is row 80. A width of 3 covers rows 79–81 and leaves row 83 black.
  canvas.Line(0, 1200, 2985, 1200);  // row 80, three pixels thick
  EXPECT_EQ(At(canvas, 100, 79), PaletteColour(15));
  EXPECT_EQ(At(canvas, 100, 81), PaletteColour(15));
  EXPECT_EQ(At(canvas, 100, 83), QColor(0, 0, 0));
}

TEST_F(QtCanvasTest, TextIsDrawnInThePenColourWhateverTheMixMode) {
  canvas.SetPenColour(14);
  canvas.SetFont(11, true);
  canvas.SetMixMode(MixMode::Xor);
  canvas.Text(150, 150, "S 1");
  canvas.Text(150, 150, "S 1");  // a second time does not erase it
  const QRect box(10, 10, 40, 20);
  // 150 twips is 10 pixels, so the box starts at the text's position. Under XOR the second drawing
  // would have cleared the glyphs if text followed the mix mode.
  EXPECT_GT(CountColour(canvas, box, PaletteColour(14)), 10);
  // Its top-left corner is at the position: nothing above or left of it.
  EXPECT_EQ(CountColour(canvas, QRect(0, 0, 200, 10), PaletteColour(14)), 0);
  // Rows 0–9 and columns 0–9 lie above and left of the text's top-left corner.
  EXPECT_EQ(CountColour(canvas, QRect(0, 0, 10, 100), PaletteColour(14)), 0);

  canvas.Clear();
  EXPECT_TRUE(AllBlack(canvas));
}

// A small section as the drawing paints it; with SUITE_CANVAS_PNG set to a
// file name the picture is saved there for a look.
TEST(QtCanvasLookTest, ASmallSection) {
  // Without the fixture, the Qt application is set up here before the canvas exists.
  test::QtApp();
  QtCanvas canvas(QSize(400, 240), 15, 15);
  canvas.SetPenWidth(5);
  canvas.SetMixMode(MixMode::Xor);
  canvas.SetFillStyle(FillStyle::Solid);
  canvas.SetFillColour(4);
  const std::array<TwipPoint, 4> clay{{{300, 1800}, {5700, 1800}, {5700, 3300}, {300, 3300}}};
  canvas.Polygon(clay);
  canvas.SetFillColour(7);
  const std::array<TwipPoint, 4> bank{{{1500, 1800}, {2400, 900}, {3600, 900}, {4500, 1800}}};
  canvas.Polygon(bank);
  canvas.SetMixMode(MixMode::Copy);
  canvas.SetPenWidth(1);
  canvas.SetFillStyle(FillStyle::Transparent);
  canvas.SetPenColour(8);
  // Grid lines fall every 900 twips (60 pixels). The labels use integer division, so 300 gives 3 −
  // 10 = −7 and 5700 gives 63 − 10 = 53.
  for (int x = 300; x <= 5700; x += 900) {
    canvas.Line(x, 0, x, 3600);
    canvas.Text(x + 50, 0, std::to_string(x / 90 - 10));
  }
  canvas.SetPenColour(11);
  canvas.Circle(300, 1800, 40);
  canvas.Text(300, 1800, " 1 ");
  canvas.SetPenColour(12);
  canvas.SetLineStyle(LineStyle::Dotted);
  canvas.Line(3000, 0, 3000, 3600);
  canvas.Text(3050, 150, "測点No.1");
  canvas.SetLineStyle(LineStyle::Solid);
  canvas.SetFont(11, true);
  canvas.SetPenColour(13);
  canvas.Text(2900, 2500, "S 1");
  canvas.SetPenColour(10);
  canvas.Text(2900, 1300, "M 1");
  // (100, 180) is twips (1500, 2700), inside the clay below the bank. (180, 100) is twips (2700,
  // 1500), inside the bank. Neither lies on a grid line, which fall at x = 20 + 60k.
  EXPECT_EQ(At(canvas, 100, 180), PaletteColour(4));
  EXPECT_EQ(At(canvas, 180, 100), PaletteColour(7));
  // The image is saved only when the variable is set, because getenv returns null otherwise.
  if (const char* png = std::getenv("SUITE_CANVAS_PNG")) {
    EXPECT_TRUE(canvas.image().save(png));
  }
}

}  // namespace
