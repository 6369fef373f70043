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
// LogCv-LogP curve: every position shows a notice, four of them two, and
// none has a time part.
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
  int nested = 0;
  for (const std::string& notice : one.notices)
    nested += notice.find("中間層(S40)") != std::string::npos;
  EXPECT_EQ(nested, 4);
  EXPECT_EQ(one.notices.size(), 44u);
  ExpectSameRun(condition, 1 + 1 + 4 + 3 + 40 * 2);
}

}  // namespace
