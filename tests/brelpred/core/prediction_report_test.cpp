/*
 * Tests the per-station prediction report. After CalcPrediction fills a station's fit results,
 * PredictionReportData builds a thirteen-line record file stamped with a run time, and Bytes gives
 * its encoded contents. The golden case fixes every line. The others pin number layout,
 * station-numbered file names, the removal of line breaks from names, and refusal when the
 * window's dates cannot be read.
 */
#include "brelpred/core/prediction_report.h"

#include <gtest/gtest.h>

#include "brelpred/core/prediction.h"
#include "report_fixtures.h"

namespace brelpred {
namespace {

using report_fixture::FileBytes;
using report_fixture::HandProject;
using report_fixture::Utf8Lines;

const reportdata::StampTime kRunTime{9, 1, 5, 9, 3, 1};  // 5 January 2009, 09:03:01

TEST(PredictionReportData, HandStationGolden) {
  ProjectData data = HandProject();
  ASSERT_EQ(CalcPrediction(data.Station[1], SettingsOf(data)).status, FitStatus::Fitted);
  auto report = PredictionReportData(data, 1, kRunTime);
  ASSERT_TRUE(report);
  EXPECT_EQ(report->Bytes(), FileBytes({
                                 "沈下算出点-No.1",
                                 "  09  01  05  09  03  01test",
                                 "$1  VORANDEL.PFM",
                                 "00  試験盛土",
                                 "01  No.1 盛土中央",
                                 "$0                  YOSOKU1.PZK",
                                 "$0  KAIKI.PFM       KAIKI_1.PZK",
                                 "01  2024年04月01日",  // record Sa = 1
                                 "02  2024年04月10日",  // record Sa' = 4
                                 "04       1.2500",     // beta before alpha
                                 "03       1.2500",
                                 "05       1.0000",
                                 "06       0.800m",
                             }));
}

// Each value is right-aligned in eleven characters after its two-character code and two spaces,
// and a longer value is printed in full. Beta and alpha take four decimals, and the final
// settlement takes three decimals followed by m.
TEST(PredictionReportData, NumbersRightAlignedInElevenCharacters) {
  ProjectData data = HandProject();
  StationRec& s = data.Station[1];
  s.Beta = -0.0123;
  s.Alpha = 1234567.5;  // longer than 11 characters: written whole
  s.R2 = 0.98765;       // "#0.0000" rounds halves away from zero
  s.FinalSettle = 1.235;
  auto lines = Utf8Lines(PredictionReportData(data, 1, kRunTime)->Bytes());
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[9], "04      -0.0123");
  EXPECT_EQ(lines[10], "03  1234567.5000");
  EXPECT_EQ(lines[11], "05       0.9877");
  EXPECT_EQ(lines[12], "06       1.235m");
}

TEST(PredictionReportData, NamesCarryTheStationNumberWithoutPadding) {
  ProjectData data;
  data.StationCount = 12;
  data.Station[12] = report_fixture::HandStation();
  // Only Station[12] is filled, and the report is built from that station. The file names start in
  // the same column whatever the number of digits.
  auto lines = Utf8Lines(PredictionReportData(data, 12, kRunTime)->Bytes());
  EXPECT_EQ(lines[0], "沈下算出点-No.12");
  EXPECT_EQ(lines[5], "$0                  YOSOKU12.PZK");
  EXPECT_EQ(lines[6], "$0  KAIKI.PFM       KAIKI_12.PZK");
}

// CR, LF and tab each become one space, so "\r\n" leaves two spaces and no name text can begin a
// line with a record code.
TEST(PredictionReportData, LineBreaksInNamesCannotStartRecords) {
  ProjectData data = HandProject();
  data.JobName = "A\r\n$1  X.PFM";
  data.Station[1].Name = "B\n02\tC";
  auto lines = Utf8Lines(PredictionReportData(data, 1, kRunTime)->Bytes());
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[3], "00  A  $1  X.PFM");
  EXPECT_EQ(lines[4], "01  B 02 C");
}

TEST(PredictionReportData, NothingWithoutTheWindowsDates) {
  ProjectData data = HandProject();
  data.Station[1].SaEnd = 6;  // beyond the 5 records
  EXPECT_FALSE(PredictionReportData(data, 1, kRunTime));
  data = HandProject();
  data.Station[1].ObsDate[1] = 1e9;  // no calendar date
  EXPECT_FALSE(PredictionReportData(data, 1, kRunTime));
}

}  // namespace
}  // namespace brelpred
