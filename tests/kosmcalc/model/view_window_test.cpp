/*
 * Tests the mapping between world metres and picture twips, the extent and fit calculations that
 * set the view window, and ZoomClick. ZoomClick's effects on the window reach the fakes through
 * port interfaces. ViewState carries the window edges, the scale in twips per metre and the
 * picture size. ZoomFixture shares one log between the window fake and the pan-bar fake, so a test
 * can check the order of their calls.
 */
#include "kosmcalc/model/view_window.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/kosmcalc/model/section_editor.h"
#include "tests/kosmcalc/support/recording_pan_bars.h"

namespace kosmcalc::model {
namespace {

using test::kLeft;
using test::kMiddle;
using test::kRight;

ViewState InitialPicture() {
  ViewState v;
  v.PicWidth = kInitialPicWidth;
  v.PicHeight = kInitialPicHeight;
  return v;
}

void AddPoint(Project& p, double x, double y) {
  p.BoundaryPoints[p.Counts.PointCount].X = x;
  p.BoundaryPoints[p.Counts.PointCount].Y = y;
  ++p.Counts.PointCount;
}

TEST(ViewMapping, WorldToTwipsAndBack) {
  ViewState v;
  v.ViewXMin = -10;
  v.ViewYMax = 20;
  v.ViewScale = 100;
  // For x, (2.5 - -10) * 100 = 1250. For y, which counts down from the top edge, (20 - 2.5) * 100
  // = 1750.
  EXPECT_DOUBLE_EQ(ToPictureX(v, 2.5), 1250);
  EXPECT_DOUBLE_EQ(ToPictureY(v, 2.5), 1750);
  const WorldPoint w = ToWorld(v, 1250, 1750);
  EXPECT_DOUBLE_EQ(w.x, 2.5);
  EXPECT_DOUBLE_EQ(w.y, 2.5);
  // Whole twips truncate towards zero on both sides of the edge.
  EXPECT_EQ(ToWholeTwips(v, 2.559, 2.559).x, 1255);
  // 2.559 gives 1255.9 twips, cut to 1255. -10.009 gives -0.9, cut to 0, and -10.019 gives -1.9,
  // cut to -1.
  EXPECT_EQ(ToWholeTwips(v, -10.009, 20.009).x, 0);
  EXPECT_EQ(ToWholeTwips(v, -10.009, 20.009).y, 0);
  EXPECT_EQ(ToWholeTwips(v, -10.019, 0).x, -1);
  // Far beyond any picture the value stays in range instead of wrapping.
  EXPECT_EQ(ToWholeTwips(v, 1e12, 0).x, 2147483647);
  // 1e12 m at 100 twips per metre saturates at the 32-bit limits 2147483647 and -2147483648.
  EXPECT_EQ(ToWholeTwips(v, -1e12, 0).x, -2147483647 - 1);
}

TEST(ZoomExtents, WithoutPointsShowsMinus20To20WithMargins) {
  auto p = std::make_unique<Project>();
  ViewState v = InitialPicture();
  ZoomExtents(*p, v);
  // -20..20 widened to -24.4..24 in both axes, then fitted: y limits.
  EXPECT_NEAR(v.ViewScale, 6615 / 48.4, 1e-9);
  // The extent is 48.4 m both ways. 11475 / 48.4 = 237.1 and 6615 / 48.4 = 136.67, and the smaller
  // scale wins. The x window is then recentred on -0.2 with half width 11475 / 2 / 136.67 = 41.98,
  // giving -42.18. These numbers imply an initial picture of 11475 by 6615 twips.
  EXPECT_NEAR(v.ViewScale, 136.6736, 1e-4);
  EXPECT_NEAR(v.ViewXMin, -42.1796, 1e-4);
  EXPECT_NEAR(v.ViewYMax, 24, 1e-9);
  EXPECT_NEAR(v.ViewYMin, -24.4, 1e-9);
  EXPECT_NEAR(v.ViewXMax - v.ViewXMin, 11475 / v.ViewScale, 1e-9);
}

TEST(ZoomExtents, SinglePointHasNoUpperScaleLimit) {
  auto p = std::make_unique<Project>();
  AddPoint(*p, 5, 3);
  ViewState v = InitialPicture();
  ZoomExtents(*p, v);
  // Window 4..6 x 2..4; the y axis limits.
  EXPECT_DOUBLE_EQ(v.ViewScale, 6615 / 2.0);
  // The zero extent gets one metre on each side. 6615 / 2 = 3307.5 is smaller than 11475 / 2, so y
  // limits the fit and x is centred on 5.
  EXPECT_DOUBLE_EQ(v.ViewYMax, 4);
  EXPECT_DOUBLE_EQ(v.ViewYMin, 2);
  EXPECT_NEAR(v.ViewXMin, 5 - 0.5 * 11475 / 3307.5, 1e-12);
}

struct MarginCase {
  double x_lo, x_hi;        // the points' x extent (y is 0 for all)
  double view_lo, view_hi;  // x window when x limits the fit
};

class ZoomExtentsMargin : public testing::TestWithParam<MarginCase> {};

TEST_P(ZoomExtentsMargin, RightTenPercentLeftElevenPercentOrOneMetre) {
  const MarginCase c = GetParam();
  auto p = std::make_unique<Project>();
  AddPoint(*p, c.x_lo, 0);
  AddPoint(*p, c.x_hi, 0);
  ViewState v = InitialPicture();
  v.PicHeight = 100000;  // make x the limiting axis, so the x window is kept
  ZoomExtents(*p, v);
  EXPECT_NEAR(v.ViewXMin, c.view_lo, 1e-9);
  EXPECT_NEAR(v.ViewXMax, c.view_hi, 1e-9);
}

// 0..1000 gets 100 on the right and 110 on the left, and 0..10 gets 1 and 1.1. 0..9.99 gets one
// metre on both sides instead of 0.999 and 1.0989. -30..-10 gets 2 and 2.2.
INSTANTIATE_TEST_SUITE_P(Cases, ZoomExtentsMargin,
                         testing::Values(MarginCase{0, 1000, -110, 1100},
                                         MarginCase{0, 10, -1.1, 11},
                                         MarginCase{0, 9.99, -1, 10.99},
                                         MarginCase{-30, -10, -32.2, -8}));

TEST(FitView, ScaleIsAtLeastOneTwipPerMetre) {
  ViewState v = InitialPicture();
  v.ViewXMin = 0;
  v.ViewXMax = 100000;
  v.ViewYMin = 0;
  v.ViewYMax = 10;
  FitView(v);
  // 11475 / 100000 twips per metre would be 0.11, which is raised to 1. The window is then
  // recentred on (50000, 5) at that scale.
  EXPECT_EQ(v.ViewScale, 1);
  EXPECT_DOUBLE_EQ(v.ViewXMin, 50000 - 11475 / 2.0);
  EXPECT_DOUBLE_EQ(v.ViewYMax, 5 + 6615 / 2.0);
}

struct ZoomFixture {
  std::unique_ptr<Project> project = std::make_unique<Project>();
  ViewState view;
  std::vector<std::string> log;
  test::RecordingWindow window{&log};
  test::RecordingPanBars pan_bars{&log};
  // The window fake serves as the first five ports, and all fakes write to the same log.
  ZoomPorts ports{window, window, window, window, window, pan_bars};

  ZoomFixture() {
    // One boundary point is needed, because a left click changes nothing when there are none.
    AddPoint(*project, 0, 0);
    // ViewXMax and ViewYMin do not follow from the scale and picture size, so a test can see that
    // zooming leaves them as they are.
    view.ViewXMin = 0;
    view.ViewYMax = 100;
    view.ViewXMax = 123;
    view.ViewYMin = 45;
    view.ViewScale = 100;
    view.PicWidth = 10000;
    view.PicHeight = 6000;
  }
};

struct RightClickCase {
  std::int16_t cmd, old;
  std::int16_t cmd_after, old_after;
};

class ZoomRightClick : public testing::TestWithParam<RightClickCase> {};

TEST_P(ZoomRightClick, EndsTheZoomModeBackToTheSuspendedEditMode) {
  const RightClickCase c = GetParam();
  ZoomFixture f;
  f.window.StartIn(c.cmd, c.old);
  ZoomClick(kRight, 10, 10, *f.project, f.view, f.ports);
  EXPECT_EQ(f.window.cmd_mode(), c.cmd_after);
  EXPECT_EQ(f.window.old_mode(), c.old_after);
  // The first two entries are the mode writes. Their values differ between cases, and they are
  // checked through cmd_mode and old_mode above.
  const std::vector<std::string> tail(f.log.begin() + 2, f.log.end());
  const std::vector<std::string> expected = {"pointer 0",   "button 8 0", "button 9 0",
                                             "button 10 0", "refresh",    "status 1 "};
  EXPECT_EQ(tail, expected);
  EXPECT_EQ(f.view.ViewScale, 100);  // the view does not move
}

// An old mode of 0, 1 or 2 ends in CMD_IDLE with old mode 0. Old modes 5 and 20 are restored as
// the command mode, and the old mode becomes OLD_MODE_FULL_REDRAW.
INSTANTIATE_TEST_SUITE_P(Cases, ZoomRightClick,
                         testing::Values(RightClickCase{CMD_ZOOM_IN, 0, CMD_IDLE, 0},
                                         RightClickCase{CMD_ZOOM_IN, 1, CMD_IDLE, 0},
                                         RightClickCase{CMD_ZOOM_OUT, 2, CMD_IDLE, 0},
                                         RightClickCase{CMD_ZOOM_OUT, 5, 5, OLD_MODE_FULL_REDRAW},
                                         RightClickCase{CMD_ZOOM_IN, 20, 20,
                                                        OLD_MODE_FULL_REDRAW}));

TEST(ZoomClick, ZoomsInAboutTheClickWhichMovesToTheCentre) {
  ZoomFixture f;
  f.window.StartIn(CMD_ZOOM_IN, CMD_LINE_ADD);
  // (2000, 3000) twips is the world point (20, 70).
  ZoomClick(kLeft, 2000, 3000, *f.project, f.view, f.ports);
  EXPECT_DOUBLE_EQ(f.view.ViewScale, 135);
  EXPECT_NEAR(f.view.ViewXMin, 20 - 5000 / 135.0, 1e-12);
  EXPECT_NEAR(f.view.ViewYMax, 70 + 3000 / 135.0, 1e-12);
  const WorldPoint centre = ToWorld(f.view, 5000, 3000);
  EXPECT_NEAR(centre.x, 20, 1e-12);
  EXPECT_NEAR(centre.y, 70, 1e-12);
  // The other two edges, the mode and the pointer stay.
  EXPECT_EQ(f.view.ViewXMax, 123);
  EXPECT_EQ(f.view.ViewYMin, 45);
  EXPECT_EQ(f.window.cmd_mode(), CMD_ZOOM_IN);
  EXPECT_EQ(f.window.old_mode(), CMD_LINE_ADD);
  // Both pan bars are reset before the repaint, and no mode, pointer or toolbar call is logged.
  const std::vector<std::string> expected = {"pan h 0", "pan v 0", "refresh"};
  EXPECT_EQ(f.log, expected);
}

TEST(ZoomClick, MiddleButtonZoomsOutToo) {
  ZoomFixture f;
  f.window.StartIn(CMD_ZOOM_OUT);
  ZoomClick(kMiddle, 5000, 3000, *f.project, f.view, f.ports);
  // Zooming out multiplies by 0.741, so 100 becomes 74.1. Because 1.35 * 0.741 is not exactly one,
  // zooming in and then out does not return to the same scale.
  EXPECT_DOUBLE_EQ(f.view.ViewScale, 74.1);
}

struct ScaleCase {
  std::int16_t mode;
  double scale, scale_after;
};

class ZoomScaleLimits : public testing::TestWithParam<ScaleCase> {};

TEST_P(ZoomScaleLimits, ScaleStaysWithin20And5000) {
  const ScaleCase c = GetParam();
  ZoomFixture f;
  f.window.StartIn(c.mode);
  f.view.ViewScale = c.scale;
  ZoomClick(kLeft, 0, 0, *f.project, f.view, f.ports);
  EXPECT_DOUBLE_EQ(f.view.ViewScale, c.scale_after);
}

// 3000 * 1.35 = 4050. 4050 * 1.35 = 5467.5, which is clamped to 5000. 25 * 0.741 = 18.5, which is
// raised to 20.
INSTANTIATE_TEST_SUITE_P(Cases, ZoomScaleLimits,
                         testing::Values(ScaleCase{CMD_ZOOM_IN, 3000, 4050},
                                         ScaleCase{CMD_ZOOM_IN, 4050, 5000},
                                         ScaleCase{CMD_ZOOM_IN, 5000, 5000},
                                         ScaleCase{CMD_ZOOM_OUT, 25, 20},
                                         ScaleCase{CMD_ZOOM_OUT, 20, 20},
                                         // A fitted scale below 20 rises to 20 on zooming out.
                                         ScaleCase{CMD_ZOOM_OUT, 3, 20}));

TEST(ZoomClick, PanBarsReturnToZeroWhileTheScaleReadsZero) {
  ZoomFixture f;
  f.window.StartIn(CMD_ZOOM_IN);
  f.pan_bars.h = 37;
  f.pan_bars.v = -12;
  f.view.LastHScroll = 37;
  f.view.LastVScroll = -12;
  std::vector<double> scale_seen;
  // Records the scale each time a bar moves. This pins that ZoomClick sets both bars while
  // ViewScale reads zero and sets the new scale only afterwards.
  f.pan_bars.on_change = [&](PanBar) { scale_seen.push_back(f.view.ViewScale); };
  ZoomClick(kLeft, 5000, 3000, *f.project, f.view, f.ports);
  EXPECT_EQ(scale_seen, (std::vector<double>{0, 0}));
  EXPECT_EQ(f.view.LastHScroll, 0);
  EXPECT_EQ(f.view.LastVScroll, 0);
  EXPECT_DOUBLE_EQ(f.view.ViewScale, 135);
}

TEST(ZoomClick, LeftClickWithoutPointsChangesNothing) {
  ZoomFixture f;
  // With no points the left click is a no-op: no port is called and the view keeps its values.
  f.project->Counts.PointCount = 0;
  f.window.StartIn(CMD_ZOOM_IN);
  const ViewState before = f.view;
  ZoomClick(kLeft, 5000, 3000, *f.project, f.view, f.ports);
  EXPECT_TRUE(f.log.empty());
  EXPECT_EQ(f.view.ViewScale, before.ViewScale);
  EXPECT_EQ(f.view.ViewXMin, before.ViewXMin);
  // The right button still ends the mode.
  ZoomClick(kRight, 5000, 3000, *f.project, f.view, f.ports);
  EXPECT_EQ(f.window.cmd_mode(), CMD_IDLE);
}

}  // namespace
}  // namespace kosmcalc::model
