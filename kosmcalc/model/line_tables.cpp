/*
 * Keeps the boundary and terrain line tables in step with point edits and user commands. Every
 * operation goes through a LineTableRef, which binds a table to its count in project.Counts so
 * that Compact can shrink that count in place. Deleting marks lines with -1 ends and then
 * compacts, while inserting points shifts the ends. StoreNewLine appends one line and draws it.
 */
#include "kosmcalc/model/line_tables.h"

#include <algorithm>
#include <utility>

namespace kosmcalc::model {

namespace {

struct LineTableRef {
  LineTable& lines;
  std::int16_t& count;
};

LineTableRef TableOf(Project& project, LineSet set) {
  if (set == LineSet::Terrain) return {project.TerrainLines, project.Counts.TerrainLineCount};
  return {project.BoundaryLines, project.Counts.LineCount};
}

int InUse(std::int16_t count) {
  return std::clamp<int>(count, 0, kLineSlots);
}

// Moves the lines whose StartPoint is not -1 down to the front in their
// order; entries beyond the new count keep what they held.
void Compact(LineTableRef table) {
  const int count = InUse(table.count);
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    if (table.lines[i].StartPoint == -1) continue;
    table.lines[kept++] = table.lines[i];
  }
  table.count = static_cast<std::int16_t>(kept);
}

// Inserted, e.g. first 5 and n 2: ends 5 and above rise by 2, and end 4 stays. Deleted, same
// numbers: any line touching point 5 or 6 is removed, an end 9 becomes 7, and Compact closes the
// gaps. Any other mode changes nothing.
void Renumber(LineTableRef table, int first, int n, std::int16_t mode) {
  const int count = InUse(table.count);
  if (mode == kPointsInserted) {
    for (int i = 0; i < count; ++i) {
      BoundaryLine& line = table.lines[i];
      if (line.StartPoint >= first) {
        line.StartPoint = static_cast<std::int16_t>(line.StartPoint + n);
      }
      if (line.EndPoint >= first) line.EndPoint = static_cast<std::int16_t>(line.EndPoint + n);
    }
  } else if (mode == kPointsDeleted) {
    const auto deleted = [&](std::int16_t end) { return end >= first && end <= first + n - 1; };
    for (int i = 0; i < count; ++i) {
      BoundaryLine& line = table.lines[i];
      if (deleted(line.StartPoint) || deleted(line.EndPoint)) {
        line.StartPoint = -1;
        line.EndPoint = -1;
      }
      // A removed line's -1 ends stay -1.
      if (line.StartPoint != -1 && line.StartPoint >= first + n) {
        line.StartPoint = static_cast<std::int16_t>(line.StartPoint - n);
      }
      if (line.EndPoint != -1 && line.EndPoint >= first + n) {
        line.EndPoint = static_cast<std::int16_t>(line.EndPoint - n);
      }
    }
    Compact(table);
  }
}

void DeleteMarked(LineTableRef table, const PickState& picks) {
  const int count = InUse(table.count);
  for (int i = 0; i < count; ++i) {
    // The same MarkedLines flags serve whichever table is passed.
    if (picks.MarkedLines[i] > 0) table.lines[i] = BoundaryLine{-1, -1};
  }
  Compact(table);
}

bool IsPointIndex(std::int16_t p) {
  return p >= 0 && p < kPointSlots;
}

}  // namespace

void StoreNewLine(Project& project, std::int16_t p1, std::int16_t p2, std::int16_t cmd_mode,
                  const ViewState& view, ports::Canvas& canvas) {
  LineSet set;
  int colour;
  if (cmd_mode == CMD_LINE_ADD) {
    set = LineSet::Boundary;
    colour = kBoundaryLineColour;
  } else if (cmd_mode == CMD_TERRAIN_ADD) {
    set = LineSet::Terrain;
    colour = kTerrainLineColour;
  } else {
    return;
  }
  // Outside the two add commands, or with an end outside the point table, nothing is stored or
  // drawn.
  if (!IsPointIndex(p1) || !IsPointIndex(p2)) return;
  LineTableRef table = TableOf(project, set);
  const int count = InUse(table.count);
  if (count >= kLineSlots) return;  // all 501 slots taken

  // A line is the same in either direction.
  const auto lo = std::min(p1, p2);
  const auto hi = std::max(p1, p2);
  // Lines are compared by their lesser and greater end, so (3,7) blocks a later (7,3).
  for (int i = 0; i < count; ++i) {
    const BoundaryLine& line = table.lines[i];
    if (std::min(line.StartPoint, line.EndPoint) == lo &&
        std::max(line.StartPoint, line.EndPoint) == hi) {
      return;
    }
  }

  // The new line takes slot count, right after the lines in use.
  table.lines[count] = BoundaryLine{p1, p2};
  canvas.SetMixMode(ports::MixMode::Copy);
  canvas.SetPenColour(colour);
  const BoundaryPoint& a = project.BoundaryPoints[p1];
  const BoundaryPoint& b = project.BoundaryPoints[p2];
  const ports::TwipPoint ta = ToWholeTwips(view, a.X, a.Y);
  const ports::TwipPoint tb = ToWholeTwips(view, b.X, b.Y);
  canvas.Line(ta.x, ta.y, tb.x, tb.y);
  table.count = static_cast<std::int16_t>(count + 1);
}

void RenumberLinePoints(Project& project, std::int16_t first, std::int16_t n, std::int16_t mode) {
  Renumber(TableOf(project, LineSet::Boundary), first, n, mode);
  // Both tables refer to BoundaryPoints by index, so both are renumbered.
  Renumber(TableOf(project, LineSet::Terrain), first, n, mode);
}

void DeleteMarkedLines(Project& project, const PickState& picks) {
  DeleteMarked(TableOf(project, LineSet::Boundary), picks);
}

void DeleteMarkedTerrainLines(Project& project, const PickState& picks) {
  DeleteMarked(TableOf(project, LineSet::Terrain), picks);
}

}  // namespace kosmcalc::model
