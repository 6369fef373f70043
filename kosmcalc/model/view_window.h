#pragma once
// The view of the section on the main window's picture: which part of the
// section (m, y up) is shown at what scale on the picture (twips, y down),
// and the three view procedures: fit all points, fit a window, and a click in
// a zoom mode. Project files never touch this state.
#include <cstdint>

#include "kosmcalc/model/pick_mode.h"
#include "kosmcalc/model/project.h"
#include "kosmcalc/model/window_ports.h"
#include "ports/canvas.h"

namespace kosmcalc::model {

// Size of the drawing area before the window's first resize, twips: the
// picture less 60 twips each way.
inline constexpr std::int32_t kInitialPicWidth = 11475;
inline constexpr std::int32_t kInitialPicHeight = 6615;

// All zero until the main window loads and sets the picture size.
struct ViewState {
  double ViewXMin = 0;         // m, world x at the picture's left edge
  double ViewYMax = 0;         // m, world y at the picture's top edge
  double ViewXMax = 0;         // m, right edge as last set by ZoomExtents / FitView
  double ViewYMin = 0;         // m, bottom edge as last set by ZoomExtents / FitView
  double ViewScale = 0;        // twips per m; 0 only while ZoomClick resets the pan bars
  std::int32_t PicWidth = 0;   // twips, drawing area
  std::int32_t PicHeight = 0;  // twips
  double CursorX = 0;          // m, mouse position at its last move
  double CursorY = 0;
  double RubberX = 0;  // m, free end of the rubber band as last drawn
  double RubberY = 0;
  // The picture shows the XOR highlight of point PickedIndex that a click in
  // CMD_IDLE drew; a full drawing clears the picture and with it the
  // highlight, so the next click must not draw the old one back.
  bool PointHighlightShown = false;
  std::int16_t LastHScroll = 0;  // pan bar values after the last pan step
  std::int16_t LastVScroll = 0;
};

struct WorldPoint {
  double x = 0;  // m
  double y = 0;  // m
};

// Only ViewXMin, ViewYMax and ViewScale take part in the mapping.
// World to picture, twips (fractional): X = (x - ViewXMin) * ViewScale,
// Y = (ViewYMax - y) * ViewScale.
double ToPictureX(const ViewState& view, double x);
double ToPictureY(const ViewState& view, double y);
// The same truncated towards zero to whole twips, as drawing calls take them
// (held to the 32-bit range, far beyond any picture).
ports::TwipPoint ToWholeTwips(const ViewState& view, double x, double y);
// Picture (twips) to world: x = px / ViewScale + ViewXMin,
// y = ViewYMax - py / ViewScale.
WorldPoint ToWorld(const ViewState& view, double px, double py);

// The endless pan bars beside the picture (range -100..100).
enum class PanBar { Horizontal, Vertical };

class PanBarPort {
 public:
  virtual ~PanBarPort() = default;
  // Setting a value may run the window's pan handler at once.
  virtual void SetPanBarValue(PanBar bar, std::int16_t value) = 0;
  virtual std::int16_t PanBarValue(PanBar bar) const = 0;
};

// What ZoomClick reaches in the window.
struct ZoomPorts {
  PickModePort& modes;
  MousePointerPort& pointer;
  ToolbarPort& toolbar;
  RepaintPort& repaint;
  StatusBarPort& status;
  PanBarPort& pan_bars;
};

// Fits the view to all boundary points with a margin (right and top 10 % of
// the extent, left and bottom 11 %; 1 m each side below an extent of 10 m;
// -20..20 without points), then FitView. Draws nothing.
void ZoomExtents(const Project& project, ViewState& view);

// Sets ViewScale to the larger scale at which the window ViewXMin..ViewXMax
// x ViewYMin..ViewYMax still fits the picture (at least 1 twip per m), and
// widens the window about its centre to the picture's proportions. Needs a
// window of non-zero width and height.
void FitView(ViewState& view);

// A click in the zoom modes at (px, py) twips. The right button (2) ends the
// mode, back to the edit mode a zoom suspended (3 or above, with old_mode
// set to OLD_MODE_FULL_REDRAW) or to CMD_IDLE. Any other button zooms about
// the click by 1.35 (CMD_ZOOM_IN) or 0.741, the scale held to 20..5000 twips
// per m, and puts the clicked point at the centre of the picture; nothing
// happens without boundary points. The pan bars return to 0 without panning.
void ZoomClick(std::int16_t button, float px, float py, const Project& project, ViewState& view,
               const ZoomPorts& ports);

}  // namespace kosmcalc::model
