// Kosmcalc: the shared start-up with the settlement program's profile, then
// the main window's event loop.
#include <QApplication>

#include "common/app_dir.h"
#include "kosmcalc/mainwin/qt/form1.h"
#include "kosmcalc/mode_form_opener.h"
#include "kosmcalc/model/project_instance.h"
#include "platform/event_process_port.h"
#include "platform/program_title.h"
#include "platform/qt_message_box.h"
#include "shell/qt/platform_ports.h"
#include "shell/qt/program_setup.h"
#include "shell/qt/splash_form.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // One profile supplies the title, the Qt setup and the settings application name for this
  // program.
  const shell::ShellProfile& profile = shell::kKosmcalcProfile;
  platform::SetProgramTitle(std::string(profile.ProgramTitle));
  shell::qt::SetUpProgram(app, profile);

  // These objects are declared before form, which is given references to them, so they are
  // destroyed after it.
  shell::ShellState state;
  shell::qt::PlatformInstance instance(profile.SettingsApp);
  shell::qt::PlatformSettings settings;
  shell::qt::PlatformDocuments documents;
  platform::QtMessageBox messages;
  platform::EventProcessPort process;
  shell::qt::frmSplash splash(profile, state);

  // The view and pick state live beside the project for the whole run.
  kosmcalc::model::ViewState view;
  kosmcalc::model::PickState picks;
  kosmcalc::mainwin::qt::Form1 form(kosmcalc::mainwin::qt::Form1Context{
      kosmcalc::model::TheProject, kosmcalc::model::TheProgramFiles, view, picks, state, settings,
      messages, process, documents, splash});
  // The connections are held in a local until main returns, so they last through the event loop.
  const auto dialogs = kosmcalc::ConnectDialogs(form, kosmcalc::model::TheProject, picks);

  // The shared start-up runs with these ports; if it decides the program ends, main returns 0
  // without entering the event loop.
  const shell::StartOutcome outcome = shell::Main(
      profile, common::ProgramFolder(), state,
      shell::StartupPorts{instance, messages, settings, splash, process, form});
  if (outcome == shell::StartOutcome::ProgramEnds) return 0;
  return app.exec();
}
