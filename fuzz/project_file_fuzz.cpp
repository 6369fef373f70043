// Any bytes as a project file (".KSM"), decoded from CP932 as the program
// reads it: the reader fills the project, breaks off or refuses; one that
// breaks off or is refused says where and why, and that is worded for the
// user (a found item cut to its first characters, whatever it holds). A file read
// whole is written again, and what is written reads back whole; from the
// second writing on the text stays the same. (Not from the first: a name is
// trimmed before its control characters become blanks, so a name ending in
// one is written with a trailing blank that the next writing trims.) A file
// that breaks off keeps what was read up to the break, which may be a count
// whose entries never came; writing that is refused or not, but stays within
// the tables.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "common/cp932.h"
#include "kosmcalc/model/project_file.h"

namespace {
using kosmcalc::model::Project;
using kosmcalc::model::ProjectRead;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // About 300 KB each: copy a pristine project per input instead of
  // building one.
  static const auto pristine = std::make_unique<Project>();
  static const auto project = std::make_unique<Project>();
  static const auto again = std::make_unique<Project>();
  *project = *pristine;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto read = kosmcalc::model::ReadProjectText(common::FromCp932(bytes), *project);
  const auto text = kosmcalc::model::ProjectFileText(*project);
  if (read.status != ProjectRead::Complete) {
    if (!read.fault) std::abort();
    const std::string message = kosmcalc::model::ProjectReadFailureMessage("p.KSM", *read.fault);
    if (!message.ends_with("。") || message.size() > 1024) std::abort();
    return 0;
  }
  if (!text) std::abort();

  // Written, read back and written again, twice over.
  auto rewrite = [](const std::string& written) {
    *again = *pristine;
    if (kosmcalc::model::ReadProjectText(written, *again).status != ProjectRead::Complete) {
      std::abort();
    }
    auto text = kosmcalc::model::ProjectFileText(*again);
    if (!text) std::abort();
    return *text;
  };
  const std::string second = rewrite(*text);
  if (rewrite(second) != second) std::abort();
  return 0;
}
