#pragma once
// A uniform grid of square cells over a drawing's segments, so that the
// splitting looks only at segments and points that share a cell instead of
// at every pair. A segment is listed in every cell that it passes through or
// comes within a margin of; a point in the one cell that holds it.
//
// The cell width is the largest of: the segments' mean length (a segment
// then spans a few cells), the width that gives about four segments a cell,
// and a 4 n-th of the longer side (thin drawings). The grid thus has O(n)
// cells and O(n) entries for n segments.
#include <cstddef>
#include <span>
#include <vector>

#include "tools/dxf_fixup/plane.h"

namespace dxf_fixup {

class SegmentGrid {
 public:
  // segments[i] is entered as i; margin >= 0 (drawing units).
  SegmentGrid(std::span<const PlaneSegment> segments, double margin);

  std::size_t CellCount() const { return cell_start_.size() - 1; }

  // The segments listed in cell c, in ascending order.
  std::span<const int> SegmentsIn(std::size_t c) const {
    return {entries_.data() + cell_start_[c], entries_.data() + cell_start_[c + 1]};
  }

  // The cell that holds p (points outside the grid go to its border).
  std::size_t CellOf(PlanePoint p) const;

  // Calls visit(c) for every cell that segment s passes through or comes
  // within the margin of.
  template <class Visit>
  void ForEachCell(const PlaneSegment& s, Visit visit) const;

 private:
  std::size_t Column(double x) const;
  std::size_t Row(double y) const;

  PlanePoint origin_;
  double cell_ = 1.0;
  double margin_ = 0.0;
  std::size_t columns_ = 1;
  std::size_t rows_ = 1;
  std::vector<std::size_t> cell_start_;  // entries_ of cell c: [start[c], start[c + 1])
  std::vector<int> entries_;
};

template <class Visit>
void SegmentGrid::ForEachCell(const PlaneSegment& s, Visit visit) const {
  const double min_x = std::min(s.a.x, s.b.x);
  const double max_x = std::max(s.a.x, s.b.x);
  const double min_y = std::min(s.a.y, s.b.y);
  const double max_y = std::max(s.a.y, s.b.y);
  const double dx = s.b.x - s.a.x;
  const double slope = dx != 0.0 ? (s.b.y - s.a.y) / dx : 0.0;
  const std::size_t first_column = Column(min_x - margin_);
  const std::size_t last_column = Column(max_x + margin_);
  for (std::size_t c = first_column; c <= last_column; ++c) {
    // The part of the segment over this column and the margins beside it.
    double low = min_y;
    double high = max_y;
    if (dx != 0.0 && first_column != last_column) {
      const double left = std::max(min_x, origin_.x + static_cast<double>(c) * cell_ - margin_);
      const double right =
          std::min(max_x, origin_.x + static_cast<double>(c + 1) * cell_ + margin_);
      const double y_left = std::clamp(s.a.y + (left - s.a.x) * slope, min_y, max_y);
      const double y_right = std::clamp(s.a.y + (right - s.a.x) * slope, min_y, max_y);
      low = std::min(y_left, y_right);
      high = std::max(y_left, y_right);
    }
    const std::size_t last_row = Row(high + margin_);
    for (std::size_t r = Row(low - margin_); r <= last_row; ++r) visit(r * columns_ + c);
  }
}

}  // namespace dxf_fixup
