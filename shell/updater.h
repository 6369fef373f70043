#pragma once
// The outside updater "Novabump" in the program folder. At start-up it gets
// the text True or False (whether to look for a new version); from the help
// menu it gets no argument. Its exit code tells the program what to do.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "ports/message_box.h"
#include "ports/process_port.h"

namespace shell {

inline constexpr const char* kUpdaterProgram = "Novabump";
// The updater is about to replace the program: end at once.
inline constexpr int kUpdaterEndProgram = 3;
// Any other code (0 nothing to do, 1 or 2 a failed check) lets the program
// go on. The platform's wait polls past the still-active code 259.

// The run of the updater: its file in app_dir (any case), the arguments,
// app_dir as its folder.
ports::ProgramRun UpdaterRun(const std::filesystem::path& app_dir,
                             std::optional<std::string> argument);

// True when the run's end asks the program to end. An updater that cannot
// be started or is killed lets the program go on.
inline bool UpdaterEndsProgram(const ports::ProgramEnd& end) {
  return end.exit_code == kUpdaterEndProgram;
}

// Runs the updater and waits for it; one that could not be started is
// said, naming it, the folder it was looked for in and why (a warning with
// the program's title as caption).
ports::ProgramEnd RunUpdater(ports::ProcessPort& process, ports::MessageBoxPort& messages,
                             std::string_view program_title, const ports::ProgramRun& run);

}  // namespace shell
