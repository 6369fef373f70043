#include "brelpred/core/snapshots.h"

#include "brelpred/core/data_file.h"
#include "common/app_dir.h"
#include "common/line_file.h"
#include "common/replace_file.h"

namespace brelpred {

std::string SnapshotFileName(std::string_view which) {
  return "KOSM_BRL." + std::string(which);
}

common::FileWrite WriteSnapshot(const ProjectData& data, std::string_view which,
                                const std::filesystem::path& app_dir) {
  return WriteProjectFile(data, common::PathForWrite(app_dir, SnapshotFileName(which)));
}

bool SnapshotsDiffer(std::string_view a, std::string_view b, const std::filesystem::path& app_dir) {
  // A snapshot that cannot be read proves nothing, so it counts as a change
  // and the user is asked rather than losing work.
  auto path_a = common::FindFileNoCase(app_dir, SnapshotFileName(a));
  auto path_b = common::FindFileNoCase(app_dir, SnapshotFileName(b));
  if (!path_a || !path_b) return true;
  auto lines_a = common::ReadLines(*path_a);
  auto lines_b = common::ReadLines(*path_b);
  if (!lines_a || !lines_b) return true;
  return *lines_a != *lines_b;
}

}  // namespace brelpred
