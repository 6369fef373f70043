/*
 * Deletes the regular files in a folder whose names match any given pattern, without regard to
 * case. The folder is listed once, then each name is checked against every listed file.
 */
#include "kosmcalc/mainwin/engine_outputs.h"

#include <string>
#include <vector>

namespace kosmcalc::mainwin {

void DeleteOutputs(const std::filesystem::path& folder, std::span<const std::string> names) {
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  // A listing error ends the scan early; the files found so far are still matched.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (it->is_regular_file(ec)) files.push_back(it->path());
  }
  for (std::string_view name : names) {
    for (const auto& file : files) {
      // A failed removal only sets ec, and the file stays.
      if (MatchesNoCase(name, file.filename().string())) std::filesystem::remove(file, ec);
    }
  }
}

}  // namespace kosmcalc::mainwin
