#pragma once
// Points and segments in the drawing's x-y plane, where the converter splits
// and merges the segments of a drawing, and the few measures it needs.
#include <algorithm>

namespace dxf_fixup {

struct PlanePoint {
  double x = 0.0;
  double y = 0.0;
};

struct PlaneSegment {
  PlanePoint a;
  PlanePoint b;
};

// Twice the signed area of the triangle p, q, r: positive when r lies to the
// left of the direction p -> q.
inline double Orientation(PlanePoint p, PlanePoint q, PlanePoint r) {
  return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
}

inline double SquaredDistance(PlanePoint p, PlanePoint q) {
  const double dx = p.x - q.x;
  const double dy = p.y - q.y;
  return dx * dx + dy * dy;
}

// Where the foot of p lies along a -> b: 0 at a, 1 at b (a != b).
inline double ParameterAlong(PlanePoint a, PlanePoint b, PlanePoint p) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  return ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
}

// Squared distance from p to the segment a-b (a != b).
inline double SquaredDistanceToSegment(PlanePoint a, PlanePoint b, PlanePoint p) {
  const double t = std::clamp(ParameterAlong(a, b, p), 0.0, 1.0);
  return SquaredDistance(p, {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
}

}  // namespace dxf_fixup
