#pragma once
// The regression window numbers Sa and Sa' as the text boxes TS and TE hold
// them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brelpred::window {

// What a change of TS or TE stores: the number read from the text rounded
// to a whole number (halves to even); nothing when it is above 500 (the
// table's capacity) or below the 16-bit range.
std::optional<std::int16_t> WindowNumberToStore(std::string_view text);

// The text after leaving TS or TE: the number read from it formatted "0".
std::string WholeNumberText(std::string_view text);

}  // namespace brelpred::window
