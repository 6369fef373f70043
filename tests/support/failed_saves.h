#pragma once
// What the tests of the save commands share: the saves that must fail
// without losing the old file (one that may not be written, whoever runs
// the program, and a disk that fills up part-way), and the names in a
// folder, to see that no new file was left beside the old one.
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/replace_file.h"

namespace test {

struct FailedSave {
  const char* what;
  bool titled;  // the project has a file before the save
  std::filesystem::perms mode;
  bool disk_full;
  const char* cause;

  // Fills the disk, when the case asks for it, while fault lives.
  void FillDisk(std::optional<common::ScopedWriteFault>& fault) const {
    if (disk_full) fault.emplace(common::WriteStep::Write, ENOSPC);
  }
};

inline const FailedSave kFailedSaves[] = {
    {"untitled, write-protected", false, std::filesystem::perms(0444), false,
     "書き込みの権限がありません"},
    {"titled, write-protected", true, std::filesystem::perms(0444), false,
     "書き込みの権限がありません"},
    {"titled, disk full", true, std::filesystem::perms(0644), true, "ディスクに空きがありません"},
};

// The names in folder, sorted.
inline std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace test
