/*
 * Builds the grid in the constructor: it measures the segments' bounding box and total length,
 * picks the cell width, then lays out every cell's segment list in one flat array. Column and Row
 * clamp into the grid, so ForEachCell and CellOf never leave it.
 */
#include "tools/dxf_fixup/segment_grid.h"

#include <algorithm>
#include <cmath>

namespace dxf_fixup {

SegmentGrid::SegmentGrid(std::span<const PlaneSegment> segments, double margin)
    : margin_(margin) {
  // With no segments the box stays at 0, n counts as 1 and the width is two margins; a zero margin
  // then gives cell_ 0, which the check below sets to 1.
  double min_x = 0.0, min_y = 0.0, max_x = 0.0, max_y = 0.0, length = 0.0;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const PlaneSegment& s = segments[i];
    if (i == 0) {
      min_x = max_x = s.a.x;
      min_y = max_y = s.a.y;
    }
    min_x = std::min({min_x, s.a.x, s.b.x});
    max_x = std::max({max_x, s.a.x, s.b.x});
    min_y = std::min({min_y, s.a.y, s.b.y});
    max_y = std::max({max_y, s.a.y, s.b.y});
    length += std::sqrt(SquaredDistance(s.a, s.b));
  }
  const double n = static_cast<double>(std::max<std::size_t>(segments.size(), 1));
  const double width = max_x - min_x + 2.0 * margin;
  const double height = max_y - min_y + 2.0 * margin;
  // For 100 segments of mean length 1 in a 10 by 10 box with margin 0: 1, sqrt(100 / 400) = 0.5
  // and 10 / 400 = 0.025, so cells are 1 wide and the grid has 11 by 11 of them.
  cell_ = std::max({length / n, std::sqrt(width * height / (4.0 * n)),
                    std::max(width, height) / (4.0 * n)});
  if (!(cell_ > 0.0)) cell_ = 1.0;
  origin_ = {min_x - margin, min_y - margin};
  columns_ = static_cast<std::size_t>(width / cell_) + 1;
  rows_ = static_cast<std::size_t>(height / cell_) + 1;

  // Two passes: count the entries of every cell, then fill them in order.
  cell_start_.assign(columns_ * rows_ + 1, 0);
  for (const PlaneSegment& s : segments) ForEachCell(s, [this](std::size_t c) { ++cell_start_[c + 1]; });
  // Prefix sums turn counts into starts: counts 2, 0, 3 give starts 0, 2, 2, 5.
  for (std::size_t c = 0; c < columns_ * rows_; ++c) cell_start_[c + 1] += cell_start_[c];
  entries_.resize(cell_start_.back());
  std::vector<std::size_t> fill(cell_start_.begin(), cell_start_.end() - 1);
  for (std::size_t i = 0; i < segments.size(); ++i) {
    // Segments go in by index, so each cell's list comes out ascending.
    ForEachCell(segments[i], [&](std::size_t c) { entries_[fill[c]++] = static_cast<int>(i); });
  }
}

std::size_t SegmentGrid::Column(double x) const {
  const double c = std::floor((x - origin_.x) / cell_);
  return static_cast<std::size_t>(std::clamp(c, 0.0, static_cast<double>(columns_ - 1)));
}

std::size_t SegmentGrid::Row(double y) const {
  const double r = std::floor((y - origin_.y) / cell_);
  return static_cast<std::size_t>(std::clamp(r, 0.0, static_cast<double>(rows_ - 1)));
}

std::size_t SegmentGrid::CellOf(PlanePoint p) const { return Row(p.y) * columns_ + Column(p.x); }

}  // namespace dxf_fixup
