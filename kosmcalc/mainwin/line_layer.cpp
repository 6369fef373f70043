#include "kosmcalc/mainwin/drawing_layers.h"
#include "kosmcalc/model/plane_geometry.h"

namespace kosmcalc::mainwin {

namespace {

using ports::LineStyle;

constexpr double kExtension = 1000;   // m beyond each end of a marked line or a guide line
constexpr double kGuideReach = 1000;  // m, world x or y where guide lines end
constexpr int kPointRadius = 40;      // twips

bool IsPointIndex(std::int16_t i) {
  return i >= 0 && i < model::kPointSlots;
}

// The two end points of a line, or false when the line names no point of
// the table.
bool LineEnds(const Drawing& d, const model::BoundaryLine& line, const model::BoundaryPoint*& s,
              const model::BoundaryPoint*& e) {
  if (!IsPointIndex(line.StartPoint) || !IsPointIndex(line.EndPoint)) return false;
  s = &d.project.BoundaryPoints[line.StartPoint];
  e = &d.project.BoundaryPoints[line.EndPoint];
  return true;
}

bool IsMarked(const Drawing& d, int line) {
  return d.picks.MarkedLines[line] == model::kMarked;
}

// Marks belong to the terrain lines while terrain lines are deleted, also
// while a zoom interrupts that mode.
bool TerrainMarksShown(const Drawing& d) {
  return d.window.cmd_mode == model::CMD_TERRAIN_DELETE ||
         d.window.old_mode == model::CMD_TERRAIN_DELETE;
}

bool IsCrossMode(std::int16_t mode) {
  return mode >= model::CMD_CROSS_TWO_LINES && mode <= model::CMD_CROSS_PERPENDICULAR;
}

// A marked line's dotted continuation to 1000 m beyond both ends. A line of
// zero length has no direction and gets none.
void DrawExtension(const Drawing& d, const model::BoundaryPoint& s, const model::BoundaryPoint& e) {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  d.canvas.SetLineStyle(ports::LineStyle::Dotted);
  if (model::ExtendSegment(s.X, s.Y, e.X, e.Y, kExtension, x1, y1) == 0 &&
      model::ExtendSegment(e.X, e.Y, s.X, s.Y, kExtension, x2, y2) == 0) {
    d.WorldLine(x1, y1, x2, y2);
  }
  d.canvas.SetLineStyle(ports::LineStyle::Solid);
}

void GuideLine(const Drawing& d, double x1, double y1, double x2, double y2) {
  d.canvas.SetPenColour(kHighlightColour);
  d.canvas.SetLineStyle(ports::LineStyle::Dotted);
  d.WorldLine(x1, y1, x2, y2);
  d.canvas.SetLineStyle(ports::LineStyle::Solid);
}

// Mode 20 with point and line picked: the perpendicular from the point to
// the line, from 1000 m beyond its foot to 1000 m beyond the point. A line of
// zero length, or a point on the line, has no perpendicular to show.
void DrawPerpendicular(const Drawing& d, const model::BoundaryPoint& p) {
  const std::int16_t line = d.picks.PickList[1];
  if (line < 0 || line >= model::kLineSlots) return;
  const model::BoundaryPoint *s = nullptr, *e = nullptr;
  if (!LineEnds(d, d.project.BoundaryLines[line], s, e)) return;
  double fx = 0, fy = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (model::PerpendicularFoot(s->X, s->Y, e->X, e->Y, p.X, p.Y, fx, fy) == -1) return;
  if (model::ExtendSegment(p.X, p.Y, fx, fy, kExtension, x1, y1) != 0) return;
  if (model::ExtendSegment(fx, fy, p.X, p.Y, kExtension, x2, y2) != 0) return;
  GuideLine(d, x1, y1, x2, y2);
}

}  // namespace

// A small circle round every boundary point (outline only under the
// transparent fill), its 1-based number at the centre.
void DrawBoundaryPoints(const Drawing& d) {
  d.canvas.SetPenColour(kBoundaryColour);
  const int used = UsedEntries(d.project.Counts.PointCount, model::kPointSlots);
  for (int i = 0; i < used; ++i) {
    const model::BoundaryPoint& p = d.project.BoundaryPoints[i];
    const ports::TwipPoint c = d.Map(p.X, p.Y);
    d.canvas.Circle(c.x, c.y, kPointRadius);
    d.canvas.Text(c.x, c.y, NumberText(i + 1));
  }
}

// Marked lines show in colour 14, in the intersection modes continued by
// their extension; in the terrain-delete mode marks belong to the terrain
// lines and every boundary line shows plain.
void DrawBoundaryLines(const Drawing& d) {
  const bool marks_shown = !TerrainMarksShown(d);
  const int used = UsedEntries(d.project.Counts.LineCount, model::kLineSlots);
  for (int i = 0; i < used; ++i) {
    const model::BoundaryPoint *s = nullptr, *e = nullptr;
    if (!LineEnds(d, d.project.BoundaryLines[i], s, e)) continue;
    d.canvas.SetPenColour(kBoundaryColour);
    if (marks_shown && IsMarked(d, i)) {
      d.canvas.SetPenColour(kHighlightColour);
      if (IsCrossMode(d.window.cmd_mode)) DrawExtension(d, *s, *e);
    }
    d.WorldLine(s->X, s->Y, e->X, e->Y);
  }
}

// Terrain lines dotted; marked ones in colour 14 while terrain lines are
// deleted. Leaves the line style solid.
void DrawTerrainLines(const Drawing& d) {
  d.canvas.SetLineStyle(ports::LineStyle::Dotted);
  const bool marks_shown = TerrainMarksShown(d);
  const int used = UsedEntries(d.project.Counts.TerrainLineCount, model::kLineSlots);
  for (int i = 0; i < used; ++i) {
    const model::BoundaryPoint *s = nullptr, *e = nullptr;
    if (!LineEnds(d, d.project.TerrainLines[i], s, e)) continue;
    d.canvas.SetPenColour(marks_shown && IsMarked(d, i) ? kHighlightColour : kTerrainColour);
    d.WorldLine(s->X, s->Y, e->X, e->Y);
  }
  d.canvas.SetLineStyle(ports::LineStyle::Solid);
}

// The construction lines of the intersection modes through the picked
// reference point P (PickList[0]): vertical in mode 18, horizontal in 19, a
// cross in 20 until the line is picked, then the perpendicular. Vertical and
// horizontal lines end at world coordinates -1000 and 1000.
void DrawGuideLines(const Drawing& d) {
  const std::int16_t mode = d.window.cmd_mode;
  if (mode < model::CMD_CROSS_VERTICAL || mode > model::CMD_CROSS_PERPENDICULAR) return;
  const std::int16_t ref = d.picks.PickList[0];
  if (!IsPointIndex(ref)) return;
  const model::BoundaryPoint& p = d.project.BoundaryPoints[ref];
  const bool line_picked = d.picks.MarkCount == 2;
  if (mode == model::CMD_CROSS_VERTICAL) {
    GuideLine(d, p.X, -kGuideReach, p.X, kGuideReach);
  } else if (mode == model::CMD_CROSS_HORIZONTAL) {
    GuideLine(d, -kGuideReach, p.Y, kGuideReach, p.Y);
  } else if (!line_picked) {
    GuideLine(d, -kGuideReach, p.Y, kGuideReach, p.Y);
    GuideLine(d, p.X, -kGuideReach, p.X, kGuideReach);
  } else {
    DrawPerpendicular(d, p);
  }
}

}  // namespace kosmcalc::mainwin
