#pragma once
// The part of the plane a plot file draws on, in plot units. Standard
// library only.
#include <cstdint>
#include <optional>

#include "reportdata/pzk_file.h"

namespace report_viewer {

struct PlotExtent {
  double x0 = 0, y0 = 0, x1 = 1, y1 = 1;
  double Width() const { return x1 - x0; }
  double Height() const { return y1 - y0; }
  bool Contains(double x, double y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
  bool operator==(const PlotExtent&) const = default;
};

// The part of the plane the plot's writer drew it on: its frame, the
// closed rectangle its first commands draw (four lines or a box). Every
// writer draws its frame first and all else within it, on a page (the size
// line, "45,28": 4500 by 2800 plot units) that may be much wider than the
// frame. Nothing when the plot draws no frame first.
std::optional<PlotExtent> PlotRegion(const reportdata::PzkFile& plot);

// The smallest rectangle that holds every point of the commands (line and
// box corners, text anchors, marker circles) within the plot's region: the
// frame and what the writer placed in it. A point outside (an observation
// with a mistyped year, a fitted line running past the axis) is left out,
// wherever it lies, so that it cannot shrink the drawing in its box; the
// painter clips it. Without a region every point counts. A plot without
// commands gives the page of its size line, or a unit square. Never
// narrower or lower than one unit, so that a single point or a straight
// line can be scaled.
PlotExtent PlotExtentOf(const reportdata::PzkFile& plot);

// Plot units of the pen width per pen number (pen 2 is twice pen 1).
inline constexpr double kPenWidthUnits = 3.0;
// The width of pen (numbers below 1 draw as 1, above 9 as 9), in plot units.
double PenWidth(std::int64_t pen);

// Where drawing stops: the region, widened by half the width of the pen
// that draws the frame, so that the frame shows whole and nothing passes
// beyond it (a fitted curve running to its pole, a reading with a
// mistyped date); the writers place their texts within the frame too.
// Nothing (no clip) without a region.
std::optional<PlotExtent> PlotClip(const reportdata::PzkFile& plot);

// Markers repeat the corner below the centre; the centre minus it is the
// radius.
double MarkerRadius(const reportdata::PlotCommand& marker);

}  // namespace report_viewer
