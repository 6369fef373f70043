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

}  // namespace setleng
