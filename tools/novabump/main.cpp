// Novabump: the updater the window programs start, as a stand-in. The suite
// has no update server and is not to reach any network, so it never finds a
// new version: it says so and ends with a code that lets the program go on.
//
// Command lines: "Novabump True" or "Novabump False" at a program's start
// (whether the user asked for a check at start-up), "Novabump" alone from
// the help menu's update command. Exit codes: 0 nothing was to be checked,
// 1 no newer version could be checked, 2 a command line it does not know.
// It never ends with 3, which would make the program end for an update.
#include <cstdio>
#include <string_view>

#include "shell/updater.h"

namespace {

constexpr int kNothingToCheck = 0;
constexpr int kCannotCheck = 1;
constexpr int kUnknownCommandLine = 2;
static_assert(kNothingToCheck != shell::kUpdaterEndProgram &&
              kCannotCheck != shell::kUpdaterEndProgram &&
              kUnknownCommandLine != shell::kUpdaterEndProgram);

int CannotCheck() {
  std::fputs("Novabump: 最新バージョンを確認できません（更新サーバーがありません）。\n", stderr);
  return kCannotCheck;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 1) return CannotCheck();
  if (argc == 2) {
    const std::string_view flag = argv[1];
    if (flag == "False") return kNothingToCheck;
    if (flag == "True") return CannotCheck();
  }
  std::fputs("usage: Novabump [True|False]\n", stderr);
  return kUnknownCommandLine;
}
