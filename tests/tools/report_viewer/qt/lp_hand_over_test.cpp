#include "tools/report_viewer/qt/lp_hand_over.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/qt_app.h"
#include "tests/support/temp_folder.h"

namespace report_viewer::qt {
namespace {

// A print command that writes each argument it gets, one a line, beside
// itself and ends as body says.
std::filesystem::path FakeCommand(const std::filesystem::path& folder, const std::string& body) {
  const std::filesystem::path program = folder / "lp";
  std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/arguments\"\n"
                         << body << '\n';
  chmod(program.c_str(), 0755);
  return program;
}

std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

const PrinterJob kJob{"事務所 A3", "$(rm -rf ~); `x` -d 'y'", 2, true, PaperSides::One, "A4"};

// The command gets the arguments as they were built, each as one argument:
// nothing in the printer's name or the title is read by a shell.
TEST(LpHandOver, QueuesTheFileWithItsArgumentsAsTheyStand) {
  test::QtApp();
  test::TempFolder folder;
  const std::filesystem::path file = folder.path() / "print.pdf";
  std::ofstream(file) << "%PDF";
  LpHandOver hand_over(QString::fromStdString(FakeCommand(folder.path(), "exit 0").string()));
  EXPECT_EQ(hand_over.HandOver(kJob, file), std::nullopt);
  EXPECT_EQ(Lines(folder.path() / "arguments"), PrintCommandArguments(kJob, file));
}

// A command that is missing, fails or breaks down: the message names the
// printer and what went wrong, with the command's own words.
TEST(LpHandOver, SaysWhichPrinterAndWhyWhenTheFileIsNotQueued) {
  test::QtApp();
  struct Case {
    const char* name;
    const char* body;  // nullptr: no command at all
    std::vector<std::string> said;
  };
  const std::vector<Case> cases{
      {"missing", nullptr, {"プリンタ「事務所 A3」に印刷を送れませんでした。", "を起動できません"}},
      {"refused",
       "echo 'lp: Error - The printer or class does not exist.' >&2; exit 1",
       {"プリンタ「事務所 A3」に印刷を送れませんでした。", "終了コード 1",
        "lp: Error - The printer or class does not exist."}},
      {"broke down", "kill -KILL $$", {"プリンタ「事務所 A3」", "異常終了しました"}},
  };
  for (const Case& c : cases) {
    test::TempFolder folder;
    const std::filesystem::path program =
        c.body ? FakeCommand(folder.path(), c.body) : folder.path() / "lp";
    LpHandOver hand_over(QString::fromStdString(program.string()));
    const std::optional<std::string> why = hand_over.HandOver(kJob, folder.path() / "print.pdf");
    ASSERT_TRUE(why) << c.name;
    for (const std::string& s : c.said) {
      EXPECT_NE(why->find(s), std::string::npos) << c.name << ": " << *why;
    }
  }
}

}  // namespace
}  // namespace report_viewer::qt
