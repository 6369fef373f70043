#include "brelpred/window/window_number.h"

#include "brelpred/core/project_data.h"
#include "common/format.h"
#include "common/number_text.h"
#include "common/typed_number.h"

namespace brelpred::window {
namespace {

// An empty box reads 0, as it always has.
common::TypedNumber BoxNumber(std::string_view text) {
  common::TypedNumber n = common::ReadTypedWholeNumber(text);
  if (n.fault == common::TypedNumberFault::kEmpty) return {0.0, common::TypedNumberFault::kNone};
  return n;
}

}  // namespace

std::optional<std::int16_t> WindowNumberToStore(std::string_view text) {
  const common::TypedNumber n = BoxNumber(text);
  if (!n.value || *n.value > kMaxRecords) return std::nullopt;
  return common::ToInt16(*n.value);
}

std::string WholeNumberText(std::string_view text) {
  const common::TypedNumber n = BoxNumber(text);
  return n.value ? common::FormatMask(*n.value, "0") : std::string(text);
}

WindowNumber ReadWindowNumber(std::string_view text, const char* box) {
  const common::TypedNumber n = BoxNumber(text);
  if (!n.value)
    return {std::nullopt, std::string(box) + "：" + common::TypedNumberProblem(text, n.fault)};
  if (const auto whole = common::ToInt16(*n.value)) return {whole, {}};
  return {std::nullopt, std::string(box) + "：「" + std::string(text) + "」は大きすぎます。"};
}

}  // namespace brelpred::window
