/*
 * Converts between world metres (y up) and picture twips (y down) through ViewXMin, ViewYMax and
 * ViewScale, and sets those fields for the view procedures. ZoomExtents takes the bounding box of
 * the counted boundary points, adds margins and passes that window to FitView. FitView chooses the
 * scale and recentres the window to the picture's proportions. ZoomClick either leaves a zoom mode
 * on the right button, or rescales about the click and then zeroes the pan bars while ViewScale is
 * briefly 0.
 */
#include "kosmcalc/model/view_window.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kosmcalc::model {

namespace {
constexpr std::int16_t kRightButton = 2;
constexpr double kZoomInFactor = 1.35;
constexpr double kZoomOutFactor = 0.741;
constexpr double kMinZoomScale = 20;    // twips per m
constexpr double kMaxZoomScale = 5000;  // twips per m
constexpr double kNoExtent = 99999999.9;
constexpr double kEmptyHalfWidth = 20;  // m, view half-width without points
constexpr double kSmallExtent = 10;     // m; below it the margin is 1 m each side

std::int32_t WholeTwips(double twips) {
  // Truncation towards zero; held in range so a wild coordinate cannot make
  // the conversion undefined.
  constexpr double lo = std::numeric_limits<std::int32_t>::min();
  constexpr double hi = std::numeric_limits<std::int32_t>::max();
  // The negated comparisons also send NaN to the minimum, because NaN fails both tests.
  if (!(twips > lo)) return std::numeric_limits<std::int32_t>::min();
  if (!(twips < hi)) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(twips);
}

// Adds the margins to one axis: the upper edge first, by 10 % of the extent,
// then the lower edge by 10 % of the widened extent (11 % of the original).
void AddMargin(double& lo, double& hi) {
  // Example: 0..100 gets hi = 110, then lo = 0 - 0.1 * 110 = -11. A narrow 0..5 becomes -1..6.
  if (hi - lo >= kSmallExtent) {
    hi = hi + 0.1 * (hi - lo);
    lo = lo - 0.1 * (hi - lo);
  } else {
    hi = hi + 1;
    lo = lo - 1;
  }
}
}  // namespace

double ToPictureX(const ViewState& view, double x) {
  return (x - view.ViewXMin) * view.ViewScale;
}

double ToPictureY(const ViewState& view, double y) {
  return (view.ViewYMax - y) * view.ViewScale;
}

ports::TwipPoint ToWholeTwips(const ViewState& view, double x, double y) {
  return {WholeTwips(ToPictureX(view, x)), WholeTwips(ToPictureY(view, y))};
}

WorldPoint ToWorld(const ViewState& view, double px, double py) {
  return {px / view.ViewScale + view.ViewXMin, view.ViewYMax - py / view.ViewScale};
}

void ZoomExtents(const Project& project, ViewState& view) {
  // Inverted sentinels let the first point set every edge. An edge still at its sentinel after the
  // loop means no point was counted.
  view.ViewXMin = kNoExtent;
  view.ViewXMax = -kNoExtent;
  view.ViewYMin = kNoExtent;
  view.ViewYMax = -kNoExtent;
  // Clamping PointCount to the slot array keeps a negative or oversized count from reading past
  // it.
  const int count = std::clamp<int>(project.Counts.PointCount, 0, kPointSlots);
  for (int i = 0; i < count; ++i) {
    const BoundaryPoint& p = project.BoundaryPoints[i];
    if (p.X > view.ViewXMax) view.ViewXMax = p.X;
    if (p.X < view.ViewXMin) view.ViewXMin = p.X;
    if (p.Y > view.ViewYMax) view.ViewYMax = p.Y;
    if (p.Y < view.ViewYMin) view.ViewYMin = p.Y;
  }
  // Without points the window falls back to -20..20. Its extent of 40 then gets margins of hi 24
  // and lo -20 - 0.1 * 44 = -24.4.
  if (view.ViewXMin == kNoExtent) view.ViewXMin = -kEmptyHalfWidth;
  if (view.ViewYMin == kNoExtent) view.ViewYMin = -kEmptyHalfWidth;
  if (view.ViewXMax == -kNoExtent) view.ViewXMax = kEmptyHalfWidth;
  if (view.ViewYMax == -kNoExtent) view.ViewYMax = kEmptyHalfWidth;
  AddMargin(view.ViewXMin, view.ViewXMax);
  AddMargin(view.ViewYMin, view.ViewYMax);
  FitView(view);
}

void FitView(ViewState& view) {
  const double w = view.ViewXMax - view.ViewXMin;
  const double h = view.ViewYMax - view.ViewYMin;
  const double cx = w / 2 + view.ViewXMin;
  const double cy = h / 2 + view.ViewYMin;
  // Example: a 100 x 50 m window on an 11475 x 6615 picture gives scale min(114.75, 132.3) =
  // 114.75. The height becomes 6615 / 114.75 ≈ 57.65 m about the centre.
  view.ViewScale = std::min(view.PicWidth / w, view.PicHeight / h);
  if (view.ViewScale < 1) view.ViewScale = 1;
  view.ViewXMin = cx - 0.5 * view.PicWidth / view.ViewScale;
  view.ViewYMin = cy - 0.5 * view.PicHeight / view.ViewScale;
  view.ViewXMax = cx + 0.5 * view.PicWidth / view.ViewScale;
  view.ViewYMax = cy + 0.5 * view.PicHeight / view.ViewScale;
}

void ZoomClick(std::int16_t button, float px, float py, const Project& project, ViewState& view,
               const ZoomPorts& ports) {
  if (button == kRightButton) {
    // Modes from CMD_LINE_ADD up were suspended by the zoom and resume with a full redraw
    // requested. Lower modes return to idle.
    if (ports.modes.old_mode() < CMD_LINE_ADD) {
      ports.modes.set_cmd_mode(CMD_IDLE);
      ports.modes.set_old_mode(0);
    } else {
      ports.modes.set_cmd_mode(ports.modes.old_mode());
      ports.modes.set_old_mode(OLD_MODE_FULL_REDRAW);
    }
    ports.pointer.SetMousePointer(kDefaultPointer);
    ports.toolbar.SetButtonValue(kFitAllButton, 0);
    ports.toolbar.SetButtonValue(kZoomInButton, 0);
    ports.toolbar.SetButtonValue(kZoomOutButton, 0);
    ports.repaint.Refresh();
    ports.status.SetPanelText(kPromptPanel, "");
    return;
  }

  // Without boundary points a non-right click changes nothing, not even a repaint.
  if (project.Counts.PointCount <= 0) return;
  // Converting at the old scale keeps the clicked world point fixed, so it becomes the new centre.
  const WorldPoint w = ToWorld(view, px, py);  // at the old scale
  view.ViewScale *= ports.modes.cmd_mode() == CMD_ZOOM_IN ? kZoomInFactor : kZoomOutFactor;
  if (view.ViewScale > kMaxZoomScale) view.ViewScale = kMaxZoomScale;
  if (view.ViewScale < kMinZoomScale) view.ViewScale = kMinZoomScale;
  // Only the two edges used by the mapping move. Example: scale 100 becomes 135, and PicWidth
  // 11475 gives ViewXMin = x - 42.5 m.
  view.ViewXMin = w.x - view.PicWidth / 2.0 / view.ViewScale;
  view.ViewYMax = w.y + view.PicHeight / 2.0 / view.ViewScale;

  // The pan handlers do nothing while the scale is 0, so bringing the bars
  // back to 0 does not move the window.
  const double scale = view.ViewScale;
  view.ViewScale = 0;
  ports.pan_bars.SetPanBarValue(PanBar::Horizontal, 0);
  // The value is read back from the bar rather than assumed, so the next pan step starts from what
  // the bar holds.
  view.LastHScroll = ports.pan_bars.PanBarValue(PanBar::Horizontal);
  ports.pan_bars.SetPanBarValue(PanBar::Vertical, 0);
  view.LastVScroll = ports.pan_bars.PanBarValue(PanBar::Vertical);
  view.ViewScale = scale;
  ports.repaint.Refresh();
}

}  // namespace kosmcalc::model
