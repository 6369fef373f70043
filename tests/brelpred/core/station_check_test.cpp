#include "brelpred/core/station_check.h"

#include <gtest/gtest.h>

#include <vector>

namespace brelpred {
namespace {

StationRec StationWithWindow(int count, int sa, int sa_end) {
  StationRec s;
  s.Count = static_cast<std::int16_t>(count);
  s.Sa = static_cast<std::int16_t>(sa);
  s.SaEnd = static_cast<std::int16_t>(sa_end);
  return s;
}

TEST(CheckStationData, TestsTheWindowThenTheChosenOption) {
  struct Case {
    int count, sa, sa_end;
    std::int16_t option;
    std::int32_t leave_days;
    double consol_percent, residual;
    int result;
    const char* message;
  };
  const Case cases[] = {
      {5, 1, 3, 3, 365, 90, 0.2, 0, ""},
      {0, 0, 0, 3, 365, 90, 0.2, 2, "Saが不正です"},  // empty table
      {5, 0, 3, 3, 365, 90, 0.2, 2, "Saが不正です"},
      {5, 3, 3, 3, 365, 90, 0.2, 2, "Saが不正です"},  // Sa = Sa'
      {5, 4, 3, 3, 365, 90, 0.2, 2, "Saが不正です"},
      {5, 1, 6, 3, 365, 90, 0.2, 2, "Sa'が不正です"},  // past the last record
      {5, 1, 5, 3, 365, 90, 0.2, 0, ""},
      {5, 0, 6, 0, 0, 90, 0.2, 2, "Saが不正です"},  // window first
      {5, 1, 5, 0, 0, 90, 0.2, 2, "放置期間指定が不正です"},
      {5, 1, 5, 0, -1, 90, 0.2, 2, "放置期間指定が不正です"},
      {5, 1, 5, 0, 1, 90, 0.2, 0, ""},
      {5, 1, 5, 1, 0, -0.1, 0.2, 2, "圧密度指定が不正です"},
      {5, 1, 5, 1, 0, 0, 0.2, 0, ""},
      {5, 1, 5, 1, 0, 99, 0.2, 0, ""},
      {5, 1, 5, 1, 0, 99.01, 0.2, 2, "圧密度指定が不正です"},
      {5, 1, 5, 2, 0, 200, 0, 2, "残留沈下量指定が不正です"},
      {5, 1, 5, 2, 0, 200, -0.1, 2, "残留沈下量指定が不正です"},
      {5, 1, 5, 2, 0, 200, 0.001, 0, ""},
      {5, 1, 5, 3, -5, -5, -5, 0, ""},  // no target: nothing to test
      {5, 1, 5, 7, -5, -5, -5, 0, ""},
  };
  for (const auto& c : cases) {
    PredictionSettings settings;
    settings.SettleOption = c.option;
    settings.LeaveDays = c.leave_days;
    settings.ConsolPercent = c.consol_percent;
    settings.ResidualSettle = c.residual;
    StationCheck check = CheckStationData(StationWithWindow(c.count, c.sa, c.sa_end), settings);
    EXPECT_EQ(check.result, c.result) << c.message << " option " << c.option;
    EXPECT_EQ(check.message, c.message);
  }
}

// A record still on the zero date never had a date typed for it: the first
// such record is named, before the window is looked at. Dates of the
// records outside the arrays (a table not yet copied) are not read.
TEST(CheckStationData, ARecordWithoutADateComesFirst) {
  struct Case {
    std::vector<Date> dates;  // records 1..
    int sa, sa_end;
    int result;
    const char* message;
    int undated;  // FirstUndatedRecord
  };
  const Date d = 43922;  // 2020/04/01
  const Case cases[] = {
      {{d, d + 10, d + 20}, 1, 3, 0, "", 0},
      {{d, kZeroDate, d + 20}, 1, 3, 1, "No2の日付が不正です", 2},
      {{kZeroDate, kZeroDate, d}, 1, 3, 1, "No1の日付が不正です", 1},
      {{d, d + 10, kZeroDate}, 0, 9, 1, "No3の日付が不正です", 3},  // before the window
      {{d, d + 10, d + 20}, 0, 3, 2, "Saが不正です", 0},
  };
  for (const Case& c : cases) {
    StationRec s = StationWithWindow(static_cast<int>(c.dates.size()), c.sa, c.sa_end);
    s.ObsDate = {kZeroDate};
    s.ObsDate.insert(s.ObsDate.end(), c.dates.begin(), c.dates.end());
    PredictionSettings settings;
    settings.SettleOption = 3;
    const StationCheck check = CheckStationData(s, settings);
    EXPECT_EQ(check.result, c.result) << c.message;
    EXPECT_EQ(check.message, c.message);
    EXPECT_EQ(FirstUndatedRecord(s), c.undated) << c.message;
  }
  StationRec short_arrays = StationWithWindow(5, 1, 3);  // ObsDate holds record 0 only
  EXPECT_EQ(CheckStationData(short_arrays, {}).result, 0);
  EXPECT_EQ(FirstUndatedRecord(short_arrays), 0);
}

}  // namespace
}  // namespace brelpred
