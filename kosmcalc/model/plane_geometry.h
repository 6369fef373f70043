#pragma once
// Plane geometry of the section editor. Points are (x, y) in m, y up, passed
// as two doubles; angles in radians. Stateless; nothing here draws.
//
// The procedures use pi = 3.14159265358979 (15 digits, not M_PI) and fixed
// absolute tolerances: 1e-10 for degenerate and parallel tests, 0.001 m for
// Bearing's dead zone and 0.001 rad for the winding sum of PolygonContains.
#include <cstdint>
#include <span>

namespace kosmcalc::model {

inline constexpr double kPi = 3.14159265358979;
inline constexpr double kTwoPi = kPi * 2;  // 6.28318530717958
// Bearing of a vector too short to have a direction.
inline constexpr double kNoBearing = -100;

// (B - A) . (D - C).
double DotProduct(double ax, double ay, double bx, double by, double cx, double cy, double dx,
                  double dy);

// (B - A) x (D - C) = (bx - ax)(dy - cy) - (by - ay)(dx - cx).
double CrossProduct(double ax, double ay, double bx, double by, double cx, double cy, double dx,
                    double dy);

// Crossing of the lines AB and CD. -1 when they are parallel (x, y
// untouched); otherwise the crossing goes to x, y and the code is 0, plus 1
// when it lies outside segment AB, plus 2 when outside CD (end points count
// as inside). The point is taken from the segment whose parameter is the
// smaller in magnitude, which keeps it on that segment's line exactly.
std::int16_t IntersectSegments(double ax, double ay, double bx, double by, double cx, double cy,
                               double dx, double dy, double& x, double& y);

// Foot of the perpendicular from C on the line AB into x, y: 0 when it lies
// on the segment (ends included), 1 outside, -1 when A = B (x, y untouched).
std::int16_t PerpendicularFoot(double ax, double ay, double bx, double by, double cx, double cy,
                               double& x, double& y);

// The point on line AB at distance r beyond B (r < 0 stops short of B) into
// x, y: 0, or -1 when A = B (x, y untouched).
std::int16_t ExtendSegment(double ax, double ay, double bx, double by, double r, double& x,
                           double& y);

// Direction of the vector (dx, dy), vertical component first, measured from
// +y towards +x (clockwise on the drawing): in (-pi, pi], up 0, +x pi/2, -x
// -pi/2, down pi. kNoBearing when |dx| and |dy| are both at most 0.001 m.
double Bearing(double dy, double dx);

// Clockwise angle at P from the direction P->B to the direction P->A, in
// [0, 2 pi). When A or B lies within 0.001 m of P its bearing is kNoBearing
// and the result falls outside that range; callers get it as it comes.
double AngleBetween(double px, double py, double ax, double ay, double bx, double by);

// Winding-angle test of (x, y) against the polygon of vertices 0 .. n - 1,
// where vx[n], vy[n] repeat vertex 0: 1 inside (either orientation), -1
// outside, -2 undecided. A point on an edge or a vertex gets whatever the sum
// gives. vx and vy must hold n + 1 entries.
std::int16_t PolygonContains(double x, double y, std::span<const double> vx,
                             std::span<const double> vy, int n);

}  // namespace kosmcalc::model
