#pragma once
// Where the section lands on the page of the section and settlement plots.
//
// The page is turned by a quarter turn: the section's x runs along the
// page's y axis (plot y falls as x grows) and the elevation along the page's
// x axis (high levels at small plot x). The drawing area spans plot x
// 400 .. 2850 (2450 units of elevation) and plot y 500 .. 6000 (5500 units
// of section x).
#include <cmath>

#include "setleng/input/input_model.h"

namespace setleng {

// The drawing area, plot units.
inline constexpr int kAreaLeft = 400;        // highest level
inline constexpr int kAreaRight = 2850;      // lowest level
inline constexpr int kAreaTop = 500;         // greatest section x
inline constexpr int kAreaBottom = 6000;     // least section x
inline constexpr double kAreaWidth = 2450;   // kAreaRight - kAreaLeft
inline constexpr double kAreaLength = 5500;  // kAreaBottom - kAreaTop

// Plot coordinates are whole numbers cut toward zero from real products.
// A value that no page could hold (beyond +-1e9, infinite or NaN from a
// damaged input) is pinned to +-1e9 or 0, so that the conversion and the
// sums of coordinates stay defined.
inline int plot_trunc(double value) {
  constexpr double kPlotLimit = 1e9;
  if (std::isnan(value)) return 0;
  if (value > kPlotLimit) return static_cast<int>(kPlotLimit);
  if (value < -kPlotLimit) return -static_cast<int>(kPlotLimit);
  return static_cast<int>(value);  // cuts toward zero
}

// The extent of what the section plots draw (m).
struct drawing_extents_t {
  double xmax = 0;
  double xmin = 0;
  double ymax = 0;
  double ymin = 0;
};

// The vertices of every soil block, then of every embankment block, the
// point loads with the tops of their symbols (y + 0.01 * P), the line loads
// (y + 0.1 * q) and both ends of the strip loads (y + 0.1 * q), widened by
// 1 m on every side. Cut blocks do not enter. With anything to draw each
// extent is at least 2 m.
drawing_extents_t get_drawing_extents(const InputModel& model);

// Scales, offsets and origin of the drawing.
struct drawing_layout_t {
  drawing_extents_t extents;
  double sx = 0;  // plot units per m of section x
  double sy = 0;  // plot units per m of elevation
  int offx = 0;   // spare length, halved: centres the section along plot y
  int offy = 0;   // spare width: puts the lowest level on plot x 2850
  int x0 = 0;     // drawing origin: 400 + offy
  int y0 = 0;     //                 6000 - offx

  // u(x) = trunc((x - xmin) * sx), along the section from its left end.
  int u(double x) const { return plot_trunc((x - extents.xmin) * sx); }
  // w(y) = trunc((ymax - y) * sy), down from the highest level.
  int w(double y) const { return plot_trunc((extents.ymax - y) * sy); }
};

// sx = 5500 / (xmax - xmin), sy = 2450 / (ymax - ymin); with opt_plot_scale
// 0 both take the smaller one. offx = trunc((5500 - (xmax - xmin) sx) / 2),
// offy = trunc(2450 - (ymax - ymin) sy).
drawing_layout_t make_drawing_layout(const drawing_extents_t& extents, int opt_plot_scale);

}  // namespace setleng
