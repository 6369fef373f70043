#pragma once
// Starting another program (the DXF pre-converter, the engine, the updater)
// and waiting for it to end. The window side keeps processing its events
// while it waits.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ports {

struct ProgramRun {
  std::filesystem::path program;
  std::vector<std::string> arguments;  // each passed as one argument, no quoting needed
  std::filesystem::path folder;        // working directory of the program
};

class ProcessPort {
 public:
  virtual ~ProcessPort() = default;
  // The program's exit code, or nothing when it could not be started or
  // did not end normally (killed by a signal).
  virtual std::optional<int> RunAndWait(const ProgramRun& run) = 0;
};

}  // namespace ports
