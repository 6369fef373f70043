#include "setleng/geometry/segment_geometry.h"

#include <cmath>
#include <numbers>

namespace setleng {

double vector_angle(double dy, double dx) {
  constexpr double pi = std::numbers::pi;
  if (std::fabs(dy) <= 0.001 && std::fabs(dx) <= 0.001) return kNoDirection;
  double t;
  if (std::fabs(dx) <= std::fabs(dy)) {
    t = std::atan(dx / dy);
    if (dy < 0) t = t <= 0 ? t + pi : t - pi;
  } else {
    t = pi / 2 - std::atan(dy / dx);
    if (dx < 0) t = t <= 0 ? t + pi : t - pi;
  }
  return t;
}

double angle_between(Point p, Point a, Point b) {
  constexpr double two_pi = 2 * std::numbers::pi;
  double a1 = vector_angle(a.y - p.y, a.x - p.x);
  double a2 = vector_angle(b.y - p.y, b.x - p.x);
  if (a1 < 0) a1 += two_pi;
  if (a2 < 0) a2 += two_pi;
  double d = a1 - a2;
  if (d < 0) d += two_pi;
  return d;
}

double cross2(Point a, Point b, Point c, Point d) {
  return (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x);
}

int intersect_segments(Point a, Point b, Point c, Point d, double& x, double& y) {
  x = 0;
  y = 0;
  const double det = cross2(a, b, c, d);
  if (std::fabs(det) < 1e-10) return -1;
  const double t = cross2(a, c, c, d) / det;
  const double u = cross2(c, a, a, b) / cross2(c, d, a, b);
  if (std::fabs(u) < std::fabs(t)) {
    x = c.x + u * (d.x - c.x);
    y = c.y + u * (d.y - c.y);
  } else {
    x = a.x + t * (b.x - a.x);
    y = a.y + t * (b.y - a.y);
  }
  int code = 0;
  if (t < 0 || t > 1) code += 1;
  if (u < 0 || u > 1) code += 2;
  return code;
}

bool misses_vertical(Point a, Point b, double x) {
  // With c.x == d.x the function's parameter along ab comes to
  // t = ((x - a.x) h) / ((b.x - a.x) h), h = d.y - c.y, each product and the
  // quotient rounded once (the terms with d.x - c.x = 0 drop out exactly).
  // Differences of opposite signs give t < 0; a numerator larger by more than
  // one part in 1e12 gives t > 1 after those three roundings. Tiny
  // differences, where a product might underflow, decide nothing.
  const double along = x - a.x;
  const double span = b.x - a.x;
  constexpr double kTiny = 1e-280;
  if (!(std::isfinite(along) && std::isfinite(span) && std::isfinite(a.y) && std::isfinite(b.y)))
    return false;
  if (!(std::fabs(along) > kTiny && std::fabs(span) > kTiny)) return false;
  if ((along < 0) != (span < 0)) return true;
  return std::fabs(along) > std::fabs(span) * (1 + 1e-12);
}

bool crosses_vertical(Point a, Point b, double x, double top, double bottom) {
  const Point c{x, top};
  const Point d{x, bottom};
  if (!(std::isfinite(x) && std::isfinite(b.y - a.y) && std::isfinite(top - a.y))) {
    double ix = 0;
    double iy = 0;
    return intersect_segments(a, b, c, d, ix, iy) == 0;
  }
  // With d.x - c.x = +0 and the other factor finite, each product with it is
  // a signed zero. det = (b.x - a.x) h - 0 is the product alone (when that is
  // zero, so is det, and the segments count as parallel). The numerator of t
  // differs at most in the sign of a zero, which no comparison sees. The
  // denominator of u is 0 - h (b.x - a.x) = -det exactly.
  const double h = d.y - c.y;
  const double det = (b.x - a.x) * h;
  if (std::fabs(det) < 1e-10) return false;
  const double t = (c.x - a.x) * h / det;
  if (t < 0 || t > 1) return false;
  const double u = cross2(c, a, a, b) / -det;
  return !(u < 0 || u > 1);
}

}  // namespace setleng
