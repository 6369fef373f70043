/*
 * Tests that EngineReports writes each position's report and the condition report into the run's
 * folder, using the plot and time-curve doubles held in Reports. Each test builds a run with
 * test::MakeRun, points its folder at a fresh temporary folder, calls one or more writer methods
 * and reads the written file back as lines or bytes. The recording plots and the scripted time
 * curve log every call made to them. The tests therefore check the file's contents, which plots
 * and time computations the writer asked for, and the results it stores back into the run.
 */
#include "setleng/engine_reports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/line_file.h"
#include "reportdata/pdt_reader.h"
#include "setleng/condition_report.h"
#include "setleng/notices.h"
#include "tests/setleng_reports/report_fixture.h"
#include "tests/support/temp_folder.h"

namespace setleng {
namespace {

using Lines = std::vector<std::string>;

struct Reports {
  test::RecordingPlots plots;
  test::ScriptedTimeCurve time;
  // Declared after plots and time, so both exist by the time the writer is built over them.
  EngineReports writers{plots, time};
};

// Reads the whole file and splits it into report lines; a missing or unreadable file reads as
// empty text, so the test fails on the contents instead of throwing.
Lines FileLines(const std::filesystem::path& path) {
  return test::ReportLines(common::ReadFileBytes(path).value_or(""));
}

TEST(EngineReports, PositionReportWithItsTimePart) {
  test::TempFolder folder;
  auto run = test::MakeRun();
  run->folder = folder.path();
  Reports r;
  // Position index 0 writes the file numbered 01, and index 1 writes 02: the index is zero-based
  // while file numbers start at one.
  r.writers.write_position_report(*run, 0);

  Lines lines = FileLines(folder.path() / "TK_DT_01.PDT");
  Lines forms = test::FormLines(lines);
  // The settlement plot's page line names a plot file with the same number as the report.
  auto plot_page = std::find(forms.begin(), forms.end(), "$1                  TNK_Z_01.PZK");
  ASSERT_NE(plot_page, forms.end());
  EXPECT_EQ(*(plot_page + 1), "$1  KCV_0000.PFM");
  EXPECT_EQ(forms.back(), "$0                  TNJ_H_01.PZK");
  EXPECT_EQ(r.plots.calls, (Lines{"settlement 0"}));
  // The total number of calls to the scripted time curve is checked as one sum, so any change in
  // how many values the writer asks for shows up here.
  EXPECT_EQ(r.time.calls.size(), 80u + 36u + 1u + 36u);
  EXPECT_EQ(run->time_results.position[0].final_settlement, 0.306);
  EXPECT_EQ(run->time_results.leave_days, 180);
  // The report is a valid report data file.
  EXPECT_NO_THROW(reportdata::ReadPdtFile(folder.path() / "TK_DT_01.PDT"));
}

// Without a LogCv-LogP curve the report ends after the settlement plot's
// page; the final settlement, which is known, still reaches the results.
TEST(EngineReports, PositionWithoutCvCurveEndsAtItsPlotPage) {
  test::TempFolder folder;
  auto run = test::MakeRun();
  run->folder = folder.path();
  run->time_curve_missing = 1;
  Reports r;
  r.writers.write_position_report(*run, 1);

  Lines lines = FileLines(folder.path() / "TK_DT_02.PDT");
  EXPECT_EQ(lines.back(), "$1                  TNK_Z_02.PZK");
  EXPECT_TRUE(r.time.calls.empty());
  EXPECT_EQ(r.plots.calls, (Lines{"settlement 1"}));
  const position_result_t& result = run->time_results.position[1];
  EXPECT_EQ(result.final_settlement, 0.306);
  EXPECT_EQ(result.days_90, 0);
  EXPECT_EQ(result.settlement_at_day, 0);
  EXPECT_EQ(result.residual, 0);
  EXPECT_EQ(run->time_results.leave_days, 0);
}

// No block or load: no stage to report on and no stage index -1 to read.
TEST(EngineReports, PositionWithoutLoadedStageHasNoConsolidationPart) {
  test::TempFolder folder;
  auto run = test::MakeRun();
  run->folder = folder.path();
  // Zero stages and zero units together leave no loaded stage.
  run->snapshot.stage_count = 0;
  run->stage_units.unit_count = 0;
  run->time_results.position[0].final_settlement = 9;  // must become 0
  Reports r;
  r.writers.write_position_report(*run, 0);
  // As with a missing curve, the report stops at the plot page and the time curve is never called.
  EXPECT_EQ(FileLines(folder.path() / "TK_DT_01.PDT").back(), "$1                  TNK_Z_01.PZK");
  EXPECT_TRUE(r.time.calls.empty());
  EXPECT_EQ(run->time_results.position[0].final_settlement, 0);
}

// Lower-case files already in the folder are overwritten under their own names; no upper-case twin
// is created beside them.
TEST(EngineReports, ReplacesAReportOfTheSameNameInAnyCase) {
  test::TempFolder folder;
  common::WriteFileBytes(folder.path() / "tk_dt_01.pdt", "old");
  common::WriteFileBytes(folder.path() / "tk_data.pdt", "old");
  auto run = test::MakeRun();
  run->folder = folder.path();
  Reports r;
  r.writers.write_position_report(*run, 0);
  r.writers.write_condition_report(*run);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "TK_DT_01.PDT"));
  EXPECT_EQ(FileLines(folder.path() / "tk_dt_01.pdt")[0], "沈下算出点-No.01");
  EXPECT_EQ(FileLines(folder.path() / "tk_data.pdt")[0], "検討条件");
}

TEST(EngineReports, ConditionReportAndPlotOfTheGreatestSettlement) {
  test::TempFolder folder;
  auto run = test::MakeRun();
  run->folder = folder.path();
  Reports r;
  // Plot calls are recorded in order: the greatest-settlement plot first, then the section plot
  // that the condition report draws.
  r.writers.write_max_settlement_plot(*run);
  r.writers.write_condition_report(*run);
  EXPECT_EQ(r.plots.calls, (Lines{"settlement 99", "section"}));
  const std::string bytes = common::ReadFileBytes(folder.path() / "TK_DATA.PDT").value_or("");
  // condition_report gets the same recording plots, so it is called only after plots.calls has
  // been checked; the written bytes must match what it builds.
  EXPECT_EQ(bytes, condition_report(*run, r.plots).Bytes());
  EXPECT_NO_THROW(reportdata::ReadPdt(bytes));
}

TEST(EngineReports, AReportThatCannotBeWrittenEndsTheRun) {
  test::TempFolder folder;
  auto run = test::MakeRun();
  // A folder that does not exist makes every report unwritable.
  run->folder = folder.path() / "missing";
  Reports r;
  try {
    r.writers.write_condition_report(*run);
    // Reached only if no exception was thrown.
    FAIL() << "no FatalError";
  } catch (const FatalError& e) {
    // The error message names the file that could not be written.
    EXPECT_NE(e.message.find("TK_DATA.PDT"), std::string::npos);
  }
  // The position report fails the same way.
  EXPECT_THROW(r.writers.write_position_report(*run, 0), FatalError);
}

}  // namespace
}  // namespace setleng
