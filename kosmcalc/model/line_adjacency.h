#pragma once
// The point-to-line adjacency (BoundaryPoint.LineIds) that block recognition
// walks. No line procedure keeps it up to date: the block palette rebuilds it
// from the boundary lines when it opens, the terrain palette from the terrain
// lines whenever one of its options is chosen.
#include "kosmcalc/model/project.h"

namespace kosmcalc::model {

enum class LineSet { Boundary, Terrain };

// LineIdCount := 0 for points 0 .. PointCount - 1 (their slots keep old
// values), then for lines i = 0 .. count - 1 of the chosen table in order, i
// is appended to the LineIds of its StartPoint and then of its EndPoint. A
// point holds at most 9 lines; further lines at a full point are not listed.
void RebuildLineIds(Project& project, LineSet lines);

}  // namespace kosmcalc::model
