/*
 * Routes presses and moves on the section drawing through the mode table. A press goes to the
 * current mode's click handler. A move updates the cursor readout and, for rubber-band modes,
 * repaints.
 */
#include "kosmcalc/mainwin/mouse_dispatch.h"

#include "kosmcalc/mainwin/mode_table.h"
#include "kosmcalc/mainwin/mouse/coordinate_text.h"

namespace kosmcalc::mainwin {

using namespace model;

void pic_gm_MouseDown(Project& project, ViewState& view, PickState& picks, const MousePorts& ports,
                      const Click& click) {
  const std::int16_t mode = ports.modes.cmd_mode();
  const ModeRow* row = FindModeRow(mode);
  if (!row || !row->on_click) return;
  const std::int16_t next = row->on_click(project, view, picks, ports, click);
  // cmd_mode is read again here, so a mode the handler already set and returned is not set twice.
  if (next != ports.modes.cmd_mode()) ports.modes.set_cmd_mode(next);
}

void pic_gm_MouseMove(Project& project, ViewState& view, const PickState& picks,
                      const MousePorts& ports, const Click& click) {
  if (project.Counts.PointCount <= 0) return;
  const WorldPoint c = click.metres;
  ports.status.SetPanelText(kInfoPanel, mouse::CursorText(c.x, c.y));
  // The cursor is stored before the paint below, which draws the rubber band to it.
  view.CursorX = c.x;
  view.CursorY = c.y;

  const ModeRow* row = FindModeRow(ports.modes.cmd_mode());
  if (row && row->on_move == MoveShows::RubberBand && picks.PickedIndex >= 0) ports.paint.Paint();
}

}  // namespace kosmcalc::mainwin
