/*
 * Compares two snapshot files in the program folder line by line. Each snapshot name is built from
 * its extension, found in app_dir without regard to case, and read as lines. A snapshot that
 * cannot be found or read, or that holds no lines, makes the result -1.
 */
#include "kosmcalc/model/snapshots.h"

#include <optional>
#include <vector>

#include "common/app_dir.h"
#include "common/line_file.h"

namespace kosmcalc::model {

namespace {
std::optional<std::vector<std::string>> SnapshotLines(const std::filesystem::path& app_dir,
                                                      std::string_view ext) {
  // When no file matches the name in any case, the result is empty, and the caller counts that as
  // a difference.
  auto path = common::FindFileNoCase(app_dir, SnapshotFileName(ext));
  if (!path) return std::nullopt;
  return common::ReadLines(*path);
}
}  // namespace

std::string SnapshotFileName(std::string_view ext) {
  return std::string("KOSM_JKN.") + std::string(ext);
}

std::int16_t SnapshotsDiffer(const std::filesystem::path& app_dir, std::string_view ext1,
                             std::string_view ext2) {
  const auto first = SnapshotLines(app_dir, ext1);
  const auto second = SnapshotLines(app_dir, ext2);
  // Every snapshot holds at least its version line, so an empty one is a
  // failed write.
  if (!first || !second || first->empty() || second->empty()) return -1;
  return *first == *second ? 0 : -1;
}

}  // namespace kosmcalc::model
