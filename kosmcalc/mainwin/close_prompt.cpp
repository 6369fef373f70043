#include "kosmcalc/mainwin/close_prompt.h"

#include "kosmcalc/model/program_files.h"
#include "kosmcalc/model/snapshots.h"
#include "shell/project_save.h"

namespace kosmcalc::mainwin {

bool Form_QueryUnload(const FormMembers& members, shell::ProjectSavePort& project,
                      ports::MessageBoxPort& messages) {
  if (members.AUTO_SW == -1) return false;
  project.WriteSnapshot(model::kSnapshotEdited);
  if (project.SnapshotsDiffer(model::kSnapshotEdited, model::kSnapshotOriginal) != -1) return false;

  switch (messages.Show(shell::SaveQuestion(project, kSavePromptText))) {
    case ports::MessageAnswer::Yes:
      // A save that was cancelled or failed keeps the window, so the
      // changes are not lost.
      return !shell::SaveFromPrompt(project);
    case ports::MessageAnswer::Cancel:
      return true;
    default:
      return false;
  }
}

}  // namespace kosmcalc::mainwin
