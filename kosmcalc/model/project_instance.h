#pragma once
// The settlement program's one project and its file state, for the window
// and its dialogs. Model procedures take the project they work on as a
// parameter instead of reaching for these.
#include "kosmcalc/model/program_files.h"
#include "kosmcalc/model/project.h"

namespace kosmcalc::model {

extern Project TheProject;
extern ProgramFiles TheProgramFiles;

}  // namespace kosmcalc::model
