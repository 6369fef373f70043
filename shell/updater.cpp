#include "shell/updater.h"

#include "common/app_dir.h"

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

}  // namespace shell
