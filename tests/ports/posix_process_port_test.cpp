#include "ports/posix_process_port.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(port.RunAndWait(Probe({"exit", "0"})), 0);
  EXPECT_EQ(port.RunAndWait(Probe({"exit", "3"})), 3);
  EXPECT_EQ(port.RunAndWait(Probe({"exit", "255"})), 255);
}

TEST(PosixProcessPort, KilledOrNotStartedGivesNothing) {
  test::TempFolder folder;
  PosixProcessPort port;
  EXPECT_EQ(port.RunAndWait(Probe({"kill"})), std::nullopt);
  EXPECT_EQ(port.RunAndWait({folder.path() / "no_such_program", {}, folder.path()}), std::nullopt);
  EXPECT_EQ(port.RunAndWait(Probe({"exit", "0"}, folder.path() / "no_such_folder")), std::nullopt);
  // A file that is not executable.
  ASSERT_TRUE(common::WriteFileBytes(folder.path() / "plain", "#!/bin/sh\nexit 0\n"));
  EXPECT_EQ(port.RunAndWait({folder.path() / "plain", {}, folder.path()}), std::nullopt);
}

TEST(PosixProcessPort, ArgumentsArriveAsGivenInTheRunsFolder) {
  test::TempFolder folder;
  PosixProcessPort port;
  const std::vector<std::string> words = {"a b", "\"quoted\"", "$HOME;*", "断面 1.dxf", ""};
  std::vector<std::string> arguments{"record"};
  arguments.insert(arguments.end(), words.begin(), words.end());
  ASSERT_EQ(port.RunAndWait(Probe(arguments, folder.path())), 0);
  const auto lines = common::ReadLines(folder.path() / "args.txt");
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, words);
}

TEST(PosixProcessPort, LetsTheCallerWorkBetweenPolls) {
  int polls = 0;
  PosixProcessPort port([&polls] { ++polls; }, std::chrono::milliseconds(5));
  EXPECT_EQ(port.RunAndWait(Probe({"sleep", "200"})), 0);
  EXPECT_GT(polls, 5);
  // A killed program is seen by the polling wait too.
  EXPECT_EQ(port.RunAndWait(Probe({"kill"})), std::nullopt);
}

}  // namespace
}  // namespace ports
