#include "tools/report_viewer/qt/lp_hand_over.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <QApplication>
#include <QElapsedTimer>
#include <cerrno>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/qt_app.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/report_viewer/qt/run_events.h"

namespace report_viewer::qt {
namespace {

// A print command that writes each argument it gets, one a line, and its
// process id beside itself, and then runs body.
std::filesystem::path FakeCommand(const std::filesystem::path& folder, const std::string& body) {
  const std::filesystem::path program = folder / "lp";
  std::ofstream(program)
      << "#!/bin/sh\ncd \"$(dirname \"$0\")\"\nprintf '%s\\n' \"$@\" > arguments\n"
      << "echo $$ > pid\n"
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

// Whether the process that the fake command in folder ran as is gone.
bool CommandGone(const std::filesystem::path& folder) {
  const std::vector<std::string> pid = Lines(folder / "pid");
  return !pid.empty() && kill(std::stoi(pid[0]), 0) == -1 && errno == ESRCH;
}

// How a hand-over ended, as its done was told.
struct Outcome {
  bool ended = false;
  std::optional<std::string> problem;
};

// Starts handing file over and lets events run until it has ended.
Outcome HandOver(LpHandOver& hand_over, const PrinterJob& job, const std::filesystem::path& file) {
  Outcome out;
  const auto sending = hand_over.Start(job, file, [&out](std::optional<std::string> problem) {
    out.ended = true;
    out.problem = std::move(problem);
  });
  test::RunEventsWhile([&out] { return !out.ended; });
  return out;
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
  const Outcome out = HandOver(hand_over, kJob, file);
  EXPECT_TRUE(out.ended);
  EXPECT_EQ(out.problem, std::nullopt);
  EXPECT_EQ(Lines(folder.path() / "arguments"), PrintCommandArguments(kJob, file));
}

// A command that is missing, fails, breaks down or does not end within its
// limit: the message names the printer and what went wrong, with the
// command's own words.
TEST(LpHandOver, SaysWhichPrinterAndWhyWhenTheFileIsNotQueued) {
  test::QtApp();
  struct Case {
    const char* name;
    const char* body;  // nullptr: no command at all
    std::vector<std::string> said;
  };
  const std::vector<Case> cases{
      {"missing",
       nullptr,
       {"プリンタ「事務所 A3」に印刷を送れませんでした。", "を起動できません",
        "\nプログラム：lp\n"}},
      {"refused",
       "echo 'lp: Error - The printer or class does not exist.' >&2; exit 1",
       {"プリンタ「事務所 A3」に印刷を送れませんでした。", "終了コード 1",
        "lp: Error - The printer or class does not exist."}},
      {"broke down", "kill -KILL $$", {"プリンタ「事務所 A3」", "異常終了しました"}},
      {"no end", "exec sleep 30", {"プリンタ「事務所 A3」", "1 秒たっても終わらないため"}},
  };
  for (const Case& c : cases) {
    test::TempFolder folder;
    const std::filesystem::path program =
        c.body ? FakeCommand(folder.path(), c.body) : folder.path() / "lp";
    LpHandOver hand_over(QString::fromStdString(program.string()), 1000);
    const Outcome out = HandOver(hand_over, kJob, folder.path() / "print.pdf");
    ASSERT_TRUE(out.ended) << c.name;
    ASSERT_TRUE(out.problem) << c.name;
    for (const std::string& s : c.said) {
      EXPECT_NE(out.problem->find(s), std::string::npos) << c.name << ": " << *out.problem;
    }
    if (c.body) {
      EXPECT_TRUE(CommandGone(folder.path())) << c.name;
    } else {
      EXPECT_NE(out.problem->find("\n探したフォルダ：" + folder.path().string()), std::string::npos)
          << *out.problem;
    }
  }
}

// The print command, looked for by its name in the folders of the search
// path and not found there, is named with those folders.
TEST(LpHandOver, CommandNotFoundIsNamedWithTheFoldersSearched) {
  test::QtApp();
  test::TempFolder folder;
  const std::string path = (folder.path() / "a").string() + ":" + (folder.path() / "b").string();
  const test::ScopedEnv search("PATH", path.c_str());
  LpHandOver hand_over(QStringLiteral("lp"), 1000);
  const Outcome out = HandOver(hand_over, kJob, folder.path() / "print.pdf");
  ASSERT_TRUE(out.problem);
  EXPECT_EQ(*out.problem,
            "プリンタ「事務所 A3」に印刷を送れませんでした。\n印刷コマンド lp を起動できません。"
            "CUPS のクライアント (cups-client) が入っているか確かめてください。\n"
            "プログラム：lp\n探したフォルダ：" +
                (folder.path() / "a").string() + "、" + (folder.path() / "b").string());
}

// A print system slow to take the file holds up nothing: the hand-over
// starts at once, the event loop keeps turning while the command runs, and
// its end comes through the event loop.
TEST(LpHandOver, RunsBehindTheCaller) {
  test::QtApp();
  test::TempFolder folder;
  LpHandOver hand_over(QString::fromStdString(FakeCommand(folder.path(), "sleep 1").string()));
  Outcome out;
  QElapsedTimer clock;
  clock.start();
  const auto sending =
      hand_over.Start(kJob, folder.path() / "print.pdf", [&out](std::optional<std::string> p) {
        out.ended = true;
        out.problem = std::move(p);
      });
  EXPECT_LT(clock.elapsed(), 500);
  EXPECT_FALSE(out.ended);
  const qint64 longest_turn = test::RunEventsWhile([&out] { return !out.ended; });
  EXPECT_TRUE(out.ended);
  EXPECT_EQ(out.problem, std::nullopt);
  EXPECT_GE(clock.elapsed(), 900);
  EXPECT_LT(longest_turn, 500);
}

// A hand-over let go before it has ended (the window closed): the command
// is let queue the file, for what is left of its limit, and stopped after
// that; nobody is told.
TEST(LpHandOver, LetGoTheCommandIsWaitedForWithinItsLimit) {
  test::QtApp();
  struct Case {
    const char* name;
    const char* body;
    int limit_ms;
    bool ends;  // queues the file before it is stopped
    qint64 at_least_ms;
  };
  const std::vector<Case> cases{
      {"ends in time", "sleep 0.5; touch ended", 5000, true, 300},
      {"does not end", "exec sleep 30", 1000, false, 500},
  };
  for (const Case& c : cases) {
    test::TempFolder folder;
    LpHandOver hand_over(QString::fromStdString(FakeCommand(folder.path(), c.body).string()),
                         c.limit_ms);
    bool told = false;
    auto sending = hand_over.Start(kJob, folder.path() / "print.pdf",
                                   [&told](std::optional<std::string>) { told = true; });
    // Started, as a command is by the time the window can be closed.
    test::RunEventsWhile([&folder] { return !std::filesystem::exists(folder.path() / "pid"); });
    QElapsedTimer clock;
    clock.start();
    sending.reset();
    EXPECT_GE(clock.elapsed(), c.at_least_ms) << c.name;
    EXPECT_LT(clock.elapsed(), 5000) << c.name;
    EXPECT_EQ(std::filesystem::exists(folder.path() / "ended"), c.ends) << c.name;
    EXPECT_TRUE(CommandGone(folder.path())) << c.name;
    QApplication::processEvents();
    EXPECT_FALSE(told) << c.name;
  }
}

}  // namespace
}  // namespace report_viewer::qt
