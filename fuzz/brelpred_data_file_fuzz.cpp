// Any bytes as a prediction project file (".brl"), decoded from CP932 as the
// program reads it: the reader takes the whole file or refuses it with
// DataFileError. A project it took is written again, and what is written
// reads back and is written the same.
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
  static const auto again = std::make_unique<brelpred::ProjectData>();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (brelpred::ParseProjectFile(common::FromCp932(bytes), "fuzz.brl", *project)) return 0;
  const auto text = brelpred::ProjectFileText(*project);
  if (!text) std::abort();
  if (brelpred::ParseProjectFile(*text, "written.brl", *again)) std::abort();
  if (brelpred::ProjectFileText(*again) != text) std::abort();
  return 0;
}
