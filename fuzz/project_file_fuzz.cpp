// Any bytes as a project file (".KSM"), decoded from CP932 as the program
// reads it: the reader fills the project, breaks off or refuses. A file read
// whole can be written again. A file that breaks off keeps what was read up
// to the break, which may be a count whose entries never came; writing that
// is refused or not, but stays within the tables.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "common/cp932.h"
#include "kosmcalc/model/project_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // About 300 KB: copy a pristine project per input instead of building one.
  static const auto pristine = std::make_unique<kosmcalc::model::Project>();
  static const auto project = std::make_unique<kosmcalc::model::Project>();
  *project = *pristine;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto read = kosmcalc::model::ReadProjectText(common::FromCp932(bytes), *project);
  const auto text = kosmcalc::model::ProjectFileText(*project);
  if (read.status == kosmcalc::model::ProjectRead::Complete && !text) std::abort();
  return 0;
}
