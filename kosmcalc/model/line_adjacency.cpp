/*
 * Rebuilds, for each point, the list of lines ending at it: the counts are cleared, then every
 * line of the chosen table is appended through Append.
 */
#include "kosmcalc/model/line_adjacency.h"

#include <algorithm>

namespace kosmcalc::model {

namespace {
void Append(BoundaryPointTable& points, std::int16_t point, std::int16_t line) {
  if (point < 0 || point >= kPointSlots) return;  // no such point: nothing to list
  BoundaryPoint& p = points[point];
  // A full or negative count leaves the list as it is, so later lines at that point are dropped.
  if (p.LineIdCount < 0 || p.LineIdCount >= kLineIdSlots) return;  // all 9 slots taken
  p.LineIds[p.LineIdCount] = line;
  ++p.LineIdCount;
}
}  // namespace

void RebuildLineIds(Project& project, LineSet lines) {
  const bool boundary = lines == LineSet::Boundary;
  const LineTable& table = boundary ? project.BoundaryLines : project.TerrainLines;
  const int line_count = std::clamp<int>(
      boundary ? project.Counts.LineCount : project.Counts.TerrainLineCount, 0, kLineSlots);
  const int point_count = std::clamp<int>(project.Counts.PointCount, 0, kPointSlots);

  for (int p = 0; p < point_count; ++p) project.BoundaryPoints[p].LineIdCount = 0;
  for (int i = 0; i < line_count; ++i) {
    const auto id = static_cast<std::int16_t>(i);
    Append(project.BoundaryPoints, table[i].StartPoint, id);
    // A line whose two ends are one point is listed twice at that point.
    Append(project.BoundaryPoints, table[i].EndPoint, id);
  }
}

}  // namespace kosmcalc::model
