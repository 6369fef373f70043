/*
 * Finds the boundary point nearest a position by a linear scan. The project overload clamps the
 * count and hands the leading slice of the table to the span overload.
 */
#include "kosmcalc/model/point_search.h"

#include <algorithm>
#include <cmath>

namespace kosmcalc::model {

std::int16_t FindPointNear(std::span<const BoundaryPoint> points, double x, double y, double tol) {
  std::int16_t best = -1;
  double window = tol;
  double best_sq = tol * tol;
  // Cheap box test on each axis first; the window shrinks to the best
  // distance found.
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Example with tol 1: after a hit at distance 0.6 the window is 0.6, so a later point 0.7 off
    // on either axis is skipped without squaring.
    const double ex = std::fabs(points[i].X - x);
    if (ex > window) continue;
    const double ey = std::fabs(points[i].Y - y);
    if (ey > window) continue;
    const double d_sq = ex * ex + ey * ey;
    if (d_sq > best_sq) continue;
    best = static_cast<std::int16_t>(i);
    window = std::sqrt(d_sq);
    best_sq = d_sq;
  }
  return best;
}

std::int16_t FindPointNear(const Project& project, double x, double y, double tol) {
  // A negative count gives an empty span and so -1.
  const int count = std::clamp<int>(project.Counts.PointCount, 0, kPointSlots);
  return FindPointNear(std::span(project.BoundaryPoints).first(count), x, y, tol);
}

}  // namespace kosmcalc::model
