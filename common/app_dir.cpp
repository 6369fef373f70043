/*
 * Finds the program folder and looks up, writes and removes files in a folder without regard to
 * ASCII case. FindFileNoCase is what PathForWrite and RemoveFileNoCase build on. EqualsNoCase and
 * MatchesNoCase fold only the letters A to Z and compare every other byte as it stands.
 */
#include "common/app_dir.h"

#include <unistd.h>

#include <climits>
#include <string>

namespace common {

std::filesystem::path ProgramFolder() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // When /proc/self/exe cannot be read, the working directory is used instead; if that fails too,
  // the result is an empty path.
  if (ec) return std::filesystem::current_path(ec);
  return exe.parent_path();
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

bool MatchesNoCase(std::string_view pattern, std::string_view name) {
  // Greedy match that backtracks to the last "*": linear for the patterns
  // the programs use.
  std::size_t p = 0, n = 0;
  std::size_t star = std::string_view::npos, resume = 0;
  // With pattern "*.csv" and name "a.CSV", the star records resume 0; "." fails against "a", so
  // matching restarts at n = 1, and ".", "c", "s", "v" then match, ending with p == 5, the
  // pattern's size.
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (p < pattern.size() &&
               (pattern[p] == '?' || EqualsNoCase(pattern.substr(p, 1), name.substr(n, 1)))) {
      ++p;
      ++n;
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

std::optional<std::filesystem::path> FindFileNoCase(const std::filesystem::path& folder,
                                                    std::string_view name) {
  std::error_code ec;
  auto exact = folder / std::string(name);
  // The exact name is tried first, which spares the directory scan when the case already matches.
  if (std::filesystem::is_regular_file(exact, ec)) return exact;
  std::optional<std::filesystem::path> found;
  // With an error code, a folder that cannot be opened yields no entries instead of throwing, so
  // the result is nothing.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    std::error_code ec2;
    if (!entry.is_regular_file(ec2)) continue;
    std::string candidate = entry.path().filename().string();
    // Several candidates: take the first in name order, so lookups are stable.
    if (EqualsNoCase(candidate, name) && (!found || candidate < found->filename().string())) {
      found = entry.path();
    }
  }
  return found;
}

std::filesystem::path PathForWrite(const std::filesystem::path& folder, std::string_view name) {
  if (auto existing = FindFileNoCase(folder, name)) return *existing;
  return folder / std::string(name);
}

bool RemoveFileNoCase(const std::filesystem::path& folder, std::string_view name) {
  bool removed = false;
  // Several files may differ only in case, and each pass deletes one of them; the loop stops at
  // the first removal that fails, so it cannot repeat on the same file forever.
  while (auto existing = FindFileNoCase(folder, name)) {
    std::error_code ec;
    if (!std::filesystem::remove(*existing, ec)) break;
    removed = true;
  }
  return removed;
}

}  // namespace common
