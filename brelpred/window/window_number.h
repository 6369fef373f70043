#pragma once
// The regression window numbers Sa and Sa' as the text boxes TS and TE hold
// them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brelpred::window {

// The names of TS and TE as messages give them.
inline constexpr const char* kTsBoxName = "Sa";
inline constexpr const char* kTeBoxName = "Sa'";

// What a change of TS or TE stores: the text as a whole number (an empty
// box reads 0); nothing when the text is no whole number (a text being
// typed stores no part of itself), is above 500 (the table's capacity) or
// below the 16-bit range.
std::optional<std::int16_t> WindowNumberToStore(std::string_view text);

// The text after leaving TS or TE: a whole number formatted "0"; any other
// text stays as typed.
std::string WholeNumberText(std::string_view text);

// The number a fit takes from TS or TE (named box), or the message that
// refuses its text: no whole number, or one beyond the 16-bit range.
struct WindowNumber {
  std::optional<std::int16_t> value;
  std::string refusal;
};
WindowNumber ReadWindowNumber(std::string_view text, const char* box);

}  // namespace brelpred::window
