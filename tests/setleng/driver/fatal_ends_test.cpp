// How a run that ends on a fatal condition says why: always with exit code
// 1, one message that is not empty, and none of its outputs left.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/line_file.h"
#include "setleng/driver/driver.h"
#include "tests/setleng/driver/engine_fixture.h"
#include "tests/setleng/input/condition_fixture.h"
#include "tests/support/recording_notices.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Fails where the condition report is written, after everything else.
class ThrowingReports : public setleng::ReportWriters {
 public:
  explicit ThrowingReports(std::function<void()> fail) : fail_(std::move(fail)) {}
  void write_condition_report(const setleng::EngineRun&) override { fail_(); }

 private:
  std::function<void()> fail_;
};

TEST(FatalEnd, EveryWayToExitCodeOneShowsOneMessageThatIsNotEmpty) {
  struct Case {
    const char* what;
    std::function<void()> fail;
    std::string shown;
  };
  const std::string unexplained = "error: 計算中にエラーが発生したため、計算を終了します。";
  const Case cases[] = {
      {"a fatal condition without a text",
       [] {
         throw setleng::FatalError{"", ""};
       },
       unexplained},
      {"a fatal condition with its text",
       [] {
         throw setleng::FatalError{"帳票を書き込めません。", "error"};
       },
       "error: 帳票を書き込めません。"},
      {"memory running out", [] { throw std::bad_alloc(); },
       "error: メモリが不足しているため、計算を終了します。"},
      {"a library's exception", [] { throw std::runtime_error("disk gone"); },
       unexplained + "\n（disk gone）"},
      {"a library's exception without words", [] { throw std::runtime_error(""); }, unexplained},
      {"anything else", [] { throw 42; }, unexplained},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempFolder folder;
    ASSERT_TRUE(test::WriteCondition(folder.path(), test::ClayUnderWideStrip(1)));
    test::RecordingNotices notices;
    ThrowingReports reports(c.fail);
    EXPECT_EQ(setleng::run_engine(folder.path(), notices, reports), 1);
    EXPECT_EQ(notices.shown, std::vector<std::string>{c.shown});
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder.path()))
      left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"CAL_TNK.DAT"});
  }
}

// The small project with one block's outline walked the other way round,
// as an older or hand-made file may hold it: its vertex lines from line
// `first` on name the same points in the opposite order.
std::vector<std::string> WithOutlineReversed(int first, const std::vector<std::string>& reversed) {
  std::vector<std::string> lines = test::SmallConditionLines();
  for (std::size_t k = 0; k < reversed.size(); ++k)
    test::ReplaceLine(lines, first + static_cast<int>(k), {reversed[k]});
  return lines;
}

const std::vector<std::string> kEmbReversed = {"1,4,\"盛土構成点番号\"", "2,14,\"盛土構成点番号\"",
                                               "3,13,\"盛土構成点番号\"", "4,2,\"盛土構成点番号\""};
const std::vector<std::string> kCutReversed = {"1,3,\"切土構成点番号\"", "2,14,\"切土構成点番号\"",
                                               "3,13,\"切土構成点番号\""};

std::map<std::string, std::string> FolderBytes(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder))
    files[entry.path().filename().string()] = common::ReadFileBytes(entry.path()).value_or("?");
  return files;
}

// Its embankment "盛土一" (M1, lines 75 to 78: points 2, 13, 14, 4, that is
// 15 0, 20 3, 30 3, 35 0) or its cut "切土" (K1, lines 85 to 87: points 13,
// 14, 3, that is 20 3, 30 3, 25 0) walked counter-clockwise cannot be
// divided into strips: the run ends there naming the block, on one thread
// as on eight, and the outputs of the project's earlier run stay as they
// were.
TEST(FatalEnd, ABlockThatCannotBeDividedIsNamed) {
  struct Case {
    int first;  // line of the block's first vertex
    const std::vector<std::string>& reversed;
    const char* block;
    const char* command;  // that recognises it again in the section editor
  };
  const Case cases[] = {
      {75, kEmbReversed, "盛土ブロックM1「盛土一」", "「ブロック編集」の「再認識」"},
      {85, kCutReversed, "切土ブロックK1「切土」", "「施工前地形編集」の「切土再認識」"}};
  const std::string small = test::JoinCrLf(test::SmallConditionLines());
  for (const Case& c : cases) {
    for (const int threads : {1, 8}) {
      SCOPED_TRACE(testing::Message() << c.block << ", threads " << threads);
      test::TempFolder folder;
      const test::EngineOutcome earlier = test::RunWithReports(folder.path(), small, threads);
      ASSERT_EQ(earlier.code, 0);
      ASSERT_GT(earlier.files.size(), 10u);
      std::map<std::string, std::string> before = FolderBytes(folder.path());

      const std::string reversed = test::JoinCrLf(WithOutlineReversed(c.first, c.reversed));
      const test::EngineOutcome run = test::RunWithReports(folder.path(), reversed, threads);
      EXPECT_EQ(run.code, 1);
      EXPECT_EQ(run.notices, std::vector<std::string>{
                                 std::string("error:  ERROR:ブロック分割 \n") + c.block +
                                 "の外形線を帯状に分割できません。\n"
                                 "外形線が時計回りで自身と交差していないことを確かめるか、" +
                                 c.command +
                                 "でブロックを認識し直してください。\n"
                                 "計算を終了します。"});
      before["CAL_TNK.DAT"] = reversed;
      EXPECT_EQ(FolderBytes(folder.path()), before);
    }
  }
}

// Without cut preload (line 6) the cut blocks take no part in the run, so a
// cut block that cannot be divided does not end it (the run tells only the
// project's own notice of a sand curve read past its end).
TEST(FatalEnd, AnUndividableCutBlockIsNoMatterWithoutCutPreload) {
  std::vector<std::string> lines = WithOutlineReversed(85, kCutReversed);
  ASSERT_EQ(lines[5], "1");
  lines[5] = "0";
  test::TempFolder folder;
  const test::EngineOutcome run = test::RunWithReports(folder.path(), test::JoinCrLf(lines));
  EXPECT_EQ(run.code, 0);
  ASSERT_EQ(run.notices.size(), 1u);
  EXPECT_TRUE(run.notices[0].starts_with("沈下量計算注意: S2の圧力")) << run.notices[0];
}

}  // namespace
