/*
 * Makes the program folder the current directory, reporting failure instead of throwing.
 */
#include "shell/shell_state.h"

namespace shell {

bool MakeAppDirCurrent(const ShellState& state) {
  std::error_code ec;
  std::filesystem::current_path(state.AppDir, ec);
  return !ec;
}

}  // namespace shell
