/*
 * Works out, in plot units, the rectangle a plot draws on, the frame it draws first, and how far a
 * clip must reach around that frame. PlotRegion recognises the frame from the first commands.
 * PointsOf gathers the command points inside the frame through Bounds, and PlotExtentOf turns them
 * into a drawable extent. PlotClip widens the region by half the frame's widest pen.
 */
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

// Gathers the bounding rectangle of the points handed to it.
class Bounds {
 public:
  void Take(double xa, double ya, double xb, double yb) {
    // The first point replaces the default 0..1 rectangle instead of merging with it, so a plot
    // far from the origin is not stretched to reach it.
    if (!any_) {
      e_ = {xa, ya, xb, yb};
      any_ = true;
      return;
    }
    e_ = {std::min(e_.x0, xa), std::min(e_.y0, ya), std::max(e_.x1, xb), std::max(e_.y1, yb)};
  }
  void Take(double x, double y) { Take(x, y, x, y); }
  bool Any() const { return any_; }
  PlotExtent Extent() const { return e_; }

 private:
  PlotExtent e_;
  bool any_ = false;
};

// The commands' points, each only when within region (every point
// without one).
Bounds PointsOf(const reportdata::PzkFile& plot, const std::optional<PlotExtent>& region) {
  Bounds b;
  auto take = [&](double x, double y) {
    // Line and box ends are tested one at a time, so a line that leaves the region adds only its
    // inside end.
    if (!region || region->Contains(x, y)) b.Take(x, y);
  };
  for (const PlotCommand& c : plot.commands) {
    switch (c.kind) {
      case PlotCommandKind::Line:
      case PlotCommandKind::Box:
        take(N(c, 0), N(c, 1));
        take(N(c, 2), N(c, 3));
        break;
      case PlotCommandKind::Text:
        take(N(c, 0), N(c, 1));
        break;
      case PlotCommandKind::Marker: {
        // A marker is kept or dropped by its centre; when kept, its whole circle counts, even
        // across the region's edge.
        if (region && !region->Contains(N(c, 2), N(c, 3))) break;
        const double r = MarkerRadius(c);
        b.Take(N(c, 2) - r, N(c, 3) - r, N(c, 2) + r, N(c, 3) + r);
        break;
      }
    }
  }
  return b;
}

}  // namespace

double MarkerRadius(const PlotCommand& marker) {
  return std::abs(N(marker, 2) - N(marker, 0));
}

// The frame is a box, or four axis-parallel lines that each lie on an edge
// of the rectangle they span.
std::optional<PlotExtent> PlotRegion(const reportdata::PzkFile& plot) {
  const auto& c = plot.commands;
  // Both corners pass through Bounds, so a box given in any corner order is normalised:
  // (100,200)-(50,20) gives 50,20 to 100,200.
  if (!c.empty() && c[0].kind == PlotCommandKind::Box) {
    Bounds b;
    b.Take(N(c[0], 0), N(c[0], 1));
    b.Take(N(c[0], 2), N(c[0], 3));
    const PlotExtent e = b.Extent();
    if (e.Width() > 0 && e.Height() > 0) return e;
    return std::nullopt;
  }
  if (c.size() < 4) return std::nullopt;
  Bounds b;
  for (int i = 0; i < 4; ++i) {
    if (c[static_cast<std::size_t>(i)].kind != PlotCommandKind::Line) return std::nullopt;
    b.Take(N(c[static_cast<std::size_t>(i)], 0), N(c[static_cast<std::size_t>(i)], 1));
    b.Take(N(c[static_cast<std::size_t>(i)], 2), N(c[static_cast<std::size_t>(i)], 3));
  }
  const PlotExtent e = b.Extent();
  if (e.Width() <= 0 || e.Height() <= 0) return std::nullopt;
  for (int i = 0; i < 4; ++i) {
    const PlotCommand& l = c[static_cast<std::size_t>(i)];
    // Each line must be vertical on the left or right edge, or horizontal on the top or bottom
    // edge, of the rectangle the four lines span.
    const bool on_side = N(l, 0) == N(l, 2) && (N(l, 0) == e.x0 || N(l, 0) == e.x1);
    const bool on_end = N(l, 1) == N(l, 3) && (N(l, 1) == e.y0 || N(l, 1) == e.y1);
    if (!on_side && !on_end) return std::nullopt;
  }
  return e;
}

PlotExtent PlotExtentOf(const reportdata::PzkFile& plot) {
  const Bounds b = PointsOf(plot, PlotRegion(plot));
  // A region's own frame corners lie inside it, because Contains includes the edges. This branch
  // therefore needs commands that give no points. A size line "45,28" then gives 0,0 to 4500,2800.
  if (!b.Any()) {
    if (plot.size_x > 0 && plot.size_y > 0) {
      return {0, 0, plot.size_x * kSizeLineUnits, plot.size_y * kSizeLineUnits};
    }
    return {};
  }
  PlotExtent e = b.Extent();
  // A single point at (3,4) becomes 3,4 to 4,5.
  e.x1 = std::max(e.x1, e.x0 + 1);
  e.y1 = std::max(e.y1, e.y0 + 1);
  return e;
}

double PenWidth(std::int64_t pen) {
  // Pen 0 draws as 3 units and pen 12 as 27.
  return static_cast<double>(std::clamp<std::int64_t>(pen, 1, 9)) * kPenWidthUnits;
}

std::optional<PlotExtent> PlotClip(const reportdata::PzkFile& plot) {
  const std::optional<PlotExtent> region = PlotRegion(plot);
  if (!region) return std::nullopt;
  // A frame is a box or four lines (PlotRegion), the widest pen of which
  // reaches farthest out.
  const std::size_t sides = plot.commands[0].kind == PlotCommandKind::Box ? 1 : 4;
  double width = 0;
  for (std::size_t i = 0; i < sides; ++i) {
    width = std::max(width, PenWidth(plot.commands[i].numbers[5]));
  }
  // Example: a region 0..1000 framed with pen 2 (6 units wide) clips from -3 to 1003.
  const double half = width / 2;
  return PlotExtent{region->x0 - half, region->y0 - half, region->x1 + half, region->y1 + half};
}

}  // namespace report_viewer
