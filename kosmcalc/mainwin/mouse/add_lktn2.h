#pragma once
// CMD_CROSS_VERTICAL, CMD_CROSS_HORIZONTAL and CMD_CROSS_PERPENDICULAR: a
// new boundary point where the vertical line through a picked reference
// point, the horizontal line through it, or the perpendicular from it meets
// a picked boundary line.
//
//   nothing --pick--> point P --pick--> P and line: intersection proposed
//   --> P --pick--> P and another line: proposed --> ...; --right--> nothing
#include <cstdint>

#include "kosmcalc/mainwin/click.h"
#include "kosmcalc/mainwin/mouse_ports.h"
#include "kosmcalc/model/pick_state.h"
#include "kosmcalc/model/project.h"
#include "kosmcalc/model/view_window.h"

namespace kosmcalc::mainwin::mouse {

inline constexpr const char* kPickCrossingLine = "交点計算＞交差する線分を指定してください ";

// The reference point is found within this distance of the click, m.
inline constexpr double kReferencePointTolerance = 100;
// Half length of the vertical or horizontal line through the reference
// point, m: far beyond any section.
inline constexpr double kGuideReach = 9999999.999;

// Any button but the right one picks first the boundary point nearest the
// click within 100 m (kept in PickedIndex), then the boundary line nearest
// the click (marked). With both picked, the construction of the mode
// (rounded to 0.001 m; the perpendicular foot also beyond the segment) is
// offered as a new boundary point through add_ktn; parallel lines or a line
// of length 0 give a message. Either way the point stays picked for the next
// line. The right button drops the picks (PickedIndex stays). Returns the
// mode unchanged.
std::int16_t add_lktn2(model::Project& project, model::ViewState& view, model::PickState& picks,
                       const MousePorts& ports, const Click& click);

}  // namespace kosmcalc::mainwin::mouse
