/*
 * Runs the shared start-up sequence, ending early with a critical message when another instance
 * runs or the engine file is missing. It fills ShellState's AppDir, VersionText and VerCheckFlag
 * for later commands and writes no settings. The splash stays up during the updater's wait and is
 * closed here only when the updater ends the program.
 */
#include "shell/startup.h"

#include <cerrno>
#include <string>

#include "common/app_dir.h"
#include "common/start_failure.h"
#include "shell/setting_bool.h"
#include "shell/shell_texts.h"
#include "shell/updater.h"
#include "shell/version_file.h"

namespace shell {

namespace {

using ports::Message;
using ports::MessageIcon;

void ShowCritical(ports::MessageBoxPort& messages, const std::string& text, const char* caption) {
  Message message;
  message.text = text;
  message.icon = MessageIcon::Critical;
  message.caption = caption;
  messages.Show(message);
}

}  // namespace

StartOutcome Main(const ShellProfile& profile, const std::filesystem::path& program_folder,
                  ShellState& state, const StartupPorts& ports) {
  if (ports.instance.PreviousInstance()) {
    ShowCritical(ports.messages, kAlreadyRunningText, kLoadErrorCaption);
    return StartOutcome::ProgramEnds;
  }

  state.AppDir = program_folder;
  MakeAppDirCurrent(state);

  // An empty EngineFile skips the check; ENOENT is passed as the reason the engine could not be
  // found.
  if (!profile.EngineFile.empty() && !common::FindFileNoCase(state.AppDir, profile.EngineFile)) {
    ShowCritical(ports.messages,
                 common::NotStartedMessage(kEngineMissingText, profile.EngineFile,
                                           state.AppDir.string(), ENOENT),
                 kErrorCaption);
    return StartOutcome::ProgramEnds;
  }

  state.VersionText = ReadVersionText(state.AppDir).value_or(std::string());

  ports.splash.Show();

  // A missing key yields "False", so the start-up version check stays off until the user turns it
  // on.
  state.VerCheckFlag = SettingToBool(
      ports.settings.GetSetting(profile.SettingsApp, kSettingsSection, kVerCheckFlagKey, "False"));

  const ports::ProgramEnd updater =
      RunUpdater(ports.process, ports.messages, profile.ProgramTitle,
                 UpdaterRun(state.AppDir, BoolToSetting(state.VerCheckFlag)));
  if (UpdaterEndsProgram(updater)) {
    ports.splash.Close();
    return StartOutcome::ProgramEnds;
  }

  ports.main_form.Show();
  return StartOutcome::MainFormShown;
}

}  // namespace shell
