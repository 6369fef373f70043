/*
 * Answers a save prompt's Yes and builds the Yes/No/Cancel question that precedes it;
 * SaveFromPrompt reads ProjectSaved only after the save command has run.
 */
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

ports::Message SaveQuestion(ProjectSavePort& project, std::string_view changed_text) {
  ports::Message question;
  // The snapshot-failure text replaces changed_text whenever ChangeUnknown reports that cause.
  question.text = project.ChangeUnknown(kSnapshotEdited, kSnapshotOriginal)
                      ? std::string(kChangeUnknownText)
                      : std::string(changed_text);
  question.caption = kSaveConfirmCaption;
  question.icon = ports::MessageIcon::Information;
  question.buttons = ports::MessageButtons::YesNoCancel;
  question.default_button = 1;  // No
  return question;
}

}  // namespace shell
