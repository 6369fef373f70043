// The profile and the positions computed on several threads give the same
// files, byte for byte, and the same notices in the same order as on one.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/largest_project.h"
#include "common/line_file.h"
#include "setleng/driver/driver.h"
#include "setleng/reports/engine_reports.h"
#include "tests/support/recording_notices.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct RunOutput {
  int exit_code = 0;
  std::vector<std::string> notices;
  std::map<std::string, std::string> files;  // every file of the folder by name
};

// Line 2 of a report data file is the local time of the run, which two runs
// need not share: it must have the stamp's form and is left out.
std::string WithoutStamp(const std::string& name, const std::string& bytes) {
  const std::vector<std::string> lines = common::SplitLines(bytes);
  EXPECT_GE(lines.size(), 2u) << name;
  if (lines.size() < 2) return bytes;
  EXPECT_EQ(lines[1].size(), 39u) << name;
  const std::size_t first = bytes.find("\r\n") + 2;
  return bytes.substr(0, first) + "(stamp)" + bytes.substr(bytes.find("\r\n", first));
}

RunOutput RunOn(const std::string& condition, int threads) {
  test::TempFolder folder;
  EXPECT_TRUE(common::WriteFileBytes(folder.path() / "CAL_TNK.DAT", condition));
  test::RecordingNotices notices;
  setleng::EngineReports reports;
  RunOutput out;
  out.exit_code = setleng::run_engine(folder.path(), notices, reports, threads);
  out.notices = notices.shown;
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename().string();
    const std::string bytes = common::ReadFileBytes(entry.path()).value_or("(unreadable)");
    out.files[name] = name.ends_with(".PDT") ? WithoutStamp(name, bytes) : bytes;
  }
  return out;
}

// files: how many the folder holds after the run.
void ExpectSameRun(const std::string& condition, std::size_t files) {
  const RunOutput one = RunOn(condition, 1);
  const RunOutput eight = RunOn(condition, 8);
  EXPECT_EQ(one.exit_code, 0);
  EXPECT_EQ(eight.exit_code, one.exit_code);
  EXPECT_EQ(eight.notices, one.notices);
  ASSERT_EQ(eight.files.size(), one.files.size());
  for (const auto& [name, bytes] : one.files) {
    const auto other = eight.files.find(name);
    ASSERT_NE(other, eight.files.end()) << name;
    EXPECT_TRUE(other->second == bytes) << name << " differs";
  }
  EXPECT_EQ(one.files.size(), files);
}

TEST(EngineThreads, LargestProjectGivesTheSameFilesOnOneAndOnEightThreads) {
  // The condition file, the echo, four tables, the summary report with its
  // two plots, and each position's report with its two plots.
  ExpectSameRun(bench::LargestProject().Bytes(), 1 + 1 + 4 + 3 + 40 * 3);
}

// A lens in the top layer under four positions (in place of the lowest
// layer, so that a column keeps to 40 sublayers), and a layer without a
// LogCv-LogP curve: one box names each cause once, the missing curve with
// every position and the lens with its four, and no position has a time
// part.
TEST(EngineThreads, NoticesComeInTheSameOrderOnOneAndOnEightThreads) {
  test::ConditionFile c = bench::LargestProject();
  c.soils.pop_back();
  test::CondSoil lens = c.soils[0];
  lens.outline = test::Rectangle(40.013, 60.013, -0.3, -0.5);
  lens.name = "挟み層";
  c.soils.push_back(lens);
  c.soils[1].cv.clear();
  const std::string condition = c.Bytes();

  const RunOutput one = RunOn(condition, 1);
  ASSERT_EQ(one.notices.size(), 1u);
  EXPECT_EQ(one.notices[0],
            "計算上の注意: 【LogCv-LogP曲線】未登録の土層があります。時間曲線を作成できません。\n"
            "（計算位置「No.1」(x=2.500m)、「No.2」(x=7.500m)、「No.3」(x=12.500m)ほか、全40か所）"
            "\n\n"
            "【土層ブロック注意】計算位置(42.500m)の鉛直断面\n"
            "S1の層内に存在する中間層(S40)は省略します。\n"
            "（計算位置「No.9」(x=42.500m)、「No.10」(x=47.500m)、「No.11」(x=52.500m)ほか、"
            "全4か所）");
  ExpectSameRun(condition, 1 + 1 + 4 + 3 + 40 * 2);
}

}  // namespace
