#include "ports/posix_process_port.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <filesystem>
#include <string>
#include <vector>

#include "common/line_file.h"
#include "tests/support/temp_folder.h"

namespace ports {
namespace {

namespace fs = std::filesystem;

const fs::path kProbe = PROCESS_PROBE;

ProgramRun Probe(std::vector<std::string> arguments, fs::path folder = fs::temp_directory_path()) {
  return {kProbe, std::move(arguments), std::move(folder)};
}

TEST(PosixProcessPort, ExitCodes) {
  PosixProcessPort port;
  for (const int code : {0, 3, 255}) {
    EXPECT_EQ(port.RunAndWait(Probe({"exit", std::to_string(code)})), (ProgramEnd{code}));
  }
}

// A program killed was started and gives no exit code; one that could not
// be started says why, as the system did.
TEST(PosixProcessPort, KilledOrNotStartedGivesNoExitCode) {
  test::TempFolder folder;
  PosixProcessPort port;
  EXPECT_EQ(port.RunAndWait(Probe({"kill"})), ProgramEnd{});
  EXPECT_EQ(port.RunAndWait({folder.path() / "no_such_program", {}, folder.path()}),
            (ProgramEnd{std::nullopt, ENOENT}));
  EXPECT_EQ(port.RunAndWait(Probe({"exit", "0"}, folder.path() / "no_such_folder")),
            (ProgramEnd{std::nullopt, ENOENT}));
  // A file that is not executable, and one that is but holds no program.
  ASSERT_TRUE(common::WriteFileBytes(folder.path() / "plain", "#!/bin/sh\nexit 0\n"));
  EXPECT_EQ(port.RunAndWait({folder.path() / "plain", {}, folder.path()}),
            (ProgramEnd{std::nullopt, EACCES}));
  ASSERT_TRUE(common::WriteFileBytes(folder.path() / "text", "exit 0\n"));
  fs::permissions(folder.path() / "text", fs::perms::owner_all);
  EXPECT_EQ(port.RunAndWait({folder.path() / "text", {}, folder.path()}),
            (ProgramEnd{std::nullopt, ENOEXEC}));
}

TEST(PosixProcessPort, ArgumentsArriveAsGivenInTheRunsFolder) {
  test::TempFolder folder;
  PosixProcessPort port;
  const std::vector<std::string> words = {"a b", "\"quoted\"", "$HOME;*", "断面 1.dxf", ""};
  std::vector<std::string> arguments{"record"};
  arguments.insert(arguments.end(), words.begin(), words.end());
  ASSERT_EQ(port.RunAndWait(Probe(arguments, folder.path())).exit_code, 0);
  const auto lines = common::ReadLines(folder.path() / "args.txt");
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, words);
}

TEST(PosixProcessPort, LetsTheCallerWorkBetweenPolls) {
  int polls = 0;
  PosixProcessPort port([&polls] { ++polls; }, std::chrono::milliseconds(5));
  EXPECT_EQ(port.RunAndWait(Probe({"sleep", "200"})).exit_code, 0);
  EXPECT_GT(polls, 5);
  // A killed program is seen by the polling wait too.
  EXPECT_EQ(port.RunAndWait(Probe({"kill"})), ProgramEnd{});
}

}  // namespace
}  // namespace ports
