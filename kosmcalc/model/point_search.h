#pragma once
// Finding the boundary point meant by a position.
#include <cstdint>
#include <span>

#include "kosmcalc/model/project.h"

namespace kosmcalc::model {

// Index of the point nearest (x, y) within tol (m), or -1. A point at
// exactly the best distance so far replaces it, so the highest index wins a
// tie; tol = 0 finds the highest-numbered point with exactly these
// coordinates.
std::int16_t FindPointNear(std::span<const BoundaryPoint> points, double x, double y, double tol);

// The same over the project's points 0 .. Counts.PointCount - 1 (a count
// outside the table is taken as far as the table goes).
std::int16_t FindPointNear(const Project& project, double x, double y, double tol);

}  // namespace kosmcalc::model
