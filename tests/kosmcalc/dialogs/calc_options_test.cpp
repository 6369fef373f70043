/*
 * Tests the calculation-options dialog through free functions. LoadCalcOptions turns
 * CalcConditions into a CalcOptionsView of list items, box texts, check boxes and option buttons.
 * StoreCalcOptions writes a view back and returns a refusal (the box and the message) when a typed
 * text fails, in which case it stores no field at all. Each test loads, edits the view, stores,
 * and sometimes loads again to see stored values come back through their display formats.
 * CancelCalcOptions only sets the window's command mode to -1.
 */
#include "kosmcalc/dialogs/calc_options.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "tests/kosmcalc/support/recording_window.h"

namespace {

using kosmcalc::dialogs::CalcOptionsView;
using kosmcalc::dialogs::LoadCalcOptions;
using kosmcalc::dialogs::StoreCalcOptions;
using kosmcalc::model::CalcConditions;

// Default conditions show as list item 1 for both rules, a leave period of "1000" days and a
// residual of "1.000", with three decimals.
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

// Every control is changed away from its default so that each field's store can be seen. Booleans
// are stored as 0 or 1, and a list item index is stored as the rule number.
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

// A typed leave period is a whole number of days from 1 up; anything else
// is refused naming the box and the text, and nothing is stored.
TEST(CalcOptionsTest, LeavePeriodTakesOnlyWholeDaysAboveZero) {
  struct Case {
    const char* text;
    std::optional<std::int16_t> days;  // none: refused
  };
  // Accepted texts: surrounding spaces are trimmed, full-width digits are read, "3.0" counts as
  // whole, and 32767 is the top of the 16-bit field. Fractions, commas, trailing text, a sign
  // alone, blank, 0, negatives and anything above 32767 are refused.
  const Case cases[] = {
      {"365", 365},
      {" 30 ", 30},
      {"１５", 15},
      {"3.0", 3},
      {"32767", 32767},
      {"12.5", std::nullopt},
      {".5", std::nullopt},
      {"7abc", std::nullopt},
      {"1,5", std::nullopt},
      {"1,000", std::nullopt},
      {"-", std::nullopt},
      {"", std::nullopt},
      {"0", std::nullopt},
      {"-20", std::nullopt},
      {"99999", std::nullopt},
  };
  for (const Case& k : cases) {
    CalcConditions c;
    // A residual of 0.5 and a changed list item are set up so a refusal can be seen to store
    // neither of them.
    c.ResidualSettlement = 0.5;
    CalcOptionsView view = LoadCalcOptions(c);
    view.LeavePeriodText = k.text;
    view.ResidualText = "0.25";
    view.MvRuleItem = 0;
    const auto refusal = StoreCalcOptions(view, c);
    EXPECT_EQ(refusal.has_value(), !k.days) << k.text;
    if (k.days) {
      EXPECT_EQ(c.LeavePeriodDays, *k.days) << k.text;
      EXPECT_EQ(c.ResidualSettlement, 0.25) << k.text;
    } else {
      EXPECT_EQ(refusal->box, kosmcalc::dialogs::kLeavePeriodBox) << k.text;
      // An rfind at position 0 is a prefix test: the message must start with the box's label.
      EXPECT_EQ(refusal->message.rfind("放置期間（日）：", 0), 0u) << refusal->message;
      // Only a non-empty text is quoted in the message.
      if (*k.text) {
        EXPECT_NE(refusal->message.find(std::string("「") + k.text + "」"), std::string::npos)
            << refusal->message;
      }
      // Nothing stored, the other box and the lists included.
      EXPECT_EQ(c.LeavePeriodDays, 1000) << k.text;
      EXPECT_EQ(c.ResidualSettlement, 0.5) << k.text;
      EXPECT_EQ(c.MvPressureRule, 1) << k.text;
    }
  }
}

// The residual is stored at full precision but shown rounded to three decimals (0.12345 is shown
// as "0.123"). An empty box stores 0. A comma decimal, a unit, spaces inside or text are refused,
// and the old 0.3 is kept.
TEST(CalcOptionsTest, ResidualIsWhollyANumberNotRounded) {
  CalcConditions c;
  CalcOptionsView view = LoadCalcOptions(c);
  view.ResidualText = "0.12345";
  EXPECT_FALSE(StoreCalcOptions(view, c).has_value());
  EXPECT_DOUBLE_EQ(c.ResidualSettlement, 0.12345);
  EXPECT_EQ(LoadCalcOptions(c).ResidualText, "0.123");
  view.ResidualText = "";  // an empty box reads 0 m, as before
  EXPECT_FALSE(StoreCalcOptions(view, c).has_value());
  EXPECT_EQ(c.ResidualSettlement, 0.0);
  for (const char* typed : {"x", "0,5", "0.5m", "1 2"}) {
    c.ResidualSettlement = 0.3;
    view.ResidualText = typed;
    const auto refusal = StoreCalcOptions(view, c);
    ASSERT_TRUE(refusal.has_value()) << typed;
    EXPECT_EQ(refusal->box, kosmcalc::dialogs::kResidualBox);
    EXPECT_EQ(c.ResidualSettlement, 0.3) << typed;
  }
}

// A leave period the file holds is never refused, whatever it is: the box
// that still shows it stores nothing.
TEST(CalcOptionsTest, AnUntouchedLeavePeriodFromTheFileIsKept) {
  // A typed 0 would be refused, but storing the loaded view unchanged accepts the file's 0 and
  // keeps it.
  CalcConditions c;
  c.LeavePeriodDays = 0;
  EXPECT_FALSE(StoreCalcOptions(LoadCalcOptions(c), c).has_value());
  EXPECT_EQ(c.LeavePeriodDays, 0);
}

// Stored values outside an option pair's two choices select neither button (kNoneSelected). Mv
// rule 3 is shown as list item 1, and any non-zero label flag is shown checked.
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

// Cancel records exactly one window call, the command mode set to -1.
TEST(CalcOptionsTest, CancelSetsCancelledModeOnly) {
  test::RecordingWindow window;
  kosmcalc::dialogs::CancelCalcOptions(window);
  EXPECT_EQ(window.lines, std::vector<std::string>{"cmd_mode -1"});
}

}  // namespace
