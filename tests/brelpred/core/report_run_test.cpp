#include "brelpred/core/report_run.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "brelpred/core/prediction_report.h"
#include "brelpred/core/regression_plot.h"
#include "brelpred/core/report_files.h"
#include "brelpred/core/time_settlement_plot.h"
#include "common/line_file.h"
#include "report_fixtures.h"
#include "tests/support/temp_folder.h"

namespace brelpred {
namespace {

namespace fs = std::filesystem;
using report_fixture::FixedClock;
using report_fixture::HandProject;
using report_fixture::HandStation;

const reportdata::StampTime kRunTime{24, 12, 13, 21, 5, 7};

// A station that fits like the hand station but whose record 6, dated 2010,
// lies 5204 days before record 1: its mark would stand at x = -182140.
StationRec OutOfOrderStation() {
  StationRec s = HandStation();
  s.Count = 6;
  s.ObsDate.push_back(report_fixture::DateOf("2010-01-01"));
  s.ObsSettle.push_back(0.8);
  s.ObsNote.push_back("");
  s.ObsSW.push_back(0);
  return s;
}

// The three files station i of data should get, built on their own.
struct Expected {
  std::string report, time_plot, regression;
};

Expected ExpectedFiles(const ProjectData& data, int i) {
  const StationRec& s = data.Station[i];
  return {PredictionReportData(data, i, kRunTime)->Bytes(),
          TimeSettlementPlot(s, TimePlotOptionsOf(data), TimeSettlementPlotName(i)).file.Bytes(),
          RegressionPlot(s, RegressionPlotName(i)).file.Bytes()};
}

void ExpectFiles(const fs::path& dir, const ProjectData& data, int i) {
  Expected e = ExpectedFiles(data, i);
  EXPECT_EQ(common::ReadFileBytes(dir / ReportDataName(i)), e.report) << i;
  EXPECT_EQ(common::ReadFileBytes(dir / TimeSettlementPlotName(i)), e.time_plot) << i;
  EXPECT_EQ(common::ReadFileBytes(dir / RegressionPlotName(i)), e.regression) << i;
}

void ExpectNoFiles(const fs::path& dir, int i) {
  EXPECT_FALSE(fs::exists(dir / ReportDataName(i))) << i;
  EXPECT_FALSE(fs::exists(dir / TimeSettlementPlotName(i))) << i;
  EXPECT_FALSE(fs::exists(dir / RegressionPlotName(i))) << i;
}

TEST(RefitAllStations, FitsEveryStationInTurn) {
  ProjectData data = HandProject();
  data.StationCount = 3;
  data.Station[1].FinalSettle = 9;  // a stale result
  data.Station[2] = HandStation();
  data.Station[2].Sa = 0;
  data.Station[2].CurveLast = 40;  // stale too
  data.Station[3] = HandStation();
  auto outcomes = RefitAllStations(data);
  ASSERT_EQ(outcomes.size(), 3u);
  EXPECT_EQ(outcomes[0].status, FitStatus::Fitted);
  EXPECT_EQ(outcomes[1].status, FitStatus::Refused);
  EXPECT_EQ(outcomes[1].message,
            "Saが不正です。Sa（0）が小さすぎます。1 以上の記録番号にしてください。");
  EXPECT_EQ(outcomes[2].status, FitStatus::Fitted);
  EXPECT_EQ(data.Station[1].FinalSettle, 0.8);
  EXPECT_EQ(data.Station[2].CurveLast, 0);
  EXPECT_EQ(data.Station[3].CurveLast, 12);

  data.StationCount = 0;
  EXPECT_TRUE(RefitAllStations(data).empty());
}

TEST(WritePredictionReports, NoStationTouchesNothing) {
  test::TempFolder dir;
  ASSERT_TRUE(common::WriteFileBytes(dir.path() / "BR_PRD1.PDT", "old"));
  ProjectData data = HandProject();
  RefitAllStations(data);
  data.StationCount = 0;
  ReportRunResult r = WritePredictionReports(data, FixedClock(kRunTime), dir.path());
  EXPECT_TRUE(r.Complete());
  EXPECT_TRUE(r.written.empty());
  EXPECT_EQ(common::ReadFileBytes(dir.path() / "BR_PRD1.PDT"), "old");
  EXPECT_FALSE(fs::exists(dir.path() / "YOSOKU1.PZK"));
}

TEST(WritePredictionReports, StationsWithoutACurveGetNoFilesEvenStaleOnes) {
  test::TempFolder dir;
  for (const char* name : {"br_prd2.pdt", "Yosoku2.PZK", "KAIKI_2.pzk", "BR_PRD1.PDT"}) {
    ASSERT_TRUE(common::WriteFileBytes(dir.path() / name, "stale"));
  }
  ProjectData data = HandProject();
  data.StationCount = 3;
  data.Station[2] = HandStation();
  data.Station[2].Sa = 0;
  data.Station[3] = HandStation();
  RefitAllStations(data);

  ReportRunResult r = WritePredictionReports(data, FixedClock(kRunTime), dir.path());
  EXPECT_TRUE(r.Complete());
  EXPECT_EQ(r.written, (std::vector<int>{1, 3}));
  ExpectFiles(dir.path(), data, 1);
  ExpectFiles(dir.path(), data, 3);
  ExpectNoFiles(dir.path(), 2);
  EXPECT_FALSE(fs::exists(dir.path() / "br_prd2.pdt"));
  EXPECT_FALSE(fs::exists(dir.path() / "Yosoku2.PZK"));
  EXPECT_FALSE(fs::exists(dir.path() / "KAIKI_2.pzk"));
}

TEST(WritePredictionReports, StationTwelveNamesItsFilesTwelve) {
  test::TempFolder dir;
  ProjectData data = HandProject();
  data.StationCount = 12;
  data.Station[1] = StationRec{};  // stations 1..11 have no records
  data.Station[12] = HandStation();
  RefitAllStations(data);
  ReportRunResult r = WritePredictionReports(data, FixedClock(kRunTime), dir.path());
  EXPECT_EQ(r.written, (std::vector<int>{12}));
  ExpectFiles(dir.path(), data, 12);
  auto plot = common::ReadLines(dir.path() / "KAIKI_12.PZK");
  ASSERT_TRUE(plot);
  EXPECT_EQ(plot->front(), "KAIKI_12.PZK");
}

TEST(WritePredictionReports, AStationFailingInTheMiddleLeavesTheOthersComplete) {
  test::TempFolder dir;
  ProjectData data = HandProject();
  data.StationCount = 3;
  data.Station[2] = OutOfOrderStation();
  data.Station[3] = HandStation();
  auto outcomes = RefitAllStations(data);
  ASSERT_EQ(outcomes[1].status, FitStatus::Fitted);  // the window is fine

  ReportRunResult r = WritePredictionReports(data, FixedClock(kRunTime), dir.path());
  EXPECT_EQ(r.written, (std::vector<int>{1, 3}));
  // Record 6, dated 14 years before record 1, would lie far left of the axis.
  EXPECT_EQ(r.failures, (std::vector<StationReportFailure>{
                            {2, ReportFault::BadRecord, 6, RecordFault::DateOffPlot}}));
  EXPECT_FALSE(r.Complete());
  ExpectFiles(dir.path(), data, 1);
  ExpectFiles(dir.path(), data, 3);
  ExpectNoFiles(dir.path(), 2);
}

// A reading the fit leaves out (switched off) is still drawn on the
// time-settlement plot; one that cannot be drawn is named with its record
// number and what is wrong with it, and the station gets no files.
TEST(WritePredictionReports, ARecordThePlotCannotDrawIsNamed) {
  struct Case {
    const char* what;
    double date;    // 0: no date; else days after record 1
    double settle;  // m
    RecordFault fault;
  };
  const double d1 = report_fixture::DateOf("2024-04-01");
  // A record without a date never gets this far: the fit's station check
  // refuses it first, naming the record.
  const std::vector<Case> cases{
      // 32767 plot units at 35 units a day (Xmax 100): about 2.6 years.
      {"year typo", report_fixture::DateOf("2014-04-01") - d1, 0.5, RecordFault::DateOffPlot},
      // ky = 2000 / 1.0 m for a final settlement near 0.8 m: 20 m is 40,000 units.
      {"settlement typo", 9, 20.0, RecordFault::SettlementOffPlot},
  };
  for (const Case& c : cases) {
    test::TempFolder dir;
    ProjectData data = HandProject();
    data.StationCount = 2;
    StationRec& s = data.Station[2] = HandStation();
    s.Count = 6;
    s.ObsDate.push_back(c.date == 0 ? 0 : d1 + c.date);
    s.ObsSettle.push_back(c.settle);
    s.ObsNote.push_back("");
    s.ObsSW.push_back(1);  // left out of the fit
    auto outcomes = RefitAllStations(data);
    ASSERT_EQ(outcomes[1].status, FitStatus::Fitted) << c.what;

    ReportRunResult r = WritePredictionReports(data, FixedClock(kRunTime), dir.path());
    EXPECT_EQ(r.written, (std::vector<int>{1})) << c.what;
    EXPECT_EQ(r.failures,
              (std::vector<StationReportFailure>{{2, ReportFault::BadRecord, 6, c.fault}}))
        << c.what;
    ExpectNoFiles(dir.path(), 2);
  }
}

TEST(WritePredictionReports, AFailedWriteTakesBackTheStationsFiles) {
  test::TempFolder dir;
  // A folder in the way of station 1's regression plot: its time-settlement
  // plot is written first and must go again; its report is never written.
  fs::create_directory(dir.path() / "KAIKI_1.PZK");
  ProjectData data = HandProject();
  data.StationCount = 2;
  data.Station[2] = HandStation();
  RefitAllStations(data);

  ReportRunResult r = WritePredictionReports(data, FixedClock(kRunTime), dir.path());
  ASSERT_EQ(r.failures.size(), 1u);
  EXPECT_EQ(r.failures[0].station, 1);
  EXPECT_EQ(r.failures[0].fault, ReportFault::WriteFailed);
  EXPECT_EQ(r.failures[0].write.file, dir.path() / "KAIKI_1.PZK");
  EXPECT_EQ(r.failures[0].write.error, EISDIR);
  EXPECT_EQ(r.written, (std::vector<int>{2}));
  EXPECT_FALSE(fs::exists(dir.path() / "YOSOKU1.PZK"));
  EXPECT_FALSE(fs::exists(dir.path() / "BR_PRD1.PDT"));
  ExpectFiles(dir.path(), data, 2);
}

}  // namespace
}  // namespace brelpred
