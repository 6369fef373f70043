// Any bytes as a plot file (".PZK"): the reader returns the commands or
// throws ReadError at a line of the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/line_file.h"
#include "reportdata/pzk_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    const reportdata::PzkFile pzk = reportdata::ReadPzk(bytes, "fuzz.PZK");
    (void)pzk;
  } catch (const reportdata::ReadError& e) {
    // A missing heading or text line is reported at the line after the last.
    if (e.line < 1 || static_cast<std::size_t>(e.line) > common::SplitLines(bytes).size() + 1) {
      std::abort();
    }
  }
  return 0;
}
