#pragma once
// The pick modes of the section drawing, one row per value of cmd_mode:
// the prompt that whoever sets the mode writes into status panel 1, the
// procedure a mouse-down runs, and what a mouse move shows.
#include <cstdint>
#include <span>
#include <string_view>

#include "kosmcalc/mainwin/click.h"
#include "kosmcalc/mainwin/mouse_ports.h"
#include "kosmcalc/model/pick_mode.h"
#include "kosmcalc/model/pick_state.h"
#include "kosmcalc/model/project.h"
#include "kosmcalc/model/view_window.h"

namespace kosmcalc::mainwin {

// A mouse-down in one mode. Returns the mode the window is in afterwards:
// the mode it was called in unless the click ends or advances a protocol.
using ClickHandler = std::int16_t (*)(model::Project& project, model::ViewState& view,
                                      model::PickState& picks, const MousePorts& ports,
                                      const Click& click);

// What a mouse move shows besides the cursor position in status panel 2.
enum class MoveShows {
  Coordinates,  // nothing more
  RubberBand,   // the band from the chain's current point follows the cursor
};

struct ModeRow {
  model::CmdMode mode;
  std::string_view prompt;  // empty: the mode has no prompt of its own
  ClickHandler on_click;    // nullptr: a click does nothing
  MoveShows on_move;
};

// Every mode, in the order of the values -1 .. 20.
std::span<const ModeRow> ModeTable();

// The row of cmd_mode, or nullptr for a value that no mode has.
const ModeRow* FindModeRow(std::int16_t cmd_mode);

// The prompt of the mode; empty when it has none.
std::string_view ModePrompt(std::int16_t cmd_mode);

}  // namespace kosmcalc::mainwin
