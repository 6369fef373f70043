#include "kosmcalc/dialogs/calc_options.h"

#include <cmath>
#include <limits>

#include "common/format.h"
#include "common/number_text.h"

namespace kosmcalc::dialogs {

namespace {

int OptionOf(std::int16_t value) {
  if (value == 0) return 0;
  if (value == 1) return 1;
  return kNoneSelected;
}

void StoreOption(int option, std::int16_t& field) {
  if (option == 0 || option == 1) field = static_cast<std::int16_t>(option);
}

std::int16_t Flag(bool ticked) { return ticked ? 1 : 0; }

// Whole days from the typed text; a value beyond the field's range is held at
// its nearest end instead of failing.
std::int16_t LeavePeriodFrom(const std::string& text) {
  const double value = common::ReadLeadingNumber(text);
  if (auto days = common::ToInt16(value)) return *days;
  return value < 0 ? std::numeric_limits<std::int16_t>::min()
                   : std::numeric_limits<std::int16_t>::max();
}

}  // namespace

CalcOptionsView LoadCalcOptions(const model::CalcConditions& c) {
  CalcOptionsView view;
  view.MvRuleItem = c.MvPressureRule == 0 ? 0 : 1;
  view.CvRuleItem = c.CvPressureRule == 0 ? 0 : 1;
  view.LeavePeriodText = common::FormatMask(c.LeavePeriodDays, "#0");
  view.ResidualText = common::FormatMask(c.ResidualSettlement, "0.000");
  view.CutPreload = c.CutPreload != 0;
  view.SandImmediate = c.SandImmediate != 0;
  view.SeparateAxisScale = c.SeparateAxisScale != 0;
  view.SoilNameLabels = c.SoilNameLabels != 0;
  view.EmbNameLabels = c.EmbNameLabels != 0;
  view.CutStressOption = OptionOf(c.CutStressRule);
  view.TimeOption = OptionOf(c.TimeMode);
  return view;
}

void StoreCalcOptions(const CalcOptionsView& view, model::CalcConditions& c) {
  c.MvPressureRule = view.MvRuleItem == 0 ? 0 : 1;
  c.CvPressureRule = view.CvRuleItem == 0 ? 0 : 1;
  c.LeavePeriodDays = LeavePeriodFrom(view.LeavePeriodText);
  c.ResidualSettlement = common::ReadLeadingNumber(view.ResidualText);
  c.CutPreload = Flag(view.CutPreload);
  StoreOption(view.CutStressOption, c.CutStressRule);
  c.SandImmediate = Flag(view.SandImmediate);
  c.SeparateAxisScale = Flag(view.SeparateAxisScale);
  StoreOption(view.TimeOption, c.TimeMode);
  c.SoilNameLabels = Flag(view.SoilNameLabels);
  c.EmbNameLabels = Flag(view.EmbNameLabels);
}

void CancelCalcOptions(model::PickModePort& modes) { modes.set_cmd_mode(model::CMD_CANCELLED); }

}  // namespace kosmcalc::dialogs
