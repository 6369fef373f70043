// Any bytes as a prediction project file (".brl"), decoded from CP932 as the
// program reads it: the reader takes the whole file or refuses it with
// DataFileError, and a project it took can be written again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "brelpred/core/data_file.h"
#include "common/cp932.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto project = std::make_unique<brelpred::ProjectData>();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (brelpred::ParseProjectFile(common::FromCp932(bytes), "fuzz.brl", *project)) return 0;
  // Every count, date and record array the reader took is one the writer
  // accepts.
  if (!brelpred::ProjectFileText(*project)) std::abort();
  return 0;
}
