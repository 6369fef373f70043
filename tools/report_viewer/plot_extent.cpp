#include "tools/report_viewer/plot_extent.h"

#include <algorithm>
#include <cmath>

namespace report_viewer {
namespace {

using reportdata::PlotCommand;
using reportdata::PlotCommandKind;

// The size line gives the page in hundreds of plot units.
constexpr double kSizeLineUnits = 100.0;

double N(const PlotCommand& c, int i) {
  return static_cast<double>(c.numbers[static_cast<std::size_t>(i)]);
}

}  // namespace

double MarkerRadius(const PlotCommand& marker) {
  return std::abs(N(marker, 2) - N(marker, 0));
}

PlotExtent PlotExtentOf(const reportdata::PzkFile& plot) {
  PlotExtent e;
  bool any = false;
  auto take = [&](double xa, double ya, double xb, double yb) {
    if (!any) {
      e = {xa, ya, xb, yb};
      any = true;
      return;
    }
    e = {std::min(e.x0, xa), std::min(e.y0, ya), std::max(e.x1, xb), std::max(e.y1, yb)};
  };
  for (const PlotCommand& c : plot.commands) {
    switch (c.kind) {
      case PlotCommandKind::Line:
      case PlotCommandKind::Box:
        take(std::min(N(c, 0), N(c, 2)), std::min(N(c, 1), N(c, 3)), std::max(N(c, 0), N(c, 2)),
             std::max(N(c, 1), N(c, 3)));
        break;
      case PlotCommandKind::Text:
        take(N(c, 0), N(c, 1), N(c, 0), N(c, 1));
        break;
      case PlotCommandKind::Marker: {
        const double r = MarkerRadius(c);
        take(N(c, 2) - r, N(c, 3) - r, N(c, 2) + r, N(c, 3) + r);
        break;
      }
    }
  }
  if (!any) {
    if (plot.size_x > 0 && plot.size_y > 0) {
      return {0, 0, plot.size_x * kSizeLineUnits, plot.size_y * kSizeLineUnits};
    }
    return {};
  }
  e.x1 = std::max(e.x1, e.x0 + 1);
  e.y1 = std::max(e.y1, e.y0 + 1);
  return e;
}

}  // namespace report_viewer
