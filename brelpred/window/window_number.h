#pragma once
// The regression window numbers Sa and Sa' as the text boxes TS and TE hold
// them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "brelpred/core/project_data.h"
#include "brelpred/window/box_number.h"
#include "brelpred/window/main_window_port.h"
#include "ports/message_box.h"

namespace brelpred::window {

// The names of TS and TE as messages give them.
inline constexpr const char* kTsBoxName = "Sa";
inline constexpr const char* kTeBoxName = "Sa'";

// What TS and TE may hold: a record number of the table (500 rows), or 0
// for a window not yet chosen. A record number below 0 means nothing.
inline constexpr WholeRange kWindowNumbers{0, kMaxRecords};

// What a change of TS or TE stores: the text as a whole number within
// kWindowNumbers (an empty box reads 0); nothing for any other text (a text
// being typed stores no part of itself).
std::optional<std::int16_t> WindowNumberToStore(std::string_view text);

// The text after leaving TS or TE: a whole number formatted "0"; any other
// text stays as typed.
std::string WholeNumberText(std::string_view text);

// The number the fit and Save take from TS or TE (named box), or the
// message that refuses its text: no whole number, or one outside
// kWindowNumbers. A text that reads as the number the field holds (one read
// from a file) is taken whatever it is.
struct WindowNumber {
  std::optional<std::int16_t> value;
  std::string refusal;
};
WindowNumber ReadWindowNumber(std::string_view text, const char* box, std::int16_t stored);

// Sa and SaEnd of the station from TS and TE, as the fit and Save take
// them: false, with nothing taken, when a box's text is refused, its
// message shown (the box named and why) and the box handed back.
bool TakeWindowBoxes(MainWindowPort& window, ports::MessageBoxPort& messages, StationRec& station);

// Whether TS and TE hold texts TakeWindowBoxes would take, without a word.
bool WindowBoxesTakeable(const MainWindowPort& window, const StationRec& station);

}  // namespace brelpred::window
