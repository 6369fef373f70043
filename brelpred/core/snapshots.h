#pragma once
// Snapshots of the project file in the program folder, by which the program
// notices unsaved changes: "KOSM_BRL.ORG" holds the project as last created,
// opened or saved, "KOSM_BRL.EDT" the current one, written just before they
// are compared. Fit results are not in them, so a fit changes nothing.
#include <filesystem>
#include <string>
#include <string_view>

#include "brelpred/core/project_data.h"
#include "common/replace_file.h"

namespace brelpred {

// "KOSM_BRL." + which ("ORG" or "EDT").
std::string SnapshotFileName(std::string_view which);

// Writes the project file's exact bytes to the snapshot `which` in app_dir,
// replacing one whose name differs only in case. On failure (also for a
// project the file cannot hold) the older snapshot stays as it was: the
// caller counts it as differing (common::SnapshotWrites) rather than take
// it for the project.
common::FileWrite WriteSnapshot(const ProjectData& data, std::string_view which,
                                const std::filesystem::path& app_dir);

// True when the snapshots a and b in app_dir differ line by line (compared
// byte for byte, case-sensitive), when one has more lines than the other, or
// when either is missing or unreadable; false when they are equal.
bool SnapshotsDiffer(std::string_view a, std::string_view b, const std::filesystem::path& app_dir);

}  // namespace brelpred
