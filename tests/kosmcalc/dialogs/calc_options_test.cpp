#include "kosmcalc/dialogs/calc_options.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/kosmcalc/support/recording_window.h"

namespace {

using kosmcalc::dialogs::CalcOptionsView;
using kosmcalc::dialogs::LoadCalcOptions;
using kosmcalc::dialogs::StoreCalcOptions;
using kosmcalc::model::CalcConditions;

TEST(CalcOptionsTest, ResetProjectShowsTheDefaults) {
  const CalcOptionsView view = LoadCalcOptions(CalcConditions{});
  EXPECT_EQ(view.MvRuleItem, 1);
  EXPECT_EQ(view.CvRuleItem, 1);
  EXPECT_EQ(view.LeavePeriodText, "1000");
  EXPECT_EQ(view.ResidualText, "1.000");
  EXPECT_TRUE(view.CutPreload);
  EXPECT_TRUE(view.SandImmediate);
  EXPECT_EQ(view.CutStressOption, 0);
  EXPECT_EQ(view.TimeOption, 0);
  EXPECT_FALSE(view.SeparateAxisScale);
  EXPECT_FALSE(view.SoilNameLabels);
  EXPECT_FALSE(view.EmbNameLabels);
}

TEST(CalcOptionsTest, OkStoresEveryControl) {
  CalcConditions c;
  CalcOptionsView view = LoadCalcOptions(c);
  view.MvRuleItem = 0;
  view.CvRuleItem = 0;
  view.LeavePeriodText = "365";
  view.ResidualText = "0.25";
  view.CutPreload = false;
  view.CutStressOption = 1;
  view.SandImmediate = false;
  view.TimeOption = 1;
  view.SeparateAxisScale = true;
  view.SoilNameLabels = true;
  view.EmbNameLabels = true;
  StoreCalcOptions(view, c);
  EXPECT_EQ(c.MvPressureRule, 0);
  EXPECT_EQ(c.CvPressureRule, 0);
  EXPECT_EQ(c.LeavePeriodDays, 365);
  EXPECT_DOUBLE_EQ(c.ResidualSettlement, 0.25);
  EXPECT_EQ(c.CutPreload, 0);
  EXPECT_EQ(c.CutStressRule, 1);
  EXPECT_EQ(c.SandImmediate, 0);
  EXPECT_EQ(c.TimeMode, 1);
  EXPECT_EQ(c.SeparateAxisScale, 1);
  EXPECT_EQ(c.SoilNameLabels, 1);
  EXPECT_EQ(c.EmbNameLabels, 1);
  // The next opening shows what was stored.
  const CalcOptionsView again = LoadCalcOptions(c);
  EXPECT_EQ(again.ResidualText, "0.250");
  EXPECT_EQ(again.LeavePeriodText, "365");
  EXPECT_EQ(again.TimeOption, 1);
}

TEST(CalcOptionsTest, LeavePeriodTextToWholeDays) {
  struct Case {
    const char* text;
    std::int16_t days;
  };
  const Case cases[] = {
      {"12.5", 12}, {"13.5", 14},     {"7abc", 7},      {"abc", 0},         {"  -20", -20},
      {"1,5", 1},   {"99999", 32767}, {"-1e9", -32768}, {"32767.4", 32767},
  };
  for (const Case& k : cases) {
    CalcConditions c;
    CalcOptionsView view = LoadCalcOptions(c);
    view.LeavePeriodText = k.text;
    StoreCalcOptions(view, c);
    EXPECT_EQ(c.LeavePeriodDays, k.days) << k.text;
  }
}

TEST(CalcOptionsTest, ResidualIsNotRounded) {
  CalcConditions c;
  CalcOptionsView view = LoadCalcOptions(c);
  view.ResidualText = "0.12345";
  StoreCalcOptions(view, c);
  EXPECT_DOUBLE_EQ(c.ResidualSettlement, 0.12345);
  EXPECT_EQ(LoadCalcOptions(c).ResidualText, "0.123");
  view.ResidualText = "x";
  StoreCalcOptions(view, c);
  EXPECT_EQ(c.ResidualSettlement, 0.0);
}

TEST(CalcOptionsTest, OutOfRangeStoredValuesShowAndSurvive) {
  CalcConditions c;
  c.CutStressRule = 5;
  c.TimeMode = -2;
  c.MvPressureRule = 3;
  c.SoilNameLabels = 2;
  CalcOptionsView view = LoadCalcOptions(c);
  EXPECT_EQ(view.CutStressOption, kosmcalc::dialogs::kNoneSelected);
  EXPECT_EQ(view.TimeOption, kosmcalc::dialogs::kNoneSelected);
  EXPECT_EQ(view.MvRuleItem, 1);
  EXPECT_TRUE(view.SoilNameLabels);
  // An option pair without a selected button keeps its field; the rest
  // store 0 or 1.
  StoreCalcOptions(view, c);
  EXPECT_EQ(c.CutStressRule, 5);
  EXPECT_EQ(c.TimeMode, -2);
  EXPECT_EQ(c.MvPressureRule, 1);
  EXPECT_EQ(c.SoilNameLabels, 1);
}

TEST(CalcOptionsTest, CancelSetsCancelledModeOnly) {
  test::RecordingWindow window;
  kosmcalc::dialogs::CancelCalcOptions(window);
  EXPECT_EQ(window.lines, std::vector<std::string>{"cmd_mode -1"});
}

}  // namespace
