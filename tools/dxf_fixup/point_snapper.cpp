/*
 * Snaps points to vertices kept in a hash of square cells: Snap asks Find for the nearest vertex
 * within the tolerance and otherwise appends a new one, linking it into its cell's list through
 * first_ and next_in_cell_. Vertices are only added, so their ids stay fixed.
 */
#include "tools/dxf_fixup/point_snapper.h"

#include <cmath>

namespace dxf_fixup {

PointSnapper::PointSnapper(PlanePoint origin, double tolerance)
    : origin_(origin), tolerance_(tolerance), cell_(tolerance > 0.0 ? tolerance : 1.0) {}

std::int64_t PointSnapper::Cell(double value, double origin) const {
  return static_cast<std::int64_t>(std::floor((value - origin) / cell_));
}

std::uint64_t PointSnapper::CellKey(std::int64_t cx, std::int64_t cy) const {
  // Cells run from -1 (the ring around the origin corner) to a few times
  // 2^20 at most: the tolerance is a fixed share of the drawing's extent.
  return (static_cast<std::uint64_t>(cx + 1) << 32) ^ static_cast<std::uint64_t>(cy + 1);
}

int PointSnapper::Find(PlanePoint p) const {
  const std::int64_t cx = Cell(p.x, origin_.x);
  const std::int64_t cy = Cell(p.y, origin_.y);
  const double limit = tolerance_ * tolerance_;
  int best = -1;
  double best_distance = 0.0;
  // Cells are as wide as the tolerance, so every vertex within it of p lies in the 3 by 3 block
  // around p's cell.
  for (std::int64_t x = cx - 1; x <= cx + 1; ++x) {
    for (std::int64_t y = cy - 1; y <= cy + 1; ++y) {
      const auto cell = first_.find(CellKey(x, y));
      if (cell == first_.end()) continue;
      for (int v = cell->second; v >= 0; v = next_in_cell_[v]) {
        const double d = SquaredDistance(p, vertices_[v]);
        if (d > limit) continue;
        if (best < 0 || d < best_distance || (d == best_distance && v < best)) {
          best = v;
          best_distance = d;
        }
      }
    }
  }
  return best;
}

int PointSnapper::Snap(PlanePoint p) {
  const int found = Find(p);
  if (found >= 0) return found;
  const int id = static_cast<int>(vertices_.size());
  vertices_.push_back(p);
  const std::uint64_t key = CellKey(Cell(p.x, origin_.x), Cell(p.y, origin_.y));
  const auto [cell, added] = first_.try_emplace(key, id);
  // The new vertex becomes the head of its cell's list and points at the former head.
  next_in_cell_.push_back(added ? -1 : cell->second);
  cell->second = id;
  return id;
}

}  // namespace dxf_fixup
