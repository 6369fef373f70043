#include "kosmcalc/mainwin/close_prompt.h"

#include "kosmcalc/model/program_files.h"
#include "kosmcalc/model/snapshots.h"

namespace kosmcalc::mainwin {

bool Form_QueryUnload(const FormMembers& members, shell::ProjectSavePort& project,
                      ports::MessageBoxPort& messages) {
  if (members.AUTO_SW == -1) return false;
  project.WriteSnapshot(model::kSnapshotEdited);
  if (project.SnapshotsDiffer(model::kSnapshotEdited, model::kSnapshotOriginal) != -1) return false;

  ports::Message prompt;
  prompt.text = kSavePromptText;
  prompt.caption = kSavePromptCaption;
  prompt.icon = ports::MessageIcon::Information;
  prompt.buttons = ports::MessageButtons::YesNoCancel;
  prompt.default_button = 1;  // No
  switch (messages.Show(prompt)) {
    case ports::MessageAnswer::Yes:
      // The window closes whether or not the save went through.
      if (project.DialogFileName() == model::kUntitled) {
        project.add_save_Click();
      } else {
        project.save_Click();
      }
      return false;
    case ports::MessageAnswer::Cancel:
      return true;
    default:
      return false;
  }
}

}  // namespace kosmcalc::mainwin
