#include "kosmcalc/dialogs/calc_options.h"

#include "common/format.h"
#include "common/number_text.h"
#include "kosmcalc/dialogs/whole_number.h"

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

std::int16_t Flag(bool ticked) {
  return ticked ? 1 : 0;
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
  // A text box still showing what it showed on opening stores nothing: a
  // residual of 0.0125 m shown as "0.013" stays 0.0125.
  const CalcOptionsView shown = LoadCalcOptions(c);
  c.MvPressureRule = view.MvRuleItem == 0 ? 0 : 1;
  c.CvPressureRule = view.CvRuleItem == 0 ? 0 : 1;
  if (view.LeavePeriodText != shown.LeavePeriodText)
    c.LeavePeriodDays = WholeNumber16(common::ReadLeadingNumber(view.LeavePeriodText));
  if (view.ResidualText != shown.ResidualText)
    c.ResidualSettlement = common::ReadLeadingNumber(view.ResidualText);
  c.CutPreload = Flag(view.CutPreload);
  StoreOption(view.CutStressOption, c.CutStressRule);
  c.SandImmediate = Flag(view.SandImmediate);
  c.SeparateAxisScale = Flag(view.SeparateAxisScale);
  StoreOption(view.TimeOption, c.TimeMode);
  c.SoilNameLabels = Flag(view.SoilNameLabels);
  c.EmbNameLabels = Flag(view.EmbNameLabels);
}

void CancelCalcOptions(model::PickModePort& modes) {
  modes.set_cmd_mode(model::CMD_CANCELLED);
}

}  // namespace kosmcalc::dialogs
