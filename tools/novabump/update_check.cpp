/*
 * Maps the updater's command line to an exit code. No arguments, or a lone "True", tell the user
 * that no check can be made. A lone "False" ends quietly, and anything else prints the usage line.
 */
#include "tools/novabump/update_check.h"

#include <cstdio>

#include "shell/updater.h"

namespace novabump {

// None of these codes may equal the code that makes the calling program end.
static_assert(kNothingToCheck != shell::kUpdaterEndProgram &&
              kCannotCheck != shell::kUpdaterEndProgram &&
              kUnknownCommandLine != shell::kUpdaterEndProgram);

int CheckForUpdate(std::span<const std::string_view> args, const Tell& tell) {
  const bool check_asked = args.empty() || (args.size() == 1 && args[0] == "True");
  if (check_asked) {
    tell(kCannotCheckText, kCaption);
    return kCannotCheck;
  }
  if (args.size() == 1 && args[0] == "False") return kNothingToCheck;
  std::fputs("usage: Novabump [True|False]\n", stderr);
  return kUnknownCommandLine;
}

}  // namespace novabump
