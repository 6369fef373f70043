#include "brelpred/core/prediction.h"

#include <gtest/gtest.h>

#include "station_fixtures.h"

namespace brelpred {
namespace {

using fixture::DateOf;
using fixture::ExactStation;
using fixture::MakeStation;
using fixture::ScatteredStation;

PredictionSettings Settings(std::int16_t option = kSettleNone, double end_percent = 95) {
  PredictionSettings s;
  s.SettleOption = option;
  s.EndConsolPercent = end_percent;
  return s;
}

void ExpectNoResults(const StationRec& s) {
  EXPECT_EQ(s.RegCount, 0);
  EXPECT_EQ(s.CurveFirst, 0);
  EXPECT_EQ(s.CurveLast, 0);
  EXPECT_EQ(s.TargetDay, 0);
  EXPECT_EQ(s.Beta, 0);
  EXPECT_EQ(s.Alpha, 0);
  EXPECT_EQ(s.R2, 0);
  EXPECT_EQ(s.FinalSettle, 0);
  for (double v : s.Curve) EXPECT_EQ(v, 0);
}

// Results of an earlier fit that a new fit must not leave behind.
void GiveStaleResults(StationRec& s) {
  s.RegCount = 1;
  s.RegX = {0, 5};
  s.Curve.assign(6, 1.0);
  s.CurveFirst = 1;
  s.CurveLast = 5;
  s.TargetDay = 3;
  s.Beta = s.Alpha = s.R2 = s.FinalSettle = 9;
}

TEST(CalcPrediction, ReadingsOnAHyperbolaGiveItsConstants) {
  StationRec s = ExactStation();
  FitOutcome out = CalcPrediction(s, Settings());
  ASSERT_EQ(out.status, FitStatus::Fitted) << out.message;
  EXPECT_TRUE(out.message.empty());

  const int x[] = {10, 30, 40, 70, 90, 190, 390};
  ASSERT_EQ(s.RegCount, 7);
  for (int p = 1; p <= 7; ++p) {
    EXPECT_EQ(s.RegX[p], x[p - 1]);
    EXPECT_NEAR(s.RegDS[p], x[p - 1] / (20.0 + 2.0 * x[p - 1]), 1e-12);
    EXPECT_NEAR(s.RegY[p], 20.0 + 2.0 * x[p - 1], 1e-9);
  }
  EXPECT_EQ(s.Beta, 2.0);
  EXPECT_EQ(s.Alpha, 20.0);
  EXPECT_EQ(s.R2, 1.0);
  EXPECT_DOUBLE_EQ(s.FinalSettle, 0.6);

  // Day 8 (x = -2): 0.1 - 2/16 = -0.025 < 0, so the curve starts on day 9.
  EXPECT_EQ(s.CurveFirst, 9);
  // 95 % of 0.6 is 0.57: x/(20 + 2x) > 0.47 first at x = 157 (x > 156.7).
  EXPECT_EQ(s.CurveLast, 167);
  ASSERT_EQ(s.Curve.size(), 168u);
  EXPECT_EQ(s.Curve[8], 0.0);
  EXPECT_DOUBLE_EQ(s.Curve[9], 0.1 - 1.0 / 18.0);
  EXPECT_DOUBLE_EQ(s.Curve[10], 0.1);
  EXPECT_DOUBLE_EQ(s.Curve[50], 0.5);  // x = 40, a reading
  EXPECT_DOUBLE_EQ(s.Curve[166], 0.1 + 156.0 / 332.0);
  EXPECT_DOUBLE_EQ(s.Curve[167], 0.1 + 157.0 / 334.0);
  EXPECT_EQ(s.TargetDay, 0);
}

TEST(CalcPrediction, TargetDayForEachOption) {
  struct Case {
    std::int16_t option;
    std::int32_t leave_days;
    double consol_percent, residual;
    std::int32_t expected;
  };
  const Case cases[] = {
      {kSettleLeavePeriod, 100, 90, 0.2, 100},
      {kSettleLeavePeriod, 167, 90, 0.2, 167},  // CurveLast itself
      {kSettleLeavePeriod, 168, 90, 0.2, 0},
      // 90 % of 0.6 = 0.54: x/(20 + 2x) > 0.44 first at x = 74 (x > 73.3).
      {kSettleConsolidation, 365, 90, 0.2, 84},
      {kSettleConsolidation, 365, 0, 0.2, 0},
      // 96 % lies beyond the curve's end at 95 %.
      {kSettleConsolidation, 365, 96, 0.2, 0},
      // 0.6 - 0.035 = 0.565: x/(20 + 2x) > 0.465 first at x = 133 (x > 132.9).
      {kSettleResidual, 365, 90, 0.035, 143},
      {kSettleResidual, 365, 90, 0.001, 0},  // 0.599 not reached by day 167
      {kSettleNone, 100, 90, 0.2, 0},
  };
  for (const auto& c : cases) {
    StationRec s = ExactStation();
    PredictionSettings settings = Settings(c.option);
    settings.LeaveDays = c.leave_days;
    settings.ConsolPercent = c.consol_percent;
    settings.ResidualSettle = c.residual;
    ASSERT_EQ(CalcPrediction(s, settings).status, FitStatus::Fitted);
    EXPECT_EQ(s.TargetDay, c.expected) << "option " << c.option;
  }
}

// What the user should know about a fit that went through: a reading dated
// not after the one above it (a year slip, or two readings on one day), and
// a residual settlement the final settlement (0.6 m) does not exceed, which
// no day of the curve reaches. Neither changes the fitted constants.
TEST(CalcPrediction, RemarksOnReadingsOutOfOrderAndAResidualNeverReached) {
  struct Case {
    const char* what;
    int record;          // given the date of the record above, less a year
    double residual;     // m, option 2
    const char* remark;  // the start of the remark; empty for none
  };
  const Case cases[] = {
      {"dates in order", 0, 0.035, ""},
      {"record 9 a year early", 9, 0.035,
       "No9 の日付 2020/05/06 が、上の No8 の日付 2020/10/18 より後ではありません。"},
      {"residual equal to Sf", 0, 0.6, "残留沈下量 0.600m が予測最終沈下量 0.600m 以上"},
      {"residual above Sf", 0, 1.0, "残留沈下量 1.000m が予測最終沈下量 0.600m 以上"},
  };
  for (const Case& c : cases) {
    StationRec s = ExactStation();
    s.SaEnd = 8;  // the fit's window ends before record 9: the same line
    if (c.record) s.ObsDate[c.record] = DateOf("2020-05-06");
    PredictionSettings settings = Settings(kSettleResidual);
    settings.ResidualSettle = c.residual;
    const FitOutcome out = CalcPrediction(s, settings);
    ASSERT_EQ(out.status, FitStatus::Fitted) << c.what;
    EXPECT_DOUBLE_EQ(s.FinalSettle, 0.6) << c.what;
    EXPECT_EQ(out.remark.rfind(c.remark, 0), 0u) << c.what << ": " << out.remark;
    EXPECT_EQ(out.remark.empty(), *c.remark == 0) << c.what;
    EXPECT_EQ(out.title, *c.remark ? kFitRemarkTitle : "") << c.what;
    EXPECT_EQ(RecordsOutOfDateOrder(s), c.record ? std::vector<int>{c.record} : std::vector<int>{})
        << c.what;
    if (c.residual >= 0.6) {
      EXPECT_EQ(s.TargetDay, 0) << c.what;
    }
  }
  // Record 9 dated the same day as record 8 is not after it either.
  StationRec same = ExactStation();
  same.ObsDate[9] = same.ObsDate[8];
  EXPECT_EQ(RecordsOutOfDateOrder(same), std::vector<int>{9});
}

// Two readings out of date order are both named, each beside the reading
// above it, so the second slip is not found only after the first is mended.
// Marked invalid, they leave the fitted line (0.6 m) as it is.
TEST(CalcPrediction, RemarksOnEveryReadingOutOfOrder) {
  StationRec s = ExactStation();
  s.ObsDate[3] = DateOf("2020-04-05");  // before No2 2020/04/11
  s.ObsDate[5] = DateOf("2020-05-01");  // before No4 2020/05/11
  s.ObsSW[3] = s.ObsSW[5] = 1;
  const FitOutcome out = CalcPrediction(s, Settings());
  ASSERT_EQ(out.status, FitStatus::Fitted);
  EXPECT_DOUBLE_EQ(s.FinalSettle, 0.6);
  EXPECT_EQ(RecordsOutOfDateOrder(s), (std::vector<int>{3, 5}));
  EXPECT_EQ(out.remark,
            "No3 の日付 2020/04/05 が、上の No2 の日付 2020/04/11 より後ではありません。\r\n"
            "No5 の日付 2020/05/01 が、上の No4 の日付 2020/05/11 より後ではありません。\r\n"
            "観測データは入力のとおりに予測しました。日付を確認してください。");
  EXPECT_EQ(out.title, kFitRemarkTitle);
}

TEST(CalcPrediction, ScatteredReadingsWithInvalidRecords) {
  StationRec s = ScatteredStation();
  PredictionSettings settings = Settings(kSettleConsolidation);
  settings.ConsolPercent = 80;
  ASSERT_EQ(CalcPrediction(s, settings).status, FitStatus::Fitted);

  // Records 4, 6 and 7 after record 3, without a gap for record 5.
  ASSERT_EQ(s.RegCount, 3);
  EXPECT_EQ(s.RegX[1], 10);
  EXPECT_EQ(s.RegX[2], 20);
  EXPECT_EQ(s.RegX[3], 40);
  EXPECT_NEAR(s.RegDS[2], 0.25, 1e-12);
  EXPECT_NEAR(s.RegY[1], 50, 1e-9);
  EXPECT_NEAR(s.RegY[2], 80, 1e-9);
  EXPECT_NEAR(s.RegY[3], 100, 1e-9);
  // Sx = 70, Sy = 230, Sxx = 2100, Sxy = 6100, m = 3:
  // beta = (16100 - 18300) / (4900 - 6300) = 11/7 = 1.571428..  -> 1.5714
  // alpha = (230 - 1.5714 * 70) / 3 = 40.000667                 -> 40.0007
  EXPECT_DOUBLE_EQ(s.Beta, 1.5714);
  EXPECT_DOUBLE_EQ(s.Alpha, 40.0007);
  // SSt = 11400/9 = 1266.667, SSr = 1152.339, ratio 0.90974    -> 0.9097
  EXPECT_DOUBLE_EQ(s.R2, 0.9097);
  // 1/1.5714 + 0.3 = 0.936375                                  -> 0.936
  EXPECT_DOUBLE_EQ(s.FinalSettle, 0.936);

  // d0 = 30. Day 21 (x = -9): -9/25.8581 + 0.3 = -0.048 < 0; day 22: 0.0083.
  EXPECT_EQ(s.CurveFirst, 22);
  EXPECT_EQ(s.Curve[21], 0.0);
  EXPECT_NEAR(s.Curve[22], 0.0083432, 1e-6);
  EXPECT_DOUBLE_EQ(s.Curve[30], 0.3);
  EXPECT_NEAR(s.Curve[70], 0.6888906, 1e-6);  // x = 40
  // 95 % of 0.936 = 0.8892: day 347 gives 0.889072, day 348 0.889210.
  EXPECT_EQ(s.CurveLast, 348);
  // 80 % of 0.936 = 0.7488: day 90 gives 0.746812, day 91 0.749004.
  EXPECT_EQ(s.TargetDay, 91);

  // 0.936 - 0.1 = 0.836: day 165 gives 0.835417, day 166 0.836043.
  settings.SettleOption = kSettleResidual;
  settings.ResidualSettle = 0.1;
  ASSERT_EQ(CalcPrediction(s, settings).status, FitStatus::Fitted);
  EXPECT_EQ(s.TargetDay, 166);
}

TEST(CalcPrediction, StartOnRecordOneStartsTheCurveOnDayZero) {
  StationRec s = MakeStation(
      "A", {{"2020-04-11", 0.1}, {"2020-04-21", 0.35}, {"2020-05-11", 0.475}, {"2020-05-21", 0.5}},
      1, 4);
  ASSERT_EQ(CalcPrediction(s, Settings()).status, FitStatus::Fitted);
  EXPECT_EQ(s.Beta, 2.0);
  EXPECT_EQ(s.Alpha, 20.0);
  EXPECT_EQ(s.CurveFirst, 0);
  EXPECT_EQ(s.CurveLast, 157);
  EXPECT_DOUBLE_EQ(s.Curve[0], 0.1);
}

TEST(CalcPrediction, CurveNotReachingTheEndConditionStopsAfterDay30000) {
  StationRec s = ExactStation();
  // 99.99 % of 0.6 is reached only at x = 83324, beyond day 30000.
  ASSERT_EQ(CalcPrediction(s, Settings(kSettleNone, 99.99)).status, FitStatus::Fitted);
  EXPECT_EQ(s.CurveLast, 30001);
  ASSERT_EQ(s.Curve.size(), 30002u);
  EXPECT_DOUBLE_EQ(s.Curve[30001], 0.1 + 29991.0 / (20.0 + 2.0 * 29991.0));
}

TEST(CalcPrediction, StartBeyondDay30000EndsTheCurveOnItsStart) {
  StationRec s = MakeStation(
      "A", {{"1930-01-01", 0.0}, {"2020-04-11", 0.1}, {"2020-04-21", 0.35}, {"2020-05-11", 0.475}},
      2, 4);
  const std::int32_t d0 = 32973;  // 1930-01-01 to 2020-04-11
  ASSERT_EQ(*DayCount(DateOf("1930-01-01"), DateOf("2020-04-11")), d0);
  ASSERT_EQ(CalcPrediction(s, Settings()).status, FitStatus::Fitted);
  EXPECT_EQ(s.CurveFirst, d0 - 1);
  EXPECT_EQ(s.CurveLast, d0);
  EXPECT_DOUBLE_EQ(s.Curve[d0], 0.1);
}

TEST(CalcPrediction, RefusedStationKeepsNoResults) {
  struct Case {
    StationRec station;
    const char* message;
  };
  StationRec no_window = ExactStation();
  no_window.Sa = 0;
  StationRec past_end = ExactStation();
  past_end.SaEnd = 10;
  Case cases[] = {
      {StationRec{}, "Saが不正です"},
      {no_window, "Saが不正です"},
      {past_end, "Sa'が不正です"},
      // Sa = 1, Sa' = 2: a single point after the start.
      {MakeStation("A", {{"2020-04-11", 0.1}, {"2020-04-21", 0.35}}, 1, 2), kBadWindowMessage},
      // Records 1 and 2 invalid: the start moves onto the end.
      {MakeStation("A", {{"2020-04-11", 0.1, 1}, {"2020-04-21", 0.35, 1}, {"2020-05-11", 0.475}}, 1,
                   3),
       kBadWindowMessage},
  };
  for (auto& c : cases) {
    GiveStaleResults(c.station);
    FitOutcome out = CalcPrediction(c.station, Settings());
    EXPECT_EQ(out.status, FitStatus::Refused);
    // The window's messages go on to say why (station_check_test).
    EXPECT_EQ(out.message.rfind(c.message, 0), 0u) << out.message;
    EXPECT_EQ(out.title, "データエラー");
    ExpectNoResults(c.station);
  }
}

TEST(CalcPrediction, ArithmeticFaultsTakeTheErrorPath) {
  struct Case {
    const char* why;
    StationRec station;
  };
  StationRec short_arrays = ExactStation();
  short_arrays.ObsSW.resize(3);
  Case cases[] = {
      {"settlement equal to s0",
       MakeStation("A", {{"2020-04-11", 0.1}, {"2020-04-21", 0.1}, {"2020-05-01", 0.3}}, 1, 3)},
      {"one usable point",
       MakeStation("A", {{"2020-04-11", 0.1}, {"2020-04-21", 0.3, 1}, {"2020-05-01", 0.35}}, 1, 3)},
      {"all points on one day",
       MakeStation("A", {{"2020-04-01", 0.1}, {"2020-04-11", 0.2}, {"2020-04-11", 0.3}}, 1, 3)},
      // y = 100, 101, 100 at x = 10, 20, 30: beta = 0.
      {"beta zero", MakeStation("A",
                                {{"2020-04-01", 0.1},
                                 {"2020-04-11", 0.2},
                                 {"2020-04-21", 0.1 + 20.0 / 101.0},
                                 {"2020-05-01", 0.4}},
                                1, 4)},
      // y = 20, 40 at x = 10, 20: alpha = 0, S(d0) = 0/0.
      {"alpha zero",
       MakeStation("A", {{"2020-04-01", 0.25}, {"2020-04-11", 0.75}, {"2020-04-21", 0.75}}, 1, 3)},
      // y = 2 + x from day 5: S(4) = 0.5, and on day 3 (x = -2) 2 + x = 0.
      {"pole on a whole day", MakeStation("A",
                                          {{"2020-04-01", 0.0},
                                           {"2020-04-06", 1.5},
                                           {"2020-04-16", 1.5 + 10.0 / 12.0},
                                           {"2020-04-26", 1.5 + 20.0 / 22.0}},
                                          2, 4)},
      {"record 1 dated after the start",
       MakeStation(
           "A",
           {{"2020-05-01", 0.0}, {"2020-04-11", 0.1}, {"2020-04-21", 0.35}, {"2020-05-11", 0.475}},
           2, 4)},
      {"records missing from the arrays", short_arrays},
  };
  for (auto& c : cases) {
    GiveStaleResults(c.station);
    FitOutcome out = CalcPrediction(c.station, Settings(kSettleConsolidation));
    EXPECT_EQ(out.status, FitStatus::Failed) << c.why;
    EXPECT_EQ(
        out.message,
        "予測計算で予期せぬエラーが起こりました。\r観測データの並び、沈下量を確認してください。");
    EXPECT_EQ(out.title, "Brelvista");
    ExpectNoResults(c.station);
  }
}

TEST(CalcPrediction, RefitAfterAFailureStartsClean) {
  StationRec s = ExactStation();
  ASSERT_EQ(CalcPrediction(s, Settings()).status, FitStatus::Fitted);
  s.ObsSettle[5] = s.ObsSettle[2];  // a reading equal to s0
  EXPECT_EQ(CalcPrediction(s, Settings()).status, FitStatus::Failed);
  ExpectNoResults(s);
  s.ObsSW[5] = 1;  // left out, the rest still lies on the hyperbola
  ASSERT_EQ(CalcPrediction(s, Settings()).status, FitStatus::Fitted);
  EXPECT_EQ(s.RegCount, 6);
  EXPECT_EQ(s.RegX[3], 70);
  EXPECT_EQ(s.CurveLast, 167);
}

}  // namespace
}  // namespace brelpred
