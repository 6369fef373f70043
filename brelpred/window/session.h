#pragma once
// The prediction program's state for the whole run: the project and what
// the main window keeps beside it.
#include <cstdint>
#include <filesystem>
#include <string>

#include "brelpred/core/project_data.h"

namespace brelpred::window {

struct Session {
  ProjectData data;
  // The station shown in the table, the panel and the charts; 0 none (the
  // table and the window boxes then take no typing, and nothing is ever
  // stored into Station(0), which belongs to no station and no file).
  std::int16_t CurStation = 0;
  std::string DataFilePath = "無題";
  std::string DataFileBase;  // DataFilePath less its last four characters
  std::filesystem::path AppDir;
  std::string VersionText;
  // -1: closing asks nothing (the updater is ending the program).
  std::int16_t AUTO_SW = 0;

  // A station of the project is shown in the table and TS, TE; a table
  // left over from a project without stations belongs to none.
  bool StationShown() const { return CurStation >= 1 && CurStation <= data.StationCount; }
};

}  // namespace brelpred::window
