#pragma once
// The part of the plane a plot file draws on, in plot units. Standard
// library only.
#include "reportdata/pzk_file.h"

namespace report_viewer {

struct PlotExtent {
  double x0 = 0, y0 = 0, x1 = 1, y1 = 1;
  double Width() const { return x1 - x0; }
  double Height() const { return y1 - y0; }
  bool operator==(const PlotExtent&) const = default;
};

// The smallest rectangle that holds every command's points (text anchors,
// marker circles); a plot without commands gives the page of its size line
// (hundreds of plot units), or a unit square. Never narrower or lower than
// one unit, so that a single point or a straight line can be scaled.
PlotExtent PlotExtentOf(const reportdata::PzkFile& plot);

// Markers repeat the corner below the centre; the centre minus it is the
// radius.
double MarkerRadius(const reportdata::PlotCommand& marker);

}  // namespace report_viewer
