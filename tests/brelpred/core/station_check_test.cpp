#include "brelpred/core/station_check.h"

#include <gtest/gtest.h>

#include <optional>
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
  // The window's messages name the box at fault and say why: Sa too small,
  // Sa' not after Sa (Sa' named, though Sa may be the slip), Sa' too large.
  const char* kSaZero = "Saが不正です。Sa（0）が小さすぎます。1 以上の記録番号にしてください。";
  const Case cases[] = {
      {5, 1, 3, 3, 365, 90, 0.2, 0, ""},
      {0, 0, 0, 3, 365, 90, 0.2, 2, kSaZero},  // empty table
      {5, 0, 3, 3, 365, 90, 0.2, 2, kSaZero},
      {5, -40, 3, 3, 365, 90, 0.2, 2,
       "Saが不正です。Sa（-40）が小さすぎます。1 以上の記録番号にしてください。"},
      {5, 3, 3, 3, 365, 90, 0.2, 2,
       "Sa'が不正です。Sa'（3）が Sa（3）より後ではありません。Sa より大きい記録番号にして"
       "ください。"},  // Sa = Sa'
      {5, 4, 3, 3, 365, 90, 0.2, 2,
       "Sa'が不正です。Sa'（3）が Sa（4）より後ではありません。Sa より大きい記録番号にして"
       "ください。"},
      // Past the last record.
      {5, 1, 6, 3, 365, 90, 0.2, 2,
       "Sa'が不正です。Sa'（6）が大きすぎます。記録の数（5）以下にしてください。"},
      {5, 1, 5, 3, 365, 90, 0.2, 0, ""},
      {5, 0, 6, 0, 0, 90, 0.2, 2, kSaZero},  // window first
      {5, 1, 5, 0, 0, 90, 0.2, 2, "放置期間指定が不正です"},
      {5, 1, 5, 0, -1, 90, 0.2, 2, "放置期間指定が不正です"},
      {5, 1, 5, 0, 1, 90, 0.2, 0, ""},
      {5, 1, 5, 1, 0, -0.1, 0.2, 2, "圧密度指定が不正です"},
      {5, 1, 5, 1, 0, 0, 0.2, 0, ""},
      {5, 1, 5, 1, 0, 99, 0.2, 0, ""},
      {5, 1, 5, 1, 0, 99.5, 0.2, 0, ""},  // typed with decimals: reached some day
      {5, 1, 5, 1, 0, 100, 0.2, 2, "圧密度指定が不正です"},  // never reached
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

// The window a project file keeps: only Sa' at or before Sa with both set
// is refused, whatever the readings so far; a window beyond them, or with a
// number left 0, is a plan kept as it stands, though the fit refuses it.
TEST(CheckWindowToKeep, RefusesOnlyWhatNoLaterReadingMends) {
  struct Case {
    int count, sa, sa_end;
    bool refused;
  };
  const Case cases[] =
      {
          {5, 0, 0, false},  {0, 0, 0, false}, {5, 1, 5, false},
          {0, 1, 30, false},  // set before the readings
          {1, 3, 6, false},   // an inserted station's window, one reading typed
          {9, 2, 12, false},  // beyond the readings of an older file
          {5, 1, 0, false},  {5, 0, 4, false}, {0, 0, 4, false},
          {5, -1, 4, false}, {5, 3, 2, true},  {0, 3, 2, true},
          {5, 3, 3, true},   {1, 1, 1, true},  {9, 500, 12, true},
      };
  for (const Case& c : cases) {
    const StationRec s = StationWithWindow(c.count, c.sa, c.sa_end);
    const std::optional<WindowFault> fault = CheckWindowToKeep(s);
    ASSERT_EQ(fault.has_value(), c.refused) << c.count << " " << c.sa << " " << c.sa_end;
    if (!fault) continue;
    EXPECT_EQ(fault->box, WindowBox::SaEnd);
    // The fit's words, then how to leave the window unchosen.
    EXPECT_EQ(fault->message, "Sa'が不正です。Sa'（" + std::to_string(c.sa_end) + "）が Sa（" +
                                  std::to_string(c.sa) +
                                  "）より後ではありません。Sa より大きい記録番号にしてください。"
                                  "まだ決めないときは、Sa と Sa' を 0 にしてください。");
  }
}

// A record still on the zero date never had a date typed for it, one
// holding no settlement never had its settlement typed (or had it emptied):
// the first such record is named, before the window is looked at, its date
// before its settlement, whether or not it is marked invalid. Records
// outside the arrays (a table not yet copied) are not read.
TEST(CheckStationData, AnIncompleteRecordComesFirst) {
  struct Case {
    std::vector<Date> dates;      // records 1..
    std::vector<double> settles;  // records 1..
    int sa, sa_end;
    int result;
    const char* message;
    IncompleteRecord incomplete;
  };
  const Date d = 43922;  // 2020/04/01
  const double no = kNoSettlement;
  const std::vector<double> all = {0, 0.1, 0.2};
  const Case cases[] = {
      {{d, d + 10, d + 20}, all, 1, 3, 0, "", {}},
      {{d, kZeroDate, d + 20}, all, 1, 3, 1, "No2の日付が不正です", {2, MissingPart::Date}},
      {{kZeroDate, kZeroDate, d}, all, 1, 3, 1, "No1の日付が不正です", {1, MissingPart::Date}},
      {{d, d + 10, kZeroDate},
       all,
       0,
       9,
       1,
       "No3の日付が不正です",
       {3, MissingPart::Date}},  // before the window
      {{d, d + 10, d + 20},
       {0, no, 0.2},
       1,
       3,
       1,
       "No2の沈下量が入力されていません",
       {2, MissingPart::Settlement}},
      {{d, d + 10, d + 20},
       {0, 0.1, no},
       0,
       9,
       1,
       "No3の沈下量が入力されていません",
       {3, MissingPart::Settlement}},
      {{d, kZeroDate, d + 20},
       {0, no, 0.2},
       1,
       3,
       1,
       "No2の日付が不正です",
       {2, MissingPart::Date}},  // lacking both: its date first
      {{d, d + 10, kZeroDate},
       {no, 0.1, 0.2},
       1,
       3,
       1,
       "No1の沈下量が入力されていません",
       {1, MissingPart::Settlement}},  // the first record first
      {{d, d + 10, d + 20},
       all,
       0,
       3,
       2,
       "Saが不正です。Sa（0）が小さすぎます。1 以上の記録番号にしてください。",
       {}},
  };
  for (const Case& c : cases) {
    StationRec s = StationWithWindow(static_cast<int>(c.dates.size()), c.sa, c.sa_end);
    s.ObsDate = {kZeroDate};
    s.ObsDate.insert(s.ObsDate.end(), c.dates.begin(), c.dates.end());
    s.ObsSettle = {0};
    s.ObsSettle.insert(s.ObsSettle.end(), c.settles.begin(), c.settles.end());
    PredictionSettings settings;
    settings.SettleOption = 3;
    const StationCheck check = CheckStationData(s, settings);
    EXPECT_EQ(check.result, c.result) << c.message;
    EXPECT_EQ(check.message, c.message);
    const IncompleteRecord r = FirstIncompleteRecord(s);
    EXPECT_EQ(r.record, c.incomplete.record) << c.message;
    EXPECT_EQ(r.missing, c.incomplete.missing) << c.message;
    // Marked invalid, it is still a record that the file and the charts
    // hold: refused the same.
    s.ObsSW.assign(s.ObsDate.size(), 1);
    EXPECT_EQ(FirstIncompleteRecord(s).record, c.incomplete.record) << c.message;
  }
  StationRec short_arrays = StationWithWindow(5, 1, 3);  // ObsDate holds record 0 only
  EXPECT_EQ(CheckStationData(short_arrays, {}).result, 0);
  EXPECT_EQ(FirstIncompleteRecord(short_arrays).record, 0);
}

}  // namespace
}  // namespace brelpred
