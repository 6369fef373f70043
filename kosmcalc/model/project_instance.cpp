/*
 * Defines the one project and file state that the header declares.
 */
#include "kosmcalc/model/project_instance.h"

namespace kosmcalc::model {

Project TheProject;
ProgramFiles TheProgramFiles;

}  // namespace kosmcalc::model
