#include "shell/project_save.h"

#include "shell/shell_texts.h"

namespace shell {

bool SaveFromPrompt(ProjectSavePort& project) {
  if (project.DialogFileName() == kUntitled) {
    project.add_save_Click();
  } else {
    project.save_Click();
  }
  return project.ProjectSaved();
}

}  // namespace shell
