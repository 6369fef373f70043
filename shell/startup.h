#pragma once
// The start-up of a window program, shared by both: single instance,
// program folder, engine check, version text, splash, the updater's start-up
// run, then the main form.
#include <filesystem>

#include "ports/message_box.h"
#include "ports/process_port.h"
#include "shell/settings_port.h"
#include "shell/shell_ports.h"
#include "shell/shell_profile.h"
#include "shell/shell_state.h"

namespace shell {

struct StartupPorts {
  InstancePort& instance;
  ports::MessageBoxPort& messages;
  SettingsPort& settings;
  SplashPort& splash;
  ports::ProcessPort& process;
  MainFormPort& main_form;
};

enum class StartOutcome {
  MainFormShown,  // run the event loop
  ProgramEnds,    // end now: nothing else is shown
};

// The start-up in its order:
// 1. another instance runs: "このアプリケーションは既に起動しています。"
//    (critical, "ロードエラー"), end;
// 2. AppDir := program_folder, made the current directory;
// 3. the profile's engine file missing there: the three-line message, with
//    the engine and the folder (critical, "エラー"), end;
// 4. VersionText := first item of "SYSVER.DAT" (empty when missing);
// 5. the splash is shown;
// 6. VerCheckFlag := setting "Settings"/"VerCheckFlag", default "False";
// 7. the updater runs with "True" or "False" and is waited for; exit code 3
//    closes the splash and ends the program; an updater that cannot be
//    started is said (RunUpdater), and the start goes on;
// 8. the main form is shown.
// Nothing is written on any path.
StartOutcome Main(const ShellProfile& profile, const std::filesystem::path& program_folder,
                  ShellState& state, const StartupPorts& ports);

}  // namespace shell
