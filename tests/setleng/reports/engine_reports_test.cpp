/*
 * Runs EngineReports end to end against files in a temporary folder: position reports with their
 * settlement and settlement-time plots, the condition report with its section plot, and the plot
 * of the greatest settlement. Before each test the fixture points the run's folder at the
 * temporary folder. WritePosition computes the time part before the report. Tests check which
 * files appear, the forms a report ends with, the values the time part leaves in time_results, and
 * that a failed write raises FatalError naming the file.
 */
#include "setleng/reports/engine_reports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/format.h"
#include "common/line_file.h"
#include "reportdata/pdt_reader.h"
#include "setleng/input/notices.h"
#include "setleng/reports/condition_report.h"
#include "setleng/time/time_part.h"
#include "tests/setleng/reports/report_fixture.h"
#include "tests/support/temp_folder.h"

namespace setleng {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// A missing or unreadable file reads as empty text.
Lines FileLines(const fs::path& path) {
  return test::ReportLines(common::ReadFileBytes(path).value_or(""));
}

class Reports : public testing::Test {
 protected:
  // SetUp runs after the members are built, so run_ already exists and every report lands in the
  // temporary folder.
  void SetUp() override { run_->folder = folder_.path(); }
  bool Exists(const std::string& name) const { return fs::exists(folder_.path() / name); }
  // Position p as the driver takes it: its time part, then its report.
  void WritePosition(int p) {
    // The time part is kept alive while the report is written from it, and its results are what
    // the tests read back from time_results.
    const auto part = std::make_unique<time_part_t>(run_time_curve(*run_, p));
    writers_.write_position_report(*run_, p, *part);
  }

  // Declared before run_ and writers_, so the folder is made first and destroyed last.
  test::TempFolder folder_;
  std::unique_ptr<EngineRun> run_ = test::MakeRun();
  EngineReports writers_;
};

TEST_F(Reports, PositionReportWithItsTimePart) {
  WritePosition(0);
  for (const char* name : {"TK_DT_01.PDT", "TNK_Z_01.PZK", "TNJ_H_01.PZK"}) {
    EXPECT_TRUE(Exists(name)) << name;
  }
  Lines lines = FileLines(folder_.path() / "TK_DT_01.PDT");
  Lines forms = test::FormLines(lines);
  // The plot page line opens the consolidation part, so the next form is its Cv page header.
  auto plot_page = std::find(forms.begin(), forms.end(), "$1                  TNK_Z_01.PZK");
  ASSERT_NE(plot_page, forms.end());
  EXPECT_EQ(*(plot_page + 1), "$1  KCV_0000.PFM");
  EXPECT_EQ(forms.back(), "$0                  TNJ_H_01.PZK");

  // The results the time part filled are those the whole-column row prints.
  const time_results_t& results = run_->time_results;
  // leave_days 180 matches the whole column's ninth day, which is 20 × 9.
  EXPECT_EQ(results.position[0].final_settlement, 0.306);
  EXPECT_EQ(results.leave_days, 180);
  Lines whole = test::FieldsAfter(lines, "$0  TIJ_0001.PFM", 12);
  ASSERT_EQ(whole.size(), 21u);
  EXPECT_EQ(whole[0], "09  全");
  for (int k = 0; k < 9; ++k) {
    // Days are taken straight from results.decile[0], and the settlements are tenths of 0.306
    // printed to three places.
    EXPECT_EQ(whole[1 + 2 * k], common::Format("%02d  %6d", k, results.decile[0].days[k]));
    EXPECT_EQ(whole[2 + 2 * k], common::Format("%02d  %6.3lf", k + 10, 0.0306 * (k + 1)));
  }
  EXPECT_NO_THROW(reportdata::ReadPdtFile(folder_.path() / "TK_DT_01.PDT"));
}

// Without a LogCv-LogP curve the report ends after the settlement plot's
// page; the final settlement, which is known, still reaches the results.
TEST_F(Reports, PositionWithoutCvCurveEndsAtItsPlotPage) {
  // Position 1 writes the files numbered 02.
  run_->time_curve_missing = 1;
  WritePosition(1);
  EXPECT_EQ(FileLines(folder_.path() / "TK_DT_02.PDT").back(), "$1                  TNK_Z_02.PZK");
  EXPECT_TRUE(Exists("TNK_Z_02.PZK"));
  EXPECT_FALSE(Exists("TNJ_H_02.PZK"));
  const position_result_t& result = run_->time_results.position[1];
  EXPECT_EQ(result.final_settlement, 0.306);
  // The results that depend on the curve stay 0, and leave_days stays 0 too.
  EXPECT_EQ(result.days_90, 0);
  EXPECT_EQ(result.settlement_at_day, 0);
  EXPECT_EQ(result.residual, 0);
  EXPECT_EQ(run_->time_results.leave_days, 0);
}

// No block or load: no stage to report on and no stage index -1 to read.
TEST_F(Reports, PositionWithoutLoadedStageHasNoConsolidationPart) {
  run_->snapshot.stage_count = 0;
  run_->stage_units.unit_count = 0;
  // The nonzero start shows that writing the position resets the final settlement to 0 instead of
  // leaving it as it was.
  run_->time_results.position[0].final_settlement = 9;
  WritePosition(0);
  EXPECT_EQ(FileLines(folder_.path() / "TK_DT_01.PDT").back(), "$1                  TNK_Z_01.PZK");
  EXPECT_FALSE(Exists("TNJ_H_01.PZK"));
  EXPECT_EQ(run_->time_results.position[0].final_settlement, 0);
}

TEST_F(Reports, ReplaceFilesOfTheSameNameInAnyCase) {
  // The lower-case files that already exist take the new content under their own names, and no
  // upper-case file is added beside them.
  ASSERT_TRUE(common::WriteFileBytes(folder_.path() / "tk_dt_01.pdt", "old"));
  ASSERT_TRUE(common::WriteFileBytes(folder_.path() / "tk_data.pdt", "old"));
  WritePosition(0);
  writers_.write_condition_report(*run_);
  EXPECT_FALSE(Exists("TK_DT_01.PDT"));
  EXPECT_EQ(FileLines(folder_.path() / "tk_dt_01.pdt")[0], "沈下算出点-No.01");
  EXPECT_EQ(FileLines(folder_.path() / "tk_data.pdt")[0], "検討条件");
}

TEST_F(Reports, ConditionReportWithTheSectionPlotAndThePlotOfTheGreatestSettlement) {
  // The bytes on disk equal a fresh condition_report of the same run.
  writers_.write_max_settlement_plot(*run_);
  EXPECT_TRUE(Exists("TNK_MAX.PZK"));
  writers_.write_condition_report(*run_);
  EXPECT_TRUE(Exists("KT_ZUMEN.PZK"));
  const std::string bytes = common::ReadFileBytes(folder_.path() / "TK_DATA.PDT").value_or("");
  EXPECT_EQ(bytes, condition_report(*run_).Bytes());
  EXPECT_NO_THROW(reportdata::ReadPdt(bytes));
}

TEST_F(Reports, AReportThatCannotBeWrittenEndsTheRun) {
  // With a folder that does not exist, every writer throws; the condition report's message names a
  // .PZK file.
  run_->folder = folder_.path() / "missing";
  try {
    writers_.write_condition_report(*run_);
    FAIL() << "no FatalError";
  } catch (const FatalError& e) {
    EXPECT_NE(e.message.find(".PZK"), std::string::npos) << e.message;
  }
  EXPECT_THROW(WritePosition(0), FatalError);
  EXPECT_THROW(writers_.write_max_settlement_plot(*run_), FatalError);
}

// The settlement-time plot is saved after the settlement plot and before the
// report; when it cannot be written the run ends there, naming it.
TEST_F(Reports, ATimePlotThatCannotBeWrittenEndsTheRun) {
  // A directory with the time plot's name makes that one write fail.
  fs::create_directory(folder_.path() / "TNJ_H_01.PZK");
  try {
    WritePosition(0);
    FAIL() << "no FatalError";
  } catch (const FatalError& e) {
    EXPECT_NE(e.message.find("TNJ_H_01.PZK"), std::string::npos) << e.message;
  }
  // The settlement plot written before the failure remains, and the report itself is never
  // written.
  EXPECT_TRUE(Exists("TNK_Z_01.PZK"));
  EXPECT_FALSE(Exists("TK_DT_01.PDT"));
}

}  // namespace
}  // namespace setleng
