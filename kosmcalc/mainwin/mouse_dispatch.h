#pragma once
// The mouse on the section drawing. The widget turns each press and move
// into a Click (MakeClick, with the view as it is at that moment) and calls
// these; a release does nothing.
#include "kosmcalc/mainwin/click.h"
#include "kosmcalc/mainwin/mouse_ports.h"
#include "kosmcalc/model/pick_state.h"
#include "kosmcalc/model/project.h"
#include "kosmcalc/model/view_window.h"

namespace kosmcalc::mainwin {

// A button pressed: runs the click handler of the current cmd_mode (the
// mode table) and, when the handler returns another mode, sets it. A mode
// without a handler (CMD_CANCELLED, or a value no mode has) does nothing.
void pic_gm_MouseDown(model::Project& project, model::ViewState& view, model::PickState& picks,
                      const MousePorts& ports, const Click& click);

// The mouse moved (the buttons are not looked at): the cursor's section
// coordinates into status panel 2 (shown held to -999.99 .. 999.99 m) and
// CursorX, CursorY; in the line-adding modes with a chain point picked, a
// paint, which moves the rubber band to the cursor. Nothing happens while
// there are no boundary points.
void pic_gm_MouseMove(model::Project& project, model::ViewState& view,
                      const model::PickState& picks, const MousePorts& ports, const Click& click);

}  // namespace kosmcalc::mainwin
