/*
 * Lets the user pick boundary lines one after the other and offers the crossing of each pair as a
 * new boundary point. add_lktn1 records picked lines in PickList and MarkedLines, with MarkCount
 * counting them. When the count reaches two, it calls OfferCrossing, which intersects the lines
 * with IntersectSegments and passes the rounded point to add_ktn. It then cuts the picks back to
 * the first line alone, so each later pick pairs with that line.
 */
#include "kosmcalc/mainwin/mouse/add_lktn1.h"

#include "kosmcalc/mainwin/mouse/add_ktn.h"
#include "kosmcalc/mainwin/mouse/intersection_picks.h"
#include "kosmcalc/model/line_picking.h"
#include "kosmcalc/model/plane_geometry.h"
#include "kosmcalc/model/round_off.h"

namespace kosmcalc::mainwin::mouse {

using namespace model;

namespace {

// Offers the crossing of the two picked lines, on their full lines.
void OfferCrossing(Project& project, const PickState& picks, ports::MessageBoxPort& messages) {
  // Called only when MarkCount is 2, so both PickList entries hold picked line indices.
  const BoundaryLine& a = project.BoundaryLines[picks.PickList[0]];
  const BoundaryLine& b = project.BoundaryLines[picks.PickList[1]];
  const BoundaryPoint& s1 = project.BoundaryPoints[a.StartPoint];
  const BoundaryPoint& e1 = project.BoundaryPoints[a.EndPoint];
  const BoundaryPoint& s2 = project.BoundaryPoints[b.StartPoint];
  const BoundaryPoint& e2 = project.BoundaryPoints[b.EndPoint];
  double x = 0;
  double y = 0;
  if (IntersectSegments(s1.X, s1.Y, e1.X, e1.Y, s2.X, s2.Y, e2.X, e2.Y, x, y) == -1) {
    ShowNoIntersection(messages);  // parallel, or the same line twice
    return;
  }
  // Both coordinates are rounded to 0.001 m before add_ktn checks for a duplicate and stores them.
  add_ktn(project, RoundOff(x, 0.001, 0), RoundOff(y, 0.001, 0), messages);
}

}  // namespace

std::int16_t add_lktn1(Project& project, ViewState& view, PickState& picks, const MousePorts& ports,
                       const Click& click) {
  const std::int16_t mode = ports.modes.cmd_mode();
  // The right button drops the picks and repaints so that the marks disappear.
  if (IsRightButton(click)) {
    DropIntersectionPicks(picks);  // the prompt stays
    ports.paint.Paint();
    return mode;
  }
  if (!CanTakeAnotherPick(picks)) return mode;

  PickNearestLine(project, view, picks, click.twips.x, click.twips.y);
  if (picks.PickedIndex < 0) return mode;

  // MarkCount is 0 or 1 here, so the line goes into the first or second slot. PickedIndex is
  // cleared so that no single highlight remains.
  picks.PickList[picks.MarkCount] = picks.PickedIndex;
  picks.MarkedLines[picks.PickedIndex] = kMarked;
  ++picks.MarkCount;
  picks.PickedIndex = -1;
  ports.status.SetPanelText(kPromptPanel, kPickSecondLine);
  ports.paint.Paint();
  if (picks.MarkCount != 2) return mode;

  OfferCrossing(project, picks, ports.messages);

  // Back to the first line alone, still marked.
  ClearMarkedLines(picks);
  // ClearMarkedLines unmarks every line, including the first, so the first line is marked again
  // below and the count is set back to 1.
  picks.MarkCount = 1;
  picks.MarkedLines[picks.PickList[0]] = kMarked;
  picks.PickList[1] = -1;
  ports.paint.Paint();
  return mode;
}

}  // namespace kosmcalc::mainwin::mouse
