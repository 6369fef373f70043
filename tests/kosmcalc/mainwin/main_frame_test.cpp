/*
 * Tests MainFrame's pan bars, zoom modes, mode menus, resize, reset and out-of-view check. The
 * fixture routes recording fakes for the window, the pan bars, the paint and the mode forms into
 * one shared log, so each test can assert the order of calls across them. The paint fake records
 * cmd_mode and old_mode at the moment it runs, and the forms fake records cmd_mode when a form
 * opens. A bar change calls straight back into PanBarChanged, so setting a bar value drives the
 * whole pan path.
 */
#include "kosmcalc/mainwin/main_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/kosmcalc/support/recording_pan_bars.h"
#include "tests/kosmcalc/support/recording_window.h"

namespace {

using kosmcalc::mainwin::MainFrame;
using kosmcalc::model::PanBar;
using Lines = std::vector<std::string>;

// Pictures the paint as the mode it runs in, and the forms as the order of
// their calls.
struct FakePaint : kosmcalc::mainwin::PaintPort {
  // Both pointers are set by the fixture constructor before any paint can happen.
  Lines* log = nullptr;
  const MainFrame* frame = nullptr;
  void Paint() override {
    log->push_back("paint cmd=" + std::to_string(frame->members.cmd_mode) +
                   " old=" + std::to_string(frame->members.old_mode));
  }
};

struct FakeForms : kosmcalc::mainwin::ModeFormPort {
  Lines* log = nullptr;
  const MainFrame* frame = nullptr;
  void ClosePalettes() override { log->push_back("close palettes"); }
  // Logging cmd_mode here shows whether the mode was reset before the form opened.
  void OpenModeForm(int index) override {
    log->push_back("open " + std::to_string(index) +
                   " cmd=" + std::to_string(frame->members.cmd_mode));
  }
};

class MainFrameTest : public ::testing::Test {
 protected:
  // The fakes are declared before frame, so they exist when frame takes them. One RecordingWindow
  // fills several port slots, and the back-pointers to frame can only be set once frame is built.
  MainFrameTest()
      : window(&log),
        bars(&log),
        frame(project, view, picks, {window, paint, window, window, window, bars, forms}) {
    paint.log = &log;
    paint.frame = &frame;
    forms.log = &log;
    forms.frame = &frame;
    // A bar's change runs the pan handler, as in the window.
    bars.on_change = [this](PanBar bar) { frame.PanBarChanged(bar); };
    view.PicWidth = 11475;
    view.PicHeight = 6615;
  }

  // Appends at index PointCount; callers keep the count below the array size.
  void AddPoint(double x, double y) {
    auto& count = project.Counts.PointCount;
    project.BoundaryPoints[static_cast<std::size_t>(count)].X = x;
    project.BoundaryPoints[static_cast<std::size_t>(count)].Y = y;
    ++count;
  }

  Lines log;
  kosmcalc::model::Project project;
  kosmcalc::model::ViewState view;
  kosmcalc::model::PickState picks;
  test::RecordingWindow window;
  test::RecordingPanBars bars;
  FakePaint paint;
  FakeForms forms;
  MainFrame frame;
};

// At 100 twips per m a 200-twip unit is 2 m, so bar value 3 moves ViewXMin from 10 to 16. Going
// back to 0 returns it to 10, so each step pans by the change from LastHScroll.
TEST_F(MainFrameTest, HorizontalBarPans200TwipsPerUnit) {
  view.ViewScale = 100;  // twips per m: one unit is 2 m
  view.ViewXMin = 10;
  frame.members.cmd_mode = 3;
  bars.SetPanBarValue(PanBar::Horizontal, 3);
  EXPECT_DOUBLE_EQ(view.ViewXMin, 16);
  EXPECT_EQ(view.LastHScroll, 3);
  bars.SetPanBarValue(PanBar::Horizontal, 0);
  EXPECT_DOUBLE_EQ(view.ViewXMin, 10);
  // Each step repaints in full (as zoom-in mode) and returns to the mode.
  EXPECT_EQ(log, (Lines{"pan h 3", "paint cmd=1 old=3", "pan h 0", "paint cmd=1 old=3"}));
  EXPECT_EQ(frame.members.cmd_mode, 3);
  // After the pan, old_mode is cleared.
  EXPECT_EQ(frame.members.old_mode, 0);
}

// A step down lowers ViewYMax by 2 m (5 to 3). The next move from 1 to -2 is three steps up,
// adding 6 m to reach 9.
TEST_F(MainFrameTest, VerticalBarDownLowersTheTopEdge) {
  view.ViewScale = 100;
  view.ViewYMax = 5;
  bars.SetPanBarValue(PanBar::Vertical, 1);
  EXPECT_DOUBLE_EQ(view.ViewYMax, 3);
  bars.SetPanBarValue(PanBar::Vertical, -2);
  EXPECT_DOUBLE_EQ(view.ViewYMax, 9);
}

// At 200 twips per m one unit is 1 m. Moving to 100 sets the bar back to 99 and keeps LastHScroll
// at 99, yet ViewXMin goes 0, 1, 2, one unit per attempt. The same happens at -100.
TEST_F(MainFrameTest, BarStepsBackFromItsEndWithoutPanning) {
  view.ViewScale = 200;  // one unit is 1 m
  view.LastHScroll = 99;
  bars.h = 99;
  bars.SetPanBarValue(PanBar::Horizontal, 100);
  EXPECT_DOUBLE_EQ(view.ViewXMin, 1);
  EXPECT_EQ(bars.h, 99);
  EXPECT_EQ(view.LastHScroll, 99);
  EXPECT_DOUBLE_EQ(view.ViewScale, 200);
  bars.SetPanBarValue(PanBar::Horizontal, 100);
  EXPECT_DOUBLE_EQ(view.ViewXMin, 2);
  bars.SetPanBarValue(PanBar::Horizontal, -100);
  EXPECT_EQ(bars.h, -99);
  EXPECT_EQ(view.LastHScroll, -99);
}

// With a zero scale only the bar's own record appears: no paint, no view change and no LastHScroll
// update.
TEST_F(MainFrameTest, ParkedScaleMovesTheBarOnly) {
  view.ViewScale = 0;
  bars.SetPanBarValue(PanBar::Horizontal, 5);
  EXPECT_DOUBLE_EQ(view.ViewXMin, 0);
  EXPECT_EQ(view.LastHScroll, 0);
  EXPECT_EQ(log, (Lines{"pan h 5"}));
}

// ZoomOut keeps old_mode at 3 instead of storing zoom-in's 1, so the edit mode survives chained
// zooms. It only sets the pointer, button and prompt, and draws nothing.
TEST_F(MainFrameTest, SecondZoomCommandKeepsTheFirstEditMode) {
  frame.members.cmd_mode = 3;
  frame.ZoomInMode();
  EXPECT_EQ(frame.members.cmd_mode, 1);
  EXPECT_EQ(frame.members.old_mode, 3);
  frame.ZoomOutMode();
  EXPECT_EQ(frame.members.cmd_mode, 2);
  EXPECT_EQ(frame.members.old_mode, 3);
  EXPECT_EQ(window.pointer, 99);
  EXPECT_EQ(window.buttons[10], 1);
  EXPECT_EQ(window.panels[0], "マウス左クリックで縮小　（解除：右クリック）");
  EXPECT_EQ(window.refreshes, 0);  // nothing drawn
}

// Zoom-all resets both bars, pointer and button 8, and paints in idle with old_mode 3. Only then
// does it restore mode 3 and paint again. An 11 % left margin on a 100 m width puts ViewXMin at
// -11.
TEST_F(MainFrameTest, FitAllReturnsToTheSuspendedEditMode) {
  AddPoint(0, 0);
  AddPoint(100, 20);
  frame.members.cmd_mode = 3;
  frame.ZoomInMode();
  log.clear();
  frame.ZoomAll();
  EXPECT_EQ(frame.members.cmd_mode, 3);
  EXPECT_EQ(frame.members.old_mode, 0);
  EXPECT_EQ(window.pointer, 0);
  // Extent 100 x 20 m with 11 % left and 10 % right: the view starts at -11.
  EXPECT_NEAR(view.ViewXMin, -11, 1e-9);
  EXPECT_GT(view.ViewScale, 0);
  EXPECT_EQ(log, (Lines{"pan h 0", "pan v 0", "pointer 0", "button 8 0", "paint cmd=0 old=3",
                        "paint cmd=3 old=0"}));
}

// The bar sits at 2, so zoom-all's reset to 0 fires PanBarChanged. That clears old_mode first,
// leaving nothing to restore, so the frame ends idle.
TEST_F(MainFrameTest, FitAllAfterPanningEndsIdle) {
  AddPoint(0, 0);
  AddPoint(100, 20);
  frame.ZoomAll();
  frame.members.cmd_mode = 3;
  bars.SetPanBarValue(PanBar::Horizontal, 2);
  frame.ZoomInMode();
  frame.ZoomAll();
  // Moving the bar back to 0 runs the pan handler, which clears old_mode.
  EXPECT_EQ(frame.members.cmd_mode, 0);
  EXPECT_EQ(bars.h, 0);
}

// Palettes close, the pointer and buttons 8–10 reset and cmd_mode becomes 0, all before the form
// opens. A refresh follows, and old_mode is cleared.
TEST_F(MainFrameTest, ModeButtonResetsThenOpensItsForm) {
  frame.members.cmd_mode = 1;
  frame.members.old_mode = 3;
  frame.opt_menu_Click(3);
  EXPECT_EQ(log, (Lines{"close palettes", "pointer 0", "button 8 0", "button 9 0", "button 10 0",
                        "open 3 cmd=0", "refresh"}));
  EXPECT_EQ(frame.members.old_mode, 0);
}

// Index 7 goes through the same reset but opens no form.
TEST_F(MainFrameTest, DummyModeButtonOpensNothing) {
  frame.members.cmd_mode = 4;
  frame.opt_menu_Click(7);
  EXPECT_EQ(log, (Lines{"close palettes", "pointer 0", "button 8 0", "button 9 0", "button 10 0",
                        "refresh"}));
  EXPECT_EQ(frame.members.cmd_mode, 0);
}

// The opening is the sixth log entry, after the five reset entries. Items 5 and 6 open buttons 6
// and 5, and item 7 does nothing at all.
TEST_F(MainFrameTest, InputMenuSwapsStagesAndCuts) {
  struct Case {
    int item;
    int button;
  };
  for (Case c : {Case{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 6}, {6, 5}}) {
    log.clear();
    frame.inp_menu_Click(c.item);
    EXPECT_EQ(log.at(5), "open " + std::to_string(c.button) + " cmd=0") << c.item;
  }
  log.clear();
  frame.inp_menu_Click(7);
  EXPECT_TRUE(log.empty());
}

// The settled surface starts shown, and each toggle paints once.
TEST_F(MainFrameTest, SettledSurfaceTogglesAndPaints) {
  frame.t_dsp_Click();
  EXPECT_FALSE(frame.settled_surface_shown);
  frame.t_dsp_Click();
  EXPECT_TRUE(frame.settled_surface_shown);
  EXPECT_EQ(log, (Lines{"paint cmd=0 old=0", "paint cmd=0 old=0"}));
}

// The drawing area comes out 60 twips smaller in each direction than the size passed: 11450 to
// 11390 and 6575 to 6515. Scale and origin are left as they were.
TEST_F(MainFrameTest, ResizeKeepsTheViewAndSizesTheDrawingArea) {
  view.ViewScale = 50;
  view.ViewXMin = -3;
  // 800 x 600 pixels at 15 twips: picture 12000 - 550 by 9000 - 2425.
  frame.PictureResized(12000 - 550, 9000 - 2425);
  EXPECT_EQ(view.PicWidth, 11390);
  EXPECT_EQ(view.PicHeight, 6515);
  EXPECT_DOUBLE_EQ(view.ViewScale, 50);
  EXPECT_DOUBLE_EQ(view.ViewXMin, -3);
}

// Reset clears both modes, the pick indices and the mark at 999, and the horizontal bar memory.
TEST_F(MainFrameTest, LoadResetLeavesEverythingIdle) {
  frame.members = {4, 5, 0};
  picks.PickedIndex = 4;
  picks.PrevPickedIndex = 2;
  picks.MarkedLines[999] = 1;
  view.LastHScroll = 7;
  frame.ResetViewAndPicks();
  const auto& m = frame.members;
  EXPECT_EQ((std::vector<int>{m.cmd_mode, m.old_mode}), (std::vector<int>{0, 0}));
  EXPECT_EQ(picks.PickedIndex, -1);
  EXPECT_EQ(picks.PrevPickedIndex, -1);
  EXPECT_EQ(picks.MarkedLines[999], -1);
  EXPECT_EQ(view.LastHScroll, 0);
}

}  // namespace

namespace {

// A view of x 0..114.75 m and y -66.15..0 m (100 twips per m).
TEST_F(MainFrameTest, PointsOutsideTheViewAreFound) {
  // With the fixture's 11475 by 6615 twips, the view spans 114.75 m across and 66.15 m down from
  // the top edge 0.
  view.ViewXMin = 0;
  view.ViewYMax = 0;
  view.ViewScale = 100;
  // An empty project reports nothing outside.
  EXPECT_FALSE(kosmcalc::mainwin::PointsOutsideView(project, view));  // no points
  struct Case {
    double x, y;
    bool outside;
  };
  // The edges count as inside: both corners pass, while 0.01 m beyond any edge is outside.
  for (const Case& c :
       {Case{0, 0, false}, Case{114.75, -66.15, false}, Case{50, -30, false}, Case{-0.01, -1, true},
        Case{114.76, -1, true}, Case{1, 0.01, true}, Case{1, -66.16, true}}) {
    // Restarting the count leaves exactly one inside point plus the case point.
    project.Counts.PointCount = 0;
    AddPoint(50, -30);
    AddPoint(c.x, c.y);
    EXPECT_EQ(kosmcalc::mainwin::PointsOutsideView(project, view), c.outside) << c.x << " " << c.y;
  }
}

// An empty log shows that nothing happens while all points are in view. A point far outside makes
// the frame refit to a smaller scale that takes in every point.
TEST_F(MainFrameTest, EnteredPointsOutsideTheViewRefitIt) {
  AddPoint(0, 0);
  AddPoint(10, -5);
  frame.ZoomAll();
  const double scale = view.ViewScale;
  log.clear();
  frame.FitWhenPointsOutsideView();
  EXPECT_TRUE(log.empty());  // all in sight: the view stays

  AddPoint(200, 30);
  frame.FitWhenPointsOutsideView();
  EXPECT_FALSE(log.empty());
  EXPECT_LT(view.ViewScale, scale);
  EXPECT_FALSE(kosmcalc::mainwin::PointsOutsideView(project, view));
}

}  // namespace
