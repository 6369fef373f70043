#pragma once
// A program folder holding the reports of a real run of each program: the
// engine on the example project (examples/CAL_TNK.DAT), the check list made
// from its condition echo, and the prediction program's reports of a
// two-station project. Built once per test program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "brelpred/core/data_file.h"
#include "brelpred/core/report_run.h"
#include "common/line_file.h"
#include "kosmcalc/mainwin/check_list_report.h"
#include "kosmcalc/model/project.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace test {

class FixedClock final : public brelpred::ReportClock {
 public:
  reportdata::StampTime Now() const override { return {26, 1, 5, 9, 7, 30}; }
};

// The example project's condition file with lines replaced (1-based line
// number and its new text), run by the engine in folder.
inline void RunExample(const std::filesystem::path& folder,
                       const std::vector<std::pair<int, std::string>>& edits) {
  namespace fs = std::filesystem;
  const fs::path source = fs::path(SUITE_FIXTURES).parent_path().parent_path();
  std::string bytes = common::ReadFileBytes(source / "examples" / "CAL_TNK.DAT").value_or("");
  for (const auto& [line, text] : edits) {
    std::size_t start = 0;
    for (int k = 1; k < line; ++k) start = bytes.find("\r\n", start) + 2;
    bytes.replace(start, bytes.find("\r\n", start) - start, text);
  }
  std::ofstream(folder / "CAL_TNK.DAT", std::ios::binary) << bytes;
  const int code = RunProgram(fs::path(SUITE_PROGRAM_DIR) / "SETLENG", {}, folder);
  EXPECT_EQ(code, 0) << "the engine failed on the example";
}

class ExampleReports {
 public:
  static const std::filesystem::path& Folder() {
    static ExampleReports reports;
    return reports.folder_.path();
  }

 private:
  ExampleReports() {
    namespace fs = std::filesystem;
    const fs::path& folder = folder_.path();
    RunExample(folder, {});

    kosmcalc::model::CalcConditions conditions;
    conditions.CalcStamp = {{{26, 9}, {1, 7}, {5, 30}, {0, 0}}};
    EXPECT_TRUE(
        kosmcalc::mainwin::WriteCheckListReport(folder, conditions, "C:\\work\\embankment.KSM"));

    brelpred::ProjectData data;
    EXPECT_FALSE(ReadDataFile(data, fs::path(SUITE_FIXTURES) / "brelpred" / "two_stations.brl"));
    brelpred::RefitAllStations(data);
    const auto run = brelpred::WritePredictionReports(data, FixedClock(), folder);
    EXPECT_TRUE(run.Complete());
  }

  TempFolder folder_;
};

// The example with the other options of the condition report and the
// position report: no leave period, sand that does not settle, cut blocks
// acting with each sublayer's cut stress subtracted.
class ExampleVariantReports {
 public:
  static const std::filesystem::path& Folder() {
    static ExampleVariantReports reports;
    return reports.folder_.path();
  }

 private:
  ExampleVariantReports() { RunExample(folder_.path(), {{2, "0"}, {5, "0"}, {6, "1"}, {7, "1"}}); }

  TempFolder folder_;
};

}  // namespace test
