#pragma once
// CMD_CROSS_TWO_LINES: a new boundary point where two boundary lines cross.
//
//   no line --pick--> line a --pick--> a and b: crossing proposed --> line a
//   --pick--> a and c: crossing proposed --> ...; --right--> no line
#include <cstdint>

#include "kosmcalc/mainwin/click.h"
#include "kosmcalc/mainwin/mouse_ports.h"
#include "kosmcalc/model/pick_state.h"
#include "kosmcalc/model/project.h"
#include "kosmcalc/model/view_window.h"

namespace kosmcalc::mainwin::mouse {

inline constexpr const char* kPickSecondLine = "交点計算＞線分２を指定してください ";

// Any button but the right one picks the boundary line nearest the click,
// marks it and prompts for the second line. With two lines picked, their
// crossing (wherever it lies on the two lines, rounded to 0.001 m) is
// offered as a new boundary point through add_ktn; parallel lines give a
// message. Either way the first line stays picked for the next one. The
// right button drops the picks. Returns the mode unchanged.
std::int16_t add_lktn1(model::Project& project, model::ViewState& view, model::PickState& picks,
                       const MousePorts& ports, const Click& click);

}  // namespace kosmcalc::mainwin::mouse
