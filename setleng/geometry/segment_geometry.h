#pragma once
// The engine's own plane-geometry kit. Points in m; angles in radians
// measured from the +Y axis towards +X.

namespace setleng {

struct Point {
  double x = 0;
  double y = 0;
};

// Marker returned by vector_angle for a vector shorter than 0.001 m in both
// coordinates.
inline constexpr double kNoDirection = -100.0;

// Direction of (dx, dy) in (-pi, pi]: 0 up, pi/2 towards +X, pi down,
// -pi/2 towards -X; kNoDirection when |dx| <= 0.001 and |dy| <= 0.001.
double vector_angle(double dy, double dx);

// Angle at p from the direction of b to the direction of a, in [0, 2pi)
// (far outside when p lies within 0.001 of a or b).
double angle_between(Point p, Point a, Point b);

// (b - a) x (d - c).
double cross2(Point a, Point b, Point c, Point d);

// Intersection of the lines ab and cd. Returns -1 for parallel lines (x, y
// stay 0); otherwise 0 when the point lies on both segments, plus 1 when it
// lies outside ab, plus 2 when outside cd.
int intersect_segments(Point a, Point b, Point c, Point d, double& x, double& y);

// True when intersect_segments (a, b, c, d) with a vertical cd at x (c.x ==
// d.x == x) is certain not to give 0, because the crossing lies beyond a or
// beyond b: decided from the differences x - a.x and b.x - a.x that it
// computes, without its products and divisions. False decides nothing.
bool misses_vertical(Point a, Point b, double x);

// intersect_segments (a, b, {x, top}, {x, bottom}) == 0, worked out with the
// terms that the zero width of the vertical segment removes left out: the
// remaining products and quotients are those the general routine forms, so
// every answer is the same. Where a left-out term could be other than zero
// (x, b.y - a.y or top - a.y not finite) the general routine answers.
bool crosses_vertical(Point a, Point b, double x, double top, double bottom);

}  // namespace setleng
