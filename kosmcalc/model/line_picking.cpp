/*
 * Picks a line for a click in two passes over one line table. The first finds the nearest line by
 * point-to-segment distance. When that distance was measured to an end point, the second chooses
 * among the lines meeting at that point by direction.
 */
#include "kosmcalc/model/line_picking.h"

#include <algorithm>
#include <cmath>

#include "kosmcalc/model/plane_geometry.h"

namespace kosmcalc::model {

namespace {

// Starting bound for both searches; a line is picked only when its measure falls below it, so
// PickedIndex can stay -1 even with lines present.
constexpr double kFarAway = 99999.999;  // m, farther than any line of a section
constexpr double kDegreesPerRadian = 180 / kPi;

double Distance(double dx, double dy) {
  return std::sqrt(dx * dx + dy * dy);
}

bool IsPointIndex(std::int16_t p) {
  return p >= 0 && p < kPointSlots;
}

bool HasValidEnds(const BoundaryLine& line) {
  return IsPointIndex(line.StartPoint) && IsPointIndex(line.EndPoint);
}

}  // namespace

std::int16_t PickNearestLineOf(LineSet set, const Project& project, const ViewState& view,
                               PickState& picks, float px, float py) {
  const LineTable& lines = set == LineSet::Terrain ? project.TerrainLines : project.BoundaryLines;
  const int count = std::clamp<int>(
      set == LineSet::Terrain ? project.Counts.TerrainLineCount : project.Counts.LineCount, 0,
      kLineSlots);
  const auto& points = project.BoundaryPoints;

  picks.PickedIndex = -1;
  if (count <= 0) return picks.PickedIndex;
  // The click arrives in twips and is compared in world coordinates (m).
  const WorldPoint c = ToWorld(view, px, py);

  // Nearest line by distance: to the perpendicular foot when it falls on the
  // segment, else to the nearer end (equal distances take the end point).
  double best = kFarAway;
  std::int16_t near_end = -1;
  for (int i = 0; i < count; ++i) {
    const BoundaryLine& line = lines[i];
    if (!HasValidEnds(line)) continue;
    const BoundaryPoint& a = points[line.StartPoint];
    const BoundaryPoint& b = points[line.EndPoint];
    double fx = 0;
    double fy = 0;
    double d;
    std::int16_t e;
    // A result of 0 means the foot lies on the segment; e = -1 then marks a distance that no end
    // point decided.
    if (PerpendicularFoot(a.X, a.Y, b.X, b.Y, c.x, c.y, fx, fy) == 0) {
      d = Distance(c.x - fx, c.y - fy);
      e = -1;
    } else {
      const double d1 = Distance(c.x - a.X, c.y - a.Y);
      const double d2 = Distance(c.x - b.X, c.y - b.Y);
      if (d1 < d2) {
        d = d1;
        e = line.StartPoint;
      } else {
        d = d2;
        e = line.EndPoint;
      }
    }
    if (d < best) {
      best = d;
      picks.PickedIndex = static_cast<std::int16_t>(i);
      // near_end follows the current best only, so it belongs to the line this pass finally picks.
      near_end = e;
    }
  }
  if (near_end == -1) return picks.PickedIndex;

  // The nearest measure was an end point P that several lines may share:
  // take the line whose direction from P is closest to the click's.
  const BoundaryPoint& p = points[near_end];
  double best_angle = kFarAway;
  for (int i = 0; i < count; ++i) {
    const BoundaryLine& line = lines[i];
    if (!HasValidEnds(line)) continue;
    if (line.StartPoint != near_end && line.EndPoint != near_end) continue;
    const BoundaryPoint& q = points[line.StartPoint == near_end ? line.EndPoint : line.StartPoint];
    double a = AngleBetween(p.X, p.Y, q.X, q.Y, c.x, c.y) * kDegreesPerRadian;
    // Folds the angle into 0..180 so that both turning directions count alike, for instance 270
    // becomes 90.
    if (a > 180) a = 360 - a;
    // Only lines through near_end are compared, and the strict < keeps the lower index on equal
    // angles.
    if (a < best_angle) {
      best_angle = a;
      picks.PickedIndex = static_cast<std::int16_t>(i);
    }
  }
  return picks.PickedIndex;
}

std::int16_t PickNearestLine(const Project& project, const ViewState& view, PickState& picks,
                             float px, float py) {
  return PickNearestLineOf(LineSet::Boundary, project, view, picks, px, py);
}

std::int16_t PickNearestTerrainLine(const Project& project, const ViewState& view, PickState& picks,
                                    float px, float py) {
  return PickNearestLineOf(LineSet::Terrain, project, view, picks, px, py);
}

}  // namespace kosmcalc::model
