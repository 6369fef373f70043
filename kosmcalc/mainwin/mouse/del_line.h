#pragma once
// CMD_LINE_DELETE and CMD_TERRAIN_DELETE: lines are marked one click at a
// time and deleted together after the right button and a confirmation.
//
//   marks (toggled by each pick) --right, OK--> marked lines deleted, no
//   marks; --right, Cancel--> no marks
#include <cstdint>

#include "kosmcalc/mainwin/click.h"
#include "kosmcalc/mainwin/mouse_ports.h"
#include "kosmcalc/model/pick_state.h"
#include "kosmcalc/model/project.h"
#include "kosmcalc/model/view_window.h"

namespace kosmcalc::mainwin::mouse {

// The confirmation, in both modes.
inline constexpr const char* kDeleteLinesQuestion = "選択した要素を削除しますか？";
inline constexpr const char* kDeleteLinesCaption = "境界線削除";

// Any button but the right one toggles the mark of the line nearest the
// click (boundary lines in CMD_LINE_DELETE, terrain lines in
// CMD_TERRAIN_DELETE) and paints. The right button, when lines are marked,
// asks and on OK deletes the marked lines; then the marks are cleared and the
// drawing painted. Without marks the right button does nothing. Returns the
// mode unchanged.
std::int16_t del_line(model::Project& project, model::ViewState& view, model::PickState& picks,
                      const MousePorts& ports, const Click& click);

}  // namespace kosmcalc::mainwin::mouse
