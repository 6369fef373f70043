#include "kosmcalc/mainwin/engine_outputs.h"

#include <cctype>
#include <string>
#include <vector>

namespace kosmcalc::mainwin {
namespace {

bool SameByte(char a, char b) {
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

}  // namespace

bool MatchesNoCase(std::string_view pattern, std::string_view name) {
  // Greedy match with one backtrack point for the last "*": linear for the
  // patterns used here.
  std::size_t p = 0, n = 0;
  std::size_t star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || SameByte(pattern[p], name[n]))) {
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

void DeleteOutputs(const std::filesystem::path& folder, std::span<const std::string_view> names) {
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (it->is_regular_file(ec)) files.push_back(it->path());
  }
  for (std::string_view name : names) {
    for (const auto& file : files) {
      if (MatchesNoCase(name, file.filename().string())) std::filesystem::remove(file, ec);
    }
  }
}

}  // namespace kosmcalc::mainwin
