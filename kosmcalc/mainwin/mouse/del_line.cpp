/*
 * Handles a click in the line or terrain delete mode. An ordinary click toggles the mark of the
 * nearest line of the mode's set and keeps MarkCount in step. The right button asks once whether
 * to delete every marked line, then clears the marks whether or not the user agreed.
 */
#include "kosmcalc/mainwin/mouse/del_line.h"

#include "kosmcalc/model/line_picking.h"
#include "kosmcalc/model/line_tables.h"

namespace kosmcalc::mainwin::mouse {

using namespace model;

std::int16_t del_line(Project& project, ViewState& view, PickState& picks, const MousePorts& ports,
                      const Click& click) {
  const std::int16_t mode = ports.modes.cmd_mode();
  // Any mode other than terrain delete works on boundary lines.
  const bool terrain = mode == CMD_TERRAIN_DELETE;

  if (IsRightButton(click)) {
    // A right click with nothing marked asks nothing.
    if (picks.MarkCount <= 0) return mode;
    const ports::Message question{kDeleteLinesQuestion, ports::MessageIcon::Question,
                                  ports::MessageButtons::OkCancel, kDeleteLinesCaption};
    if (ports.messages.Show(question) == ports::MessageAnswer::Ok) {
      if (terrain) {
        DeleteMarkedTerrainLines(project, picks);
      } else {
        DeleteMarkedLines(project, picks);
      }
    }
    ClearMarkedLines(picks);
    picks.MarkCount = 0;
    ports.paint.Paint();
    return mode;
  }

  PickNearestLineOf(terrain ? LineSet::Terrain : LineSet::Boundary, project, view, picks,
                    click.twips.x, click.twips.y);
  if (picks.PickedIndex < 0) return mode;

  std::int16_t& mark = picks.MarkedLines[picks.PickedIndex];
  // A negative entry counts as unmarked, so clicking a marked line again unmarks it and lowers the
  // count.
  if (mark < 0) {
    mark = kMarked;
    ++picks.MarkCount;
  } else {
    mark = kNotMarked;
    --picks.MarkCount;
  }
  picks.PickedIndex = -1;
  ports.paint.Paint();  // marked lines show highlighted
  return mode;
}

}  // namespace kosmcalc::mainwin::mouse
