#pragma once
// Starting another program (the DXF pre-converter, the engine, the updater)
// and waiting for it to end. The window side keeps processing its events
// while it waits.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ports {

struct ProgramRun {
  std::filesystem::path program;
  std::vector<std::string> arguments;  // each passed as one argument, no quoting needed
  std::filesystem::path folder;        // working directory of the program
};

// How a run ended.
struct ProgramEnd {
  // The program's exit code; nothing when it could not be started or did
  // not end normally (killed by a signal).
  std::optional<int> exit_code;
  // Why it could not be started, as an errno (ENOENT: no such file,
  // EACCES: not executable); 0 once it was started.
  int start_error = 0;

  bool Started() const { return start_error == 0; }
  bool operator==(const ProgramEnd&) const = default;
};

class ProcessPort {
 public:
  virtual ~ProcessPort() = default;
  // Starts the program and waits until it has ended.
  virtual ProgramEnd RunAndWait(const ProgramRun& run) = 0;
};

// text, then the program run was to start, the folder it was looked for in
// and why it could not be started (start_error), each on a line of its own.
std::string NotStartedMessage(std::string_view text, const ProgramRun& run, int start_error);

}  // namespace ports
