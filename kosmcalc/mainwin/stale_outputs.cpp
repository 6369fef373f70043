/*
 * Deletes an earlier run's engine outputs from a folder by matching each listed wildcard pattern,
 * ignoring ASCII case, against the folder's regular files.
 */
#include "kosmcalc/mainwin/stale_outputs.h"

#include <system_error>
#include <vector>

namespace kosmcalc::mainwin {

namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr std::string_view kLoadTimeOutputs[] = {
    "TK_DATA.PDT", "TK_DT_*.PDT", "KT_ZUMEN.PZK", "TNJ_H_*.PZK",
    "TNK_Z_*.PZK", "CAL_TN?.DAT", "TNK.CSV",      "CHK_LIST.TMP",
};

}  // namespace

bool MatchesNoCase(std::string_view pattern, std::string_view name) {
  // Greedy match with one backtrack point for the last "*": linear enough
  // for file names.
  std::size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

void DeleteLoadTimeOutputs(const std::filesystem::path& folder) {
  for (std::string_view pattern : kLoadTimeOutputs) {
    std::error_code error;
    // Matches are collected first and removed after the walk, so the directory is not changed
    // while it is iterated; the error_code overloads keep a missing folder or a failed removal
    // from throwing.
    std::vector<std::filesystem::path> matches;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
      if (entry.is_regular_file(error) && MatchesNoCase(pattern, entry.path().filename().string())) {
        matches.push_back(entry.path());
      }
    }
    for (const auto& path : matches) std::filesystem::remove(path, error);
  }
}

}  // namespace kosmcalc::mainwin
