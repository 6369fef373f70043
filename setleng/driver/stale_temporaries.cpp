/*
 * Deletes leftover engine temporaries from a folder by matching each regular file's name against
 * kTemporaryPatterns.
 */
#include "setleng/driver/stale_temporaries.h"

#include <string>
#include <system_error>
#include <vector>

#include "common/app_dir.h"

namespace setleng {

void remove_stale_temporaries(const std::filesystem::path& folder) {
  std::error_code ec;
  std::vector<std::filesystem::path> stale;
  // Matches are collected first and removed after the walk. An error while listing ends the walk
  // with what was found so far.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    std::error_code kind_error;
    if (!it->is_regular_file(kind_error) || it->is_symlink(kind_error)) continue;
    const std::string name = it->path().filename().string();
    for (std::string_view pattern : kTemporaryPatterns) {
      if (common::MatchesNoCase(pattern, name)) {
        stale.push_back(it->path());
        break;
      }
    }
  }
  for (const auto& path : stale) std::filesystem::remove(path, ec);
}

}  // namespace setleng
