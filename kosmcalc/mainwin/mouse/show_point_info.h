#pragma once
// CMD_IDLE: a click highlights the boundary point nearest it and shows that
// point's number and coordinates in status panel 1.
#include <cstdint>

#include "kosmcalc/mainwin/click.h"
#include "kosmcalc/mainwin/mouse_ports.h"
#include "kosmcalc/model/pick_state.h"
#include "kosmcalc/model/project.h"
#include "kosmcalc/model/view_window.h"

namespace kosmcalc::mainwin::mouse {

// A point is found within this distance of the click, m.
inline constexpr double kPointInfoTolerance = 100;
// The highlight: a circle of this radius, twips, drawn in XOR so that
// drawing it again removes it.
inline constexpr int kHighlightRadius = 40;
inline constexpr int kHighlightColour = 13;
// The pen left set after a new highlight: the drawing's colour of boundary
// points and lines.
inline constexpr int kPenAfterHighlight = 11;

// Any button. Removes the earlier highlight (PickedIndex, when it is still
// on the picture: view.PointHighlightShown), picks the point
// nearest the click within 100 m into PickedIndex and highlights it. When no
// point is that near, the status text stays and the canvas is left in XOR.
// Nothing happens without boundary points. Returns the mode unchanged.
std::int16_t ShowPointInfo(model::Project& project, model::ViewState& view, model::PickState& picks,
                           const MousePorts& ports, const Click& click);

}  // namespace kosmcalc::mainwin::mouse
