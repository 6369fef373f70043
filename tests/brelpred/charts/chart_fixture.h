#pragma once
// A station whose readings lie exactly on the hyperbola
//   s = x / (100 + 2 x)   (x days after 2020-04-01, s in m),
// observed on days 0, 50, 150 and 350 (s = 0, 0.25, 0.375, 0.4375), fitted
// over records 1..4: regression points (50, 200), (150, 400), (350, 800) on
// y = 100 + 2 x, so alpha 100 days/m, beta 2 1/m, final settlement 0.5 m.
// With the end of the curve at 95 % (0.475 m, reached on day 950 and passed
// on day 951) and a leaving period of 450 days (0.45 m).
#include <gtest/gtest.h>

#include "brelpred/core/ole_date.h"
#include "brelpred/core/prediction.h"
#include "brelpred/core/project_data.h"

namespace test {

inline brelpred::Date Apr2020(int day_offset) {
  return *brelpred::MakeDate({2020, 4, 1, 0, 0, 0}) + day_offset;
}

inline brelpred::ProjectData HyperbolaProject() {
  brelpred::ProjectData data;
  data.StationCount = 1;
  data.SettleOption = brelpred::kSettleLeavePeriod;
  data.LeaveDays = 450;
  data.EndConsolPercent = 95;
  brelpred::StationRec& s = data.Station[1];
  s.Name = "No.1";
  s.Count = 4;
  s.ObsDate = {0, Apr2020(0), Apr2020(50), Apr2020(150), Apr2020(350)};
  s.ObsSettle = {0, 0, 0.25, 0.375, 0.4375};
  s.ObsNote = {"", "", "", "", ""};
  s.ObsSW = {0, 0, 0, 0, 0};
  s.Sa = 1;
  s.SaEnd = 4;
  auto outcome = brelpred::CalcPrediction(s, brelpred::SettingsOf(data));
  EXPECT_EQ(outcome.status, brelpred::FitStatus::Fitted) << outcome.message;
  return data;
}

}  // namespace test
