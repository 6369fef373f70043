// Brelpred: the hyperbolic settlement prediction program. It starts through
// the shared shell (single instance, program folder, version, splash, the
// updater's start-up run) and then shows its main window.
#include <QApplication>

#include "brelpred/window/qt/main_window.h"
#include "brelpred/window/qt/platform_ports.h"
#include "platform/event_process_port.h"
#include "platform/program_title.h"
#include "platform/qt_message_box.h"
#include "shell/qt/platform_ports.h"
#include "shell/qt/program_setup.h"
#include "shell/qt/splash_form.h"
#include "shell/shell_profile.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const shell::ShellProfile& profile = shell::kBrelpredProfile;
  platform::SetProgramTitle(std::string(profile.ProgramTitle));
  shell::qt::SetUpProgram(app, profile);

  shell::ShellState state;
  brelpred::window::Session session;
  shell::qt::PlatformSettings settings;
  shell::qt::PlatformInstance instance(profile.SettingsApp);
  platform::QtMessageBox messages;
  platform::EventProcessPort process;
  shell::qt::frmSplash splash(profile, state);
  brelpred::window::qt::f2 main_form(session, state, settings, &splash);

  const shell::StartupPorts ports{instance, messages, settings, splash, process, main_form};
  const auto folder = QCoreApplication::applicationDirPath().toStdString();
  if (shell::Main(profile, folder, state, ports) == shell::StartOutcome::ProgramEnds) return 0;
  return app.exec();
}
