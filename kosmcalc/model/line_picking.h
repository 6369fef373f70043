#pragma once
// Finding the boundary or terrain line meant by a click. The tolerance is in
// metres of the section, whatever the zoom: the nearest line wins however
// far it is.
#include <cstdint>

#include "kosmcalc/model/line_adjacency.h"
#include "kosmcalc/model/pick_state.h"
#include "kosmcalc/model/project.h"
#include "kosmcalc/model/view_window.h"

namespace kosmcalc::model {

// The line nearest the click at (px, py) twips into picks.PickedIndex (also
// returned), -1 when the table is empty. The distance is to the foot of the
// perpendicular when it lies on the segment, else to the nearer end; a tie
// keeps the lower index. When an end point was nearest, the line through that
// point whose direction from it is closest to the direction of the click
// wins. Lines with an end outside the point table are passed over.
std::int16_t PickNearestLine(const Project& project, const ViewState& view, PickState& picks,
                             float px, float py);
std::int16_t PickNearestTerrainLine(const Project& project, const ViewState& view, PickState& picks,
                                    float px, float py);

// The same on the table chosen by set.
std::int16_t PickNearestLineOf(LineSet set, const Project& project, const ViewState& view,
                               PickState& picks, float px, float py);

}  // namespace kosmcalc::model
