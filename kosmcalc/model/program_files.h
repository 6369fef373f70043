#pragma once
// Where the settlement program runs and which project file it has open.
// Kept apart from Project because the reset and the project file leave it
// alone.
#include <cstdint>
#include <filesystem>
#include <string>

namespace kosmcalc::model {

inline constexpr const char* kUntitled = "無題";

struct ProgramFiles {
  // The program folder, where every exchanged file lives; set at start-up.
  std::filesystem::path AppDir;
  // The project file last chosen by Open, Save As or a recent file.
  std::string DataFilePath = kUntitled;
  // DataFilePath less its last four characters (its extension, where it has
  // one); the project file itself is read and written under DataFilePath,
  // the very name chosen.
  std::string DataFileBase;
  // Version number of the project file being read.
  std::int16_t FileVersion = 0;
  // The program's version string, first item of "SYSVER.DAT".
  std::string VersionText;
};

}  // namespace kosmcalc::model
