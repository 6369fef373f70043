#pragma once
// The snapshots "KOSM_JKN.ORG" (as last created, opened, saved or imported),
// "KOSM_JKN.EDT" (the current project, written just before a comparison) and
// "KOSM_JKN.CAL" (as last sent to the engine), in the program folder. They
// are written by WriteProjectFile (project_file.h) and compared here.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace kosmcalc::model {

inline constexpr const char* kSnapshotOriginal = "ORG";
inline constexpr const char* kSnapshotEdited = "EDT";
inline constexpr const char* kSnapshotCalculated = "CAL";

// "KOSM_JKN." + ext.
std::string SnapshotFileName(std::string_view ext);

// -1 when the snapshots "KOSM_JKN." + ext1 and + ext2 in app_dir differ in
// any line (compared exactly, line ends aside) or in their number of lines,
// 0 when they are equal. A snapshot that is missing, unreadable or empty
// counts as different, so that a save prompt is never skipped by mistake.
std::int16_t SnapshotsDiffer(const std::filesystem::path& app_dir, std::string_view ext1,
                             std::string_view ext2);

}  // namespace kosmcalc::model
