#pragma once
// The shell's commands in the main form: the help menu (manual, FAQ page,
// version box, update history, update now, update check at start-up), the
// exit command and the main form's unload. The main form owns one and
// connects its menu items to it.
#include <string>

#include "ports/message_box.h"
#include "ports/process_port.h"
#include "shell/settings_port.h"
#include "shell/shell_ports.h"
#include "shell/shell_profile.h"
#include "shell/shell_state.h"

namespace shell {

struct CommandPorts {
  SettingsPort& settings;
  ports::MessageBoxPort& messages;
  ports::ProcessPort& process;
  DocumentOpenPort& documents;
  AboutBoxPort& about_box;
  MainFormPort& main_form;
  ProjectSavePort& project;
};

enum class CommandEnd {
  Done,         // the program goes on
  ProgramEnds,  // the main form was unloaded: leave the event loop
};

class ShellCommands {
 public:
  ShellCommands(const ShellProfile& profile, ShellState& state, const CommandPorts& ports)
      : profile_(profile), state_(state), ports_(ports) {}

  // Opens "操作説明.pdf" of the program folder. When the file is missing,
  // says that no manual is installed; when no program opens it,
  // "pdfファイルに関連づけられたアプリケーションが見つかりません" (warning).
  void help_Click();
  // Opens the FAQ page; when no browser opens it, says so with the address
  // (warning).
  void faq_Click();
  // Opens what line 7 of "Novabump.inf" names; when the file or the line
  // is missing, says that no update history is registered. When the
  // document cannot be opened,
  // says why (no browser, a missing file, no program for its type) with
  // the address or file (warning).
  void revrec_Click();
  // The version box, modal.
  void ver_Click();
  // Toggles VerCheckFlag and newver's check mark; saved by Form_Unload.
  void newver_Click();
  // Offers to save a changed project ("EDT" against "ORG"; Cancel, or a save
  // that was cancelled or failed, ends the command), then runs the updater
  // without arguments and waits. Exit code 3: AUTO_SW := -1, the main form
  // is unloaded without its prompt, and the program ends.
  CommandEnd update_Click();
  // Unloads the main form; its close handling may keep it open.
  void end_Click();
  // The main form's unload: AppDir current, VerCheckFlag saved as "True" or
  // "False" under "Settings".
  void Form_Unload();

 private:
  void ShowWarning(const std::string& text);

  const ShellProfile& profile_;
  ShellState& state_;
  CommandPorts ports_;
};

}  // namespace shell
