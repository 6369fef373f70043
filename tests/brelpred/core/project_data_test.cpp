/*
 * Tests that ResetAllData puts a ProjectData back to its defaults, empties every station slot and
 * notifies an optional ResetListener, and that ClearResults zeroes a station's fitted results but
 * keeps its records. RecordingWindow reads the live model at each callback, so its log shows what
 * had already been reset when each notification came.
 */
#include "brelpred/core/project_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "station_fixtures.h"

namespace brelpred {
namespace {

// These are the values a newly built ProjectData holds. The reset test checks them both before it
// changes any field and again after ResetAllData.
void ExpectDefaults(const ProjectData& d) {
  EXPECT_EQ(d.FileVer, 1);
  EXPECT_EQ(d.RoundMode, 2);
  EXPECT_EQ(d.JobName, "無題");
  EXPECT_EQ(d.StationCount, 0);
  EXPECT_EQ(d.SettleOption, 3);
  EXPECT_EQ(d.TimeAxisMode, 0);
  EXPECT_EQ(d.LeaveDays, 365);
  EXPECT_EQ(d.ConsolPercent, 90);
  EXPECT_EQ(d.ResidualSettle, 0.2);
  EXPECT_EQ(d.EndConsolPercent, 95);
}

// Records what the window is asked to do and what the model held then.
struct RecordingWindow : ResetListener {
  explicit RecordingWindow(const ProjectData& d) : data(d) {}
  void ResetChartInputs() override {
    calls.push_back("chart inputs: job " + data.JobName + ", station 1 " + data.Station[1].Name);
  }
  void ResetStationDisplay() override {
    calls.push_back("station display: station 1 '" + data.Station[1].Name + "'");
  }
  // This is a reference, not a copy, so each callback reads the model as it stands at that moment.
  const ProjectData& data;
  std::vector<std::string> calls;
};

TEST(ResetAllData, RestoresDefaultsAndClearsStationsInOrder) {
  ProjectData d;
  ExpectDefaults(d);
  d.JobName = "工区A";
  d.StationCount = 2;
  d.SettleOption = 1;
  d.LeaveDays = 10;
  d.EndConsolPercent = 99;
  d.Station[1] = fixture::ExactStation();
  d.Station[1].Beta = 2;
  d.Station[1].CurveLast = 167;
  // Slot 20 lies beyond StationCount 2, so finding it cleared shows that the reset covers every
  // slot, not only the counted ones.
  d.Station[20].Name = "last";

  RecordingWindow window(d);
  ResetAllData(d, &window);

  ExpectDefaults(d);
  for (int i = 1; i <= kMaxStations; ++i) {
    const StationRec& s = d.Station[i];
    EXPECT_TRUE(s.Name.empty());
    EXPECT_EQ(s.Count, 0);
    EXPECT_EQ(s.Sa, 0);
    EXPECT_EQ(s.SaEnd, 0);
    EXPECT_EQ(s.Beta, 0);
    EXPECT_EQ(s.CurveLast, 0);
    EXPECT_EQ(s.RegCount, 0);
    // Element 0 is always there, so a station without records can be read.
    EXPECT_EQ(s.ObsDate.at(0), kZeroDate);
    EXPECT_EQ(s.Curve.at(0), 0.0);
  }
  // Chart inputs are reset once the job name is back to its default but while station 1 still
  // holds its name. The station display is reset only after the stations are cleared.
  const std::vector<std::string> expected = {
      "chart inputs: job 無題, station 1 No.1 盛土中央",
      "station display: station 1 ''",
  };
  EXPECT_EQ(window.calls, expected);
}

TEST(ResetAllData, WorksWithoutAWindow) {
  ProjectData d;
  d.JobName = "x";
  ResetAllData(d);
  EXPECT_EQ(d.JobName, "無題");
}

TEST(ClearResults, ZeroesEveryResultAndKeepsTheRecords) {
  StationRec s = fixture::ExactStation();
  s.RegCount = 2;
  s.RegX = {0, 10, 30};
  s.Curve = {0.1, 0.2};
  s.CurveLast = 1;
  s.TargetDay = 1;
  s.Beta = s.Alpha = s.R2 = s.FinalSettle = 1;
  ClearResults(s);
  EXPECT_EQ(s.RegCount, 0);
  // RegX and Curve keep their lengths of 3 and 2, with every element set to 0.
  EXPECT_EQ(s.RegX, (std::vector<std::int32_t>{0, 0, 0}));
  EXPECT_EQ(s.Curve, (std::vector<double>{0, 0}));
  EXPECT_EQ(s.CurveLast, 0);
  EXPECT_EQ(s.TargetDay, 0);
  EXPECT_EQ(s.Beta + s.Alpha + s.R2 + s.FinalSettle, 0);
  // Count 9 and Sa 2 come from the fixture's records, which ClearResults leaves as they were.
  EXPECT_EQ(s.Count, 9);
  EXPECT_EQ(s.Sa, 2);
}

}  // namespace
}  // namespace brelpred
