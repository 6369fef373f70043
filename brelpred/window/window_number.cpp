#include "brelpred/window/window_number.h"

#include "brelpred/core/project_data.h"
#include "common/format.h"
#include "common/number_text.h"

namespace brelpred::window {

std::optional<std::int16_t> WindowNumberToStore(std::string_view text) {
  const double value = common::ReadLeadingNumber(text);
  if (value > kMaxRecords) return std::nullopt;
  return common::ToInt16(value);
}

std::string WholeNumberText(std::string_view text) {
  return common::FormatMask(common::ReadLeadingNumber(text), "0");
}

}  // namespace brelpred::window
