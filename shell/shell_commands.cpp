/*
 * Carries out the help-menu, exit and unload commands through the given ports, reporting failures
 * as warnings captioned with the program title. ShellState is shared with start-up: AppDir locates
 * the manual, update history and updater, and VerCheckFlag is toggled here and written back on
 * unload. update_Click checks for unsaved project changes first, because the updater's exit code 3
 * ends the program.
 */
#include "shell/shell_commands.h"

#include <filesystem>

#include "common/app_dir.h"
#include "shell/project_save.h"
#include "shell/setting_bool.h"
#include "shell/shell_texts.h"
#include "shell/update_history.h"
#include "shell/updater.h"

namespace shell {

using ports::Message;
using ports::MessageAnswer;
using ports::MessageButtons;
using ports::MessageIcon;

void ShellCommands::help_Click() {
  // The manual lies in the current directory, which is the program folder.
  const auto manual = common::FindFileNoCase(state_.AppDir, kManualFile);
  // One lookup decides both messages: a manual that exists but fails to open means no PDF program,
  // and a missing one means no manual is installed.
  if (manual && ports_.documents.Open(manual->string())) return;
  Message message;
  message.text = manual ? kNoPdfApplicationText : kNoManualText;
  message.icon = MessageIcon::Warning;
  message.caption = std::string(profile_.ProgramTitle);
  ports_.messages.Show(message);
}

void ShellCommands::faq_Click() {
  if (!ports_.documents.Open(state_.FaqPageAddress))
    ShowWarning(std::string(kNoBrowserText) + "\r\n" + state_.FaqPageAddress);
}

void ShellCommands::revrec_Click() {
  const auto target = UpdateHistoryTarget(state_.AppDir);
  if (!target) {
    ShowWarning(kNoUpdateHistoryEntryText);
    return;
  }
  if (ports_.documents.Open(*target)) return;
  // A web address needs a browser; a file needs to exist and a program for
  // its type.
  const char* text = kNoBrowserText;
  // A target without "://" is a file path, so whether it exists separates a missing history file
  // from a missing program for its type.
  if (target->find("://") == std::string::npos)
    text = std::filesystem::exists(*target) ? kNoDocumentApplicationText : kNoUpdateHistoryText;
  ShowWarning(std::string(text) + "\r\n" + *target);
}

void ShellCommands::ShowWarning(const std::string& text) {
  Message message;
  message.text = text;
  message.icon = MessageIcon::Warning;
  message.caption = std::string(profile_.ProgramTitle);
  ports_.messages.Show(message);
}

void ShellCommands::ver_Click() {
  ports_.about_box.ShowModal();
}

void ShellCommands::newver_Click() {
  state_.VerCheckFlag = !state_.VerCheckFlag;
  ports_.main_form.SetNewVerChecked(state_.VerCheckFlag);
}

CommandEnd ShellCommands::update_Click() {
  MakeAppDirCurrent(state_);
  ProjectSavePort& project = ports_.project;
  // A fresh "EDT" snapshot is compared with "ORG"; -1 means the project differs from its last
  // saved state.
  project.WriteSnapshot(kSnapshotEdited);
  if (project.SnapshotsDiffer(kSnapshotEdited, kSnapshotOriginal) == -1) {
    switch (ports_.messages.Show(SaveQuestion(project, kConditionsChangedText))) {
      case MessageAnswer::Yes:
        // A cancelled or failed save must not let the updater close the
        // program over the changes.
        if (!SaveFromPrompt(project)) return CommandEnd::Done;
        break;
      case MessageAnswer::Cancel:
        return CommandEnd::Done;
      // No, or any other answer, runs the updater without saving.
      default:
        break;
    }
  }

  // The main window stays enabled while the updater runs.
  const ports::ProgramEnd updater =
      RunUpdater(ports_.process, ports_.messages, profile_.ProgramTitle,
                 UpdaterRun(state_.AppDir, std::nullopt));
  if (!UpdaterEndsProgram(updater)) return CommandEnd::Done;
  // AUTO_SW -1 keeps the close handling from asking to save again, so Unload is not held up by a
  // prompt.
  ports_.main_form.SetAutoSw(-1);
  ports_.main_form.Unload();
  return CommandEnd::ProgramEnds;
}

void ShellCommands::end_Click() {
  ports_.main_form.Unload();
}

void ShellCommands::Form_Unload() {
  MakeAppDirCurrent(state_);
  ports_.settings.SaveSetting(profile_.SettingsApp, kSettingsSection, kVerCheckFlagKey,
                              BoolToSetting(state_.VerCheckFlag));
}

}  // namespace shell
