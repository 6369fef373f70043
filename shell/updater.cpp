/*
 * Builds the updater's run and runs it, warning when it cannot be started; callers decide from the
 * exit code whether to end.
 */
#include "shell/updater.h"

#include "common/app_dir.h"
#include "shell/shell_texts.h"

namespace shell {

ports::ProgramRun UpdaterRun(const std::filesystem::path& app_dir,
                             std::optional<std::string> argument) {
  ports::ProgramRun run;
  run.program =
      common::FindFileNoCase(app_dir, kUpdaterProgram).value_or(app_dir / kUpdaterProgram);
  if (argument) run.arguments.push_back(std::move(*argument));
  run.folder = app_dir;
  return run;
}

ports::ProgramEnd RunUpdater(ports::ProcessPort& process, ports::MessageBoxPort& messages,
                             std::string_view program_title, const ports::ProgramRun& run) {
  const ports::ProgramEnd end = process.RunAndWait(run);
  if (!end.Started()) {
    ports::Message message;
    message.text = ports::NotStartedMessage(kUpdaterNotStartedText, run, end.start_error);
    message.icon = ports::MessageIcon::Warning;
    message.caption = std::string(program_title);
    messages.Show(message);
  }
  return end;
}

}  // namespace shell
