#include "shell/project_save.h"

#include "shell/shell_texts.h"

namespace shell {

bool SaveFromPrompt(ProjectSavePort& project) {
  if (project.DialogFileName() == kUntitled) {
    project.add_save_Click();
  } else {
    project.save_Click();
  }
  project.WriteSnapshot(kSnapshotEdited);
  return project.SnapshotsDiffer(kSnapshotEdited, kSnapshotOriginal) != -1;
}

}  // namespace shell
