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

// Removes the snapshot `which` from app_dir, so that any comparison with it
// counts as a change.
void RemoveSnapshot(std::string_view which, const std::filesystem::path& app_dir);

// Writes the project file's exact bytes to the snapshot `which` in app_dir,
// replacing one whose name differs only in case. False on failure, when
// the older snapshot is removed: a comparison then counts a change rather
// than take a stale snapshot for the project.
common::FileWrite WriteSnapshot(const ProjectData& data, std::string_view which,
                                const std::filesystem::path& app_dir);

// True when the snapshots a and b in app_dir differ line by line (compared
// byte for byte, case-sensitive), when one has more lines than the other, or
// when either is missing or unreadable; false when they are equal.
bool SnapshotsDiffer(std::string_view a, std::string_view b, const std::filesystem::path& app_dir);

}  // namespace brelpred
