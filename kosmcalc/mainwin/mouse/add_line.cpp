#include "kosmcalc/mainwin/mouse/add_line.h"

#include "kosmcalc/mainwin/mouse/point_at.h"
#include "kosmcalc/model/line_tables.h"
#include "kosmcalc/model/point_search.h"

namespace kosmcalc::mainwin::mouse {

using namespace model;

std::int16_t add_line(Project& project, ViewState& view, PickState& picks, const MousePorts& ports,
                      const Click& click) {
  const std::int16_t mode = ports.modes.cmd_mode();
  const WorldPoint c = click.metres;

  // The last move drew the band to the click; a band update from the click
  // to the chain point itself takes it away and leaves none.
  if (const BoundaryPoint* p = PointAt(project, picks.PickedIndex)) {
    view.RubberX = c.x;
    view.RubberY = c.y;
    view.CursorX = p->X;
    view.CursorY = p->Y;
    ports.paint.Paint();
  }

  if (IsRightButton(click)) {
    picks.PrevPickedIndex = -1;
    picks.PickedIndex = -1;
    return mode;
  }

  picks.PickedIndex = FindPointNear(project, c.x, c.y, kChainPointTolerance);
  if (picks.PickedIndex < 0) return mode;

  const BoundaryPoint& picked = project.BoundaryPoints[picks.PickedIndex];
  view.RubberX = picked.X;  // a band of length 0 until the mouse moves
  view.RubberY = picked.Y;
  if (picks.PrevPickedIndex != -1 && picks.PrevPickedIndex != picks.PickedIndex) {
    StoreNewLine(project, picks.PrevPickedIndex, picks.PickedIndex, mode, view, ports.canvas);
  }
  picks.PrevPickedIndex = picks.PickedIndex;
  return mode;
}

}  // namespace kosmcalc::mainwin::mouse
