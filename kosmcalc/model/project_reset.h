#pragma once
// Resetting the project to its defaults.
#include "kosmcalc/model/project.h"

namespace kosmcalc::model {

// Every table and record to its reset value, except what the reset keeps:
// the time stamp of the last calculation, the sand curves (reloaded from
// their file by InitProjectData) and the chart maxima.
void ResetProjectTables(Project& project);

// Empties the boundary points and boundary lines and their counts only;
// terrain lines, blocks and everything else stay. Used by the DXF import.
void ClearBoundaryGeometry(Project& project);

}  // namespace kosmcalc::model
