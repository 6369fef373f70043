#include "kosmcalc/mainwin/main_frame.h"

#include <algorithm>
#include <cstdlib>

namespace kosmcalc::mainwin {

using model::PanBar;

namespace {

// Below this the view procedures have parked the scale to move a bar
// without panning.
constexpr double kParkedScale = 0.00001;
// Picture border, twips: the drawing area is this much smaller each way.
constexpr std::int32_t kPictureBorder = 60;

}  // namespace

bool PointsOutsideView(const model::Project& project, const model::ViewState& view) {
  const int count = std::clamp<int>(project.Counts.PointCount, 0, model::kPointSlots);
  if (count == 0) return false;
  if (view.ViewScale < kParkedScale) return true;
  const double x_max = view.ViewXMin + view.PicWidth / view.ViewScale;
  const double y_min = view.ViewYMax - view.PicHeight / view.ViewScale;
  for (int i = 0; i < count; ++i) {
    const model::BoundaryPoint& p = project.BoundaryPoints[i];
    if (p.X < view.ViewXMin || p.X > x_max || p.Y < y_min || p.Y > view.ViewYMax) return true;
  }
  return false;
}

int ModeButtonOfInputMenu(int index) {
  static constexpr int kButtons[] = {0, 1, 2, 3, 4, 6, 5};
  if (index < 0 || index >= static_cast<int>(std::size(kButtons))) return -1;
  return kButtons[index];
}

void MainFrame::SuspendEditMode() {
  // Only an edit mode is kept, so a second zoom command in a row keeps the
  // edit mode of the first.
  if (members.cmd_mode > model::CMD_ZOOM_OUT) members.old_mode = members.cmd_mode;
}

void MainFrame::ZoomAll() {
  view_.LastHScroll = 0;
  ports_.pan_bars.SetPanBarValue(PanBar::Horizontal, 0);
  view_.LastVScroll = 0;
  ports_.pan_bars.SetPanBarValue(PanBar::Vertical, 0);
  SuspendEditMode();
  members.cmd_mode = model::CMD_IDLE;
  model::ZoomExtents(project_, view_);
  ports_.pointer.SetMousePointer(model::kDefaultPointer);
  ports_.toolbar.SetButtonValue(model::kFitAllButton, 0);
  ports_.paint.Paint();  // idle: always the full drawing
  members.cmd_mode = members.old_mode;
  members.old_mode = 0;
  ports_.paint.Paint();  // in a rubber-band mode only the band moves
}

void MainFrame::EnterZoomMode(std::int16_t mode, int button, const char* prompt) {
  ports_.pointer.SetMousePointer(model::kZoomPointer);
  SuspendEditMode();
  members.cmd_mode = mode;
  ports_.toolbar.SetButtonValue(button, 1);
  ports_.status.SetPanelText(model::kPromptPanel, prompt);
}

void MainFrame::ZoomInMode() {
  EnterZoomMode(model::CMD_ZOOM_IN, model::kZoomInButton, kZoomInPrompt);
}

void MainFrame::ZoomOutMode() {
  EnterZoomMode(model::CMD_ZOOM_OUT, model::kZoomOutButton, kZoomOutPrompt);
}

void MainFrame::t_dsp_Click() {
  settled_surface_shown = !settled_surface_shown;
  ports_.paint.Paint();
}

void MainFrame::PanBarChanged(PanBar bar) {
  if (view_.ViewScale < kParkedScale) return;
  const bool horizontal = bar == PanBar::Horizontal;
  std::int16_t& last = horizontal ? view_.LastHScroll : view_.LastVScroll;
  const std::int16_t value = ports_.pan_bars.PanBarValue(bar);
  // m of section per unit of the bar: 200 twips of picture at ViewScale
  // twips per m.
  const double shift = kPanStepTwips / view_.ViewScale * std::abs(value - last);
  if (horizontal) {
    view_.ViewXMin += value > last ? shift : -shift;
  } else {
    // A bar moved down shows a lower part of the section.
    view_.ViewYMax += value > last ? -shift : shift;
  }
  last = value;

  // Zoom-in mode makes the paint draw everything, even in a rubber-band
  // mode.
  members.old_mode = members.cmd_mode;
  members.cmd_mode = model::CMD_ZOOM_IN;
  ports_.paint.Paint();
  members.cmd_mode = members.old_mode;
  members.old_mode = 0;

  // Step back from an end so that the bar never stops there; the parked
  // scale keeps this step from panning.
  if (last == -kPanBarMax || last == kPanBarMax) {
    const std::int16_t back = last < 0 ? -(kPanBarMax - 1) : kPanBarMax - 1;
    const double scale = view_.ViewScale;
    view_.ViewScale = 0;
    ports_.pan_bars.SetPanBarValue(bar, back);
    last = back;
    view_.ViewScale = scale;
  }
}

void MainFrame::opt_menu_Click(int index) {
  ports_.forms.ClosePalettes();
  ports_.pointer.SetMousePointer(model::kDefaultPointer);
  ports_.toolbar.SetButtonValue(model::kFitAllButton, 0);
  ports_.toolbar.SetButtonValue(model::kZoomInButton, 0);
  ports_.toolbar.SetButtonValue(model::kZoomOutButton, 0);
  members.cmd_mode = model::CMD_IDLE;
  members.old_mode = 0;
  if (index != kDummyModeButton && index >= 0 && index < kModeButtonCount) {
    ports_.forms.OpenModeForm(index);
  }
  ports_.repaint.Refresh();
}

void MainFrame::inp_menu_Click(int index) {
  const int button = ModeButtonOfInputMenu(index);
  if (button >= 0) opt_menu_Click(button);
}

void MainFrame::ResetViewAndPicks() {
  view_.LastHScroll = 0;
  ports_.pan_bars.SetPanBarValue(PanBar::Horizontal, 0);
  view_.LastVScroll = 0;
  ports_.pan_bars.SetPanBarValue(PanBar::Vertical, 0);
  picks_.PickedIndex = -1;
  picks_.PrevPickedIndex = -1;
  members.cmd_mode = model::CMD_IDLE;
  members.old_mode = 0;
  model::ClearMarkedLines(picks_);
}

void MainFrame::FitWhenPointsOutsideView() {
  if (PointsOutsideView(project_, view_)) ZoomAll();
}

void MainFrame::PictureResized(std::int32_t width_twips, std::int32_t height_twips) {
  view_.PicWidth = width_twips - kPictureBorder;
  view_.PicHeight = height_twips - kPictureBorder;
}

}  // namespace kosmcalc::mainwin
