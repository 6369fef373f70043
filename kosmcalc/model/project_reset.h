#pragma once
// Resetting the project to its defaults.
#include <filesystem>

#include "kosmcalc/model/project.h"
#include "ports/message_box.h"

namespace kosmcalc::model {

// Every table and record to its reset value, except what the reset keeps:
// the time stamp of the last calculation, the sand curves (reloaded from
// their file by InitProjectData) and the chart maxima.
void ResetProjectTables(Project& project);

// The whole reset: ResetProjectTables, then the sand curves from
// "BKHough1.CSV" in app_dir. A file that cannot be read whole, or whose
// curves have no meaning, is reported through messages and leaves the sand
// curves as they were; the reset itself always completes.
void InitProjectData(Project& project, const std::filesystem::path& app_dir,
                     ports::MessageBoxPort& messages);

// Empties the boundary points and boundary lines and their counts only;
// terrain lines, blocks and everything else stay. Used by the DXF import.
void ClearBoundaryGeometry(Project& project);

}  // namespace kosmcalc::model
