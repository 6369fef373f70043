// Any bytes as "custom.dxf": the reader returns the segments up to the end
// or up to an error, whose line lies within the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/line_file.h"
#include "kosmcalc/model/custom_dxf_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const kosmcalc::model::CustomDxf read = kosmcalc::model::ReadCustomDxf(bytes);
  if (read.error) {
    const auto lines = common::SplitLines(bytes).size();
    if (read.error->line < 1 || static_cast<std::size_t>(read.error->line) > lines) std::abort();
  }
  return 0;
}
