#pragma once
// CMD_LINE_ADD and CMD_TERRAIN_ADD: boundary or terrain lines drawn as a
// chain of picked boundary points.
//
//   no current point --pick--> current point P (the rubber band follows the
//   mouse) --pick--> line P-Q stored, Q current --> ... --right--> none
#include <cstdint>

#include "kosmcalc/mainwin/click.h"
#include "kosmcalc/mainwin/mouse_ports.h"
#include "kosmcalc/model/pick_state.h"
#include "kosmcalc/model/project.h"
#include "kosmcalc/model/view_window.h"

namespace kosmcalc::mainwin::mouse {

// A chain point is found within this distance of the click, m.
inline constexpr double kChainPointTolerance = 10;

// First takes away the rubber band that the last move drew to the click.
// The right button ends the chain. Any other button picks the point nearest
// the click within 10 m as the chain's current point (PickedIndex) and
// stores the line from the previous one (PrevPickedIndex) to it through
// StoreNewLine, which draws it. A click that finds no point leaves no
// current point but keeps the previous one, which the next pick joins.
// Picking the same point twice in a row adds nothing. Returns the mode
// unchanged.
std::int16_t add_line(model::Project& project, model::ViewState& view, model::PickState& picks,
                      const MousePorts& ports, const Click& click);

}  // namespace kosmcalc::mainwin::mouse
