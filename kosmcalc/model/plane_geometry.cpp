/*
 * Plane-geometry helpers for the section editor. The two vector products feed IntersectSegments
 * and PerpendicularFoot, which solve for a line parameter t and place the point at (1 - t) A + t
 * B. Bearing feeds PositiveBearing, which AngleBetween and the winding test PolygonContains use to
 * compare directions. No state is kept between calls.
 */
#include "kosmcalc/model/plane_geometry.h"

#include <cmath>

namespace kosmcalc::model {

namespace {
constexpr double kHalfPi = kPi / 2;
constexpr double kTiny = 1e-10;              // m2 for products and squared lengths, m for lengths
constexpr double kDeadZone = 0.001;          // m
constexpr double kWindingTolerance = 0.001;  // rad

// Bearing shifted into [0, 2 pi); kNoBearing becomes about -93.7.
double PositiveBearing(double dy, double dx) {
  double b = Bearing(dy, dx);
  return b < 0 ? b + kTwoPi : b;
}
}  // namespace

double DotProduct(double ax, double ay, double bx, double by, double cx, double cy, double dx,
                  double dy) {
  return (bx - ax) * (dx - cx) + (by - ay) * (dy - cy);
}

double CrossProduct(double ax, double ay, double bx, double by, double cx, double cy, double dx,
                    double dy) {
  return (bx - ax) * (dy - cy) - (by - ay) * (dx - cx);
}

std::int16_t IntersectSegments(double ax, double ay, double bx, double by, double cx, double cy,
                               double dx, double dy, double& x, double& y) {
  const double f = CrossProduct(ax, ay, bx, by, cx, cy, dx, dy);
  const double g = CrossProduct(cx, cy, dx, dy, ax, ay, bx, by);
  const double h = CrossProduct(ax, ay, cx, cy, cx, cy, dx, dy);
  const double l = CrossProduct(cx, cy, ax, ay, ax, ay, bx, by);
  // Only f is tested, because g is -f: the two products have their operands swapped.
  if (std::fabs(f) < kTiny) return -1;
  // Example with A(0,0), B(2,0), C(1,-1), D(1,1): f = 4 and h = 2, so t = 0.5; g = -4 and l = -2,
  // so u = 0.5; the crossing is (1,0) and the code is 0.
  const double t = h / f;  // along AB from A
  const double u = l / g;  // along CD from C
  // A tie in magnitude takes the point from AB.
  if (std::fabs(u) >= std::fabs(t)) {
    x = (1 - t) * ax + t * bx;
    y = (1 - t) * ay + t * by;
  } else {
    x = (1 - u) * cx + u * dx;
    y = (1 - u) * cy + u * dy;
  }
  std::int16_t code = 0;
  if (t < 0 || t > 1) code += 1;
  if (u < 0 || u > 1) code += 2;
  return code;
}

std::int16_t PerpendicularFoot(double ax, double ay, double bx, double by, double cx, double cy,
                               double& x, double& y) {
  // t is the projection of C - A on B - A over the squared length. Example with A(0,0), B(4,0),
  // C(1,3): s = 4, q = 16, t = 0.25, foot (1,0), code 0.
  const double s = DotProduct(ax, ay, bx, by, ax, ay, cx, cy);
  const double q = (ax - bx) * (ax - bx) + (ay - by) * (ay - by);
  if (std::fabs(q) < kTiny) return -1;
  const double t = s / q;
  x = (1 - t) * ax + t * bx;
  y = (1 - t) * ay + t * by;
  return (t > 1 || t < 0) ? 1 : 0;
}

std::int16_t ExtendSegment(double ax, double ay, double bx, double by, double r, double& x,
                           double& y) {
  const double length = std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by));
  if (std::fabs(length) < kTiny) return -1;
  // Example with A(0,0), B(3,4), r = 5: length 5, t = 2, result (6,8).
  const double t = (length + r) / length;
  x = (1 - t) * ax + t * bx;
  y = (1 - t) * ay + t * by;
  return 0;
}

double Bearing(double dy, double dx) {
  if (std::fabs(dy) <= kDeadZone && std::fabs(dx) <= kDeadZone) return kNoBearing;
  double v;
  // Dividing by the larger component keeps the atan argument within [-1, 1]. A negative component
  // then flips v by pi. Example dx = -1, dy = 0.5: v = pi/2 - atan(-0.5) = 2.034, minus pi =
  // -1.107, that is up and to the left.
  if (std::fabs(dx) > std::fabs(dy)) {
    v = kHalfPi - std::atan(dy / dx);
    if (dx < 0) v = v > 0 ? v - kPi : v + kPi;
  } else {
    v = std::atan(dx / dy);
    if (dy < 0) v = v > 0 ? v - kPi : v + kPi;
  }
  return v;
}

double AngleBetween(double px, double py, double ax, double ay, double bx, double by) {
  const double a = PositiveBearing(ay - py, ax - px);
  const double b = PositiveBearing(by - py, bx - px);
  double r = a - b;
  if (r < 0) r += kTwoPi;
  return r;
}

std::int16_t PolygonContains(double x, double y, std::span<const double> vx,
                             std::span<const double> vy, int n) {
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    const double a = PositiveBearing(vy[i] - y, vx[i] - x);
    const double b = PositiveBearing(vy[i + 1] - y, vx[i + 1] - x);
    // Each step is folded into [-pi, pi], so the sum is about ±2 pi for a point enclosed once and
    // about 0 outside.
    double c = a - b;
    if (c < -kPi) c += kTwoPi;
    if (c > kPi) c -= kTwoPi;
    sum += c;
  }
  if (std::fabs(std::fabs(sum) - kTwoPi) < kWindingTolerance) return 1;
  if (std::fabs(sum) < kWindingTolerance) return -1;
  return -2;
}

}  // namespace kosmcalc::model
