#include "kosmcalc/mainwin/mouse/add_lktn2.h"

#include <array>

#include "kosmcalc/mainwin/mouse/add_ktn.h"
#include "kosmcalc/mainwin/mouse/intersection_picks.h"
#include "kosmcalc/model/line_picking.h"
#include "kosmcalc/model/plane_geometry.h"
#include "kosmcalc/model/point_search.h"
#include "kosmcalc/model/round_off.h"

namespace kosmcalc::mainwin::mouse {

using namespace model;

namespace {

// One construction: the intersection code (-1 none) and the point in x, y.
using Construction = std::int16_t (*)(const BoundaryPoint& p, const BoundaryPoint& s,
                                      const BoundaryPoint& e, double& x, double& y);

// The vertical line through P meets the line S-E.
std::int16_t VerticalThrough(const BoundaryPoint& p, const BoundaryPoint& s, const BoundaryPoint& e,
                             double& x, double& y) {
  return IntersectSegments(p.X, -kGuideReach, p.X, kGuideReach, s.X, s.Y, e.X, e.Y, x, y);
}

// The horizontal line through P meets the line S-E.
std::int16_t HorizontalThrough(const BoundaryPoint& p, const BoundaryPoint& s,
                               const BoundaryPoint& e, double& x, double& y) {
  return IntersectSegments(-kGuideReach, p.Y, kGuideReach, p.Y, s.X, s.Y, e.X, e.Y, x, y);
}

// The foot of the perpendicular from P on the line S-E, also beyond S or E.
std::int16_t PerpendicularFrom(const BoundaryPoint& p, const BoundaryPoint& s,
                               const BoundaryPoint& e, double& x, double& y) {
  return PerpendicularFoot(s.X, s.Y, e.X, e.Y, p.X, p.Y, x, y);
}

struct ConstructionRow {
  Construction construct;
  bool paint_first;  // the perpendicular is shown before the point is offered
};

// By mode, from CMD_CROSS_VERTICAL on.
constexpr std::array<ConstructionRow, 3> kConstructions = {{
    {VerticalThrough, false},
    {HorizontalThrough, false},
    {PerpendicularFrom, true},
}};

const ConstructionRow* ConstructionOf(std::int16_t mode) {
  const int i = mode - CMD_CROSS_VERTICAL;
  if (i < 0 || i >= static_cast<int>(kConstructions.size())) return nullptr;
  return &kConstructions[static_cast<std::size_t>(i)];
}

// Offers the construction of the mode from point PickList[0] on line
// PickList[1].
void OfferConstruction(const ConstructionRow& row, Project& project, const PickState& picks,
                       const MousePorts& ports) {
  const BoundaryPoint& p = project.BoundaryPoints[picks.PickList[0]];
  const BoundaryLine& line = project.BoundaryLines[picks.PickList[1]];
  const BoundaryPoint& s = project.BoundaryPoints[line.StartPoint];
  const BoundaryPoint& e = project.BoundaryPoints[line.EndPoint];
  double x = 0;
  double y = 0;
  if (row.construct(p, s, e, x, y) == -1) {
    ShowNoIntersection(ports.messages);  // parallel, or a line of length 0
    return;
  }
  if (row.paint_first) ports.paint.Paint();
  add_ktn(project, RoundOff(x, 0.001, 0), RoundOff(y, 0.001, 0), ports.messages);
}

}  // namespace

std::int16_t add_lktn2(Project& project, ViewState& view, PickState& picks, const MousePorts& ports,
                       const Click& click) {
  const std::int16_t mode = ports.modes.cmd_mode();
  if (IsRightButton(click)) {
    DropIntersectionPicks(picks);
    ports.paint.Paint();
    return mode;
  }
  const ConstructionRow* row = ConstructionOf(mode);
  if (!row || !CanTakeAnotherPick(picks)) return mode;

  const bool point_picked = picks.MarkCount == 1;
  if (point_picked) {
    PickNearestLine(project, view, picks, click.twips.x, click.twips.y);
  } else {
    picks.PickedIndex =
        FindPointNear(project, click.metres.x, click.metres.y, kReferencePointTolerance);
  }
  if (picks.PickedIndex < 0) return mode;

  picks.PickList[picks.MarkCount] = picks.PickedIndex;
  if (point_picked) {
    picks.MarkedLines[picks.PickedIndex] = kMarked;
    picks.PickedIndex = -1;
  }
  ++picks.MarkCount;
  ports.status.SetPanelText(kPromptPanel, kPickCrossingLine);
  ports.paint.Paint();
  if (picks.MarkCount != 2) return mode;

  OfferConstruction(*row, project, picks, ports);

  // Back to the point alone.
  ClearMarkedLines(picks);
  picks.MarkCount = 1;
  picks.PickList[1] = -1;
  ports.paint.Paint();
  return mode;
}

}  // namespace kosmcalc::mainwin::mouse
