#include "shell/startup.h"

#include "common/app_dir.h"
#include "shell/setting_bool.h"
#include "shell/shell_texts.h"
#include "shell/updater.h"
#include "shell/version_file.h"

namespace shell {

namespace {

using ports::Message;
using ports::MessageIcon;

void ShowCritical(ports::MessageBoxPort& messages, const char* text, const char* caption) {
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

  if (!profile.EngineFile.empty() && !common::FindFileNoCase(state.AppDir, profile.EngineFile)) {
    ShowCritical(ports.messages, kEngineMissingText, kErrorCaption);
    return StartOutcome::ProgramEnds;
  }

  state.VersionText = ReadVersionText(state.AppDir).value_or(std::string());

  ports.splash.Show();

  state.VerCheckFlag = SettingToBool(
      ports.settings.GetSetting(profile.SettingsApp, kSettingsSection, kVerCheckFlagKey, "False"));

  const auto code =
      ports.process.RunAndWait(UpdaterRun(state.AppDir, BoolToSetting(state.VerCheckFlag)));
  if (UpdaterEndsProgram(code)) {
    ports.splash.Close();
    return StartOutcome::ProgramEnds;
  }

  ports.main_form.Show();
  return StartOutcome::MainFormShown;
}

}  // namespace shell
