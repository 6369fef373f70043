/*
 * Moves the calculation options between the conditions record and the form's controls, in both
 * directions. LoadCalcOptions turns each field into what its control shows. StoreCalcOptions
 * rebuilds that view from the record and compares each text box with it, so only a changed box is
 * parsed. Both boxes are read into locals before any field is written, so one refusal stores
 * nothing. CancelCalcOptions only sets the command mode and leaves the record alone.
 */
#include "kosmcalc/dialogs/calc_options.h"

#include "common/format.h"
#include "common/number_text.h"
#include "common/typed_number.h"

namespace kosmcalc::dialogs {

namespace {

// Any value other than 0 or 1, for example 2, gives kNoneSelected, so neither button of the pair
// shows as selected.
int OptionOf(std::int16_t value) {
  if (value == 0) return 0;
  if (value == 1) return 1;
  return kNoneSelected;
}

void StoreOption(int option, std::int16_t& field) {
  // With kNoneSelected (-1) the field is left as it is, so a value of 2 read from the file
  // survives a store.
  if (option == 0 || option == 1) field = static_cast<std::int16_t>(option);
}

std::int16_t Flag(bool ticked) {
  return ticked ? 1 : 0;
}

CalcOptionsRefusal Refusal(int box, const std::string& message) {
  // The box index picks from kCalcOptionBoxNames, so it must be 0 or 1; the name and the reason
  // are joined by a full-width colon.
  return {box, std::string(kCalcOptionBoxNames[box]) + "：" + message};
}

// A leave period is counted in whole days after the last stage; 0 days or
// fewer leaves no time to settle, and the field holds 16 bits.
std::optional<CalcOptionsRefusal> ReadLeavePeriod(const std::string& text, std::int16_t& days) {
  const common::TypedNumber n = common::ReadTypedWholeNumber(text);
  if (!n.value) return Refusal(kLeavePeriodBox, common::TypedNumberProblem(text, n.fault));
  // ToInt16 gives nothing outside 16 bits, so 40000 is refused here with the range message, and so
  // is 0.
  const std::optional<std::int16_t> whole = common::ToInt16(*n.value);
  if (!whole || *whole < 1)
    return Refusal(kLeavePeriodBox,
                   "「" + text + "」は範囲外です。1 から 32767 までの日数を入力してください。");
  // The caller's days are written only after both checks pass.
  days = *whole;
  return std::nullopt;
}

// An empty box reads 0 m, as it always has.
std::optional<CalcOptionsRefusal> ReadResidual(const std::string& text, double& metres) {
  const common::TypedNumber n = common::ReadBoxNumber(text);
  if (!n.value) return Refusal(kResidualBox, common::TypedNumberProblem(text, n.fault));
  metres = *n.value;
  return std::nullopt;
}

}  // namespace

CalcOptionsView LoadCalcOptions(const model::CalcConditions& c) {
  CalcOptionsView view;
  // Any nonzero rule shows as the second item, for example 2 shows as 1.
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

std::optional<CalcOptionsRefusal> StoreCalcOptions(const CalcOptionsView& view,
                                                   model::CalcConditions& c) {
  // A text box still showing what it showed on opening stores nothing: a
  // residual of 0.0125 m shown as "0.013" stays 0.0125.
  const CalcOptionsView shown = LoadCalcOptions(c);
  // Both values start from the record, so a box left unchanged stores its old value exactly.
  std::int16_t days = c.LeavePeriodDays;
  double residual = c.ResidualSettlement;
  if (view.LeavePeriodText != shown.LeavePeriodText) {
    if (auto refusal = ReadLeavePeriod(view.LeavePeriodText, days)) return refusal;
  }
  if (view.ResidualText != shown.ResidualText) {
    if (auto refusal = ReadResidual(view.ResidualText, residual)) return refusal;
  }
  c.LeavePeriodDays = days;
  c.ResidualSettlement = residual;
  // Any list position other than 0 stores as rule 1.
  c.MvPressureRule = view.MvRuleItem == 0 ? 0 : 1;
  c.CvPressureRule = view.CvRuleItem == 0 ? 0 : 1;
  c.CutPreload = Flag(view.CutPreload);
  StoreOption(view.CutStressOption, c.CutStressRule);
  c.SandImmediate = Flag(view.SandImmediate);
  c.SeparateAxisScale = Flag(view.SeparateAxisScale);
  StoreOption(view.TimeOption, c.TimeMode);
  c.SoilNameLabels = Flag(view.SoilNameLabels);
  c.EmbNameLabels = Flag(view.EmbNameLabels);
  return std::nullopt;
}

void CancelCalcOptions(model::PickModePort& modes) {
  modes.set_cmd_mode(model::CMD_CANCELLED);
}

}  // namespace kosmcalc::dialogs
