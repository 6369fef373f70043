#pragma once
// What the main window's commands work on: the project, its file state, and
// the view and pick state of the section drawing. The window owns them all
// and hands the commands references.
#include "kosmcalc/model/pick_state.h"
#include "kosmcalc/model/program_files.h"
#include "kosmcalc/model/project.h"
#include "kosmcalc/model/view_window.h"

namespace kosmcalc::mainwin {

struct MainWindowModel {
  model::Project& project;
  model::ProgramFiles& files;
  model::ViewState& view;
  model::PickState& picks;
};

}  // namespace kosmcalc::mainwin
