#pragma once
// The vertices of a drawing being split: every point handed in becomes the
// vertex within the snap tolerance of it, or a new vertex when there is none.
// Vertices thus lie more than the tolerance apart, and a point never moves
// farther than the tolerance. Points are found through a hash of square
// cells as wide as the tolerance, so a look-up sees 9 cells.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "tools/dxf_fixup/plane.h"

namespace dxf_fixup {

class PointSnapper {
 public:
  // origin: a corner below and left of every point handed in; tolerance >= 0
  // (0: only equal points are one vertex).
  PointSnapper(PlanePoint origin, double tolerance);

  // The id of the nearest vertex within the tolerance of p (the lower id on
  // equal distances), or of a new vertex at p.
  int Snap(PlanePoint p);

  // The nearest vertex within the tolerance of p, or -1.
  int Find(PlanePoint p) const;

  const std::vector<PlanePoint>& vertices() const { return vertices_; }

 private:
  std::uint64_t CellKey(std::int64_t cx, std::int64_t cy) const;
  std::int64_t Cell(double value, double origin) const;

  PlanePoint origin_;
  double tolerance_;
  double cell_;
  std::vector<PlanePoint> vertices_;
  std::vector<int> next_in_cell_;                 // per vertex, -1 ends the list
  std::unordered_map<std::uint64_t, int> first_;  // cell -> last vertex added there
};

}  // namespace dxf_fixup
