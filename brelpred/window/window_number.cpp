#include "brelpred/window/window_number.h"

#include "brelpred/core/project_data.h"
#include "common/format.h"
#include "common/number_text.h"
#include "common/typed_number.h"

namespace brelpred::window {

// The boxes read a whole number; an empty box reads 0, as it always has.

std::optional<std::int16_t> WindowNumberToStore(std::string_view text) {
  const common::TypedNumber n = common::ReadBoxNumber(text, true);
  if (!n.value || *n.value > kMaxRecords) return std::nullopt;
  return common::ToInt16(*n.value);
}

std::string WholeNumberText(std::string_view text) {
  const common::TypedNumber n = common::ReadBoxNumber(text, true);
  return n.value ? common::FormatMask(*n.value, "0") : std::string(text);
}

WindowNumber ReadWindowNumber(std::string_view text, const char* box) {
  const common::TypedNumber n = common::ReadBoxNumber(text, true);
  if (!n.value)
    return {std::nullopt, std::string(box) + "：" + common::TypedNumberProblem(text, n.fault)};
  if (const auto whole = common::ToInt16(*n.value)) return {whole, {}};
  return {std::nullopt, std::string(box) + "：「" + std::string(text) + "」は大きすぎます。"};
}

}  // namespace brelpred::window
