#pragma once
// Points and segments in the drawing's x-y plane, where the converter splits
// and merges the segments of a drawing, and the few measures it needs.
#include <algorithm>
#include <cmath>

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

// The sign of Orientation(p, q, r), or 0 where the rounding of its two
// products could have decided it (r then lies on the line, as far as the
// arithmetic can tell).
inline int Side(PlanePoint p, PlanePoint q, PlanePoint r) {
  const double left = (q.x - p.x) * (r.y - p.y);
  const double right = (q.y - p.y) * (r.x - p.x);
  const double o = left - right;
  if (std::abs(o) <= 4e-16 * (std::abs(left) + std::abs(right))) return 0;
  return o > 0.0 ? 1 : -1;
}

// s and r cross in their interiors on any rounding of the side tests.
inline bool CrossProperly(const PlaneSegment& s, const PlaneSegment& r) {
  return Side(s.a, s.b, r.a) * Side(s.a, s.b, r.b) < 0 &&
         Side(r.a, r.b, s.a) * Side(r.a, r.b, s.b) < 0;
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
