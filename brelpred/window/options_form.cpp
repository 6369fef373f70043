#include "brelpred/window/options_form.h"

#include "common/format.h"
#include "common/number_text.h"

namespace brelpred::window {
namespace {

constexpr std::array<const char*, 3> kT1LeaveMasks{"0", "0.000", "0"};

}  // namespace

OptionsForm LoadOptions(const ProjectData& d) {
  OptionsForm f;
  f.T2 = common::FormatMask(d.EndConsolPercent, "#0");
  f.T1[0] = common::FormatMask(d.LeaveDays, "#0");
  f.T1[1] = common::FormatMask(d.ResidualSettle, "#0.000");
  f.T1[2] = common::FormatMask(d.ConsolPercent, "#0");
  if (d.SettleOption >= 0 && d.SettleOption <= 3) f.O2 = d.SettleOption;
  if (d.TimeAxisMode >= 0 && d.TimeAxisMode <= 1) f.O3 = d.TimeAxisMode;
  return f;
}

std::string LeaveT1(int index, std::string_view text) {
  return common::FormatMask(common::ReadLeadingNumber(text), kT1LeaveMasks.at(index));
}

std::string LeaveT2(std::string_view text) {
  return common::FormatMask(common::ReadLeadingNumber(text), "#0");
}

void StoreOptions(const OptionsForm& f, ProjectData& d) {
  // A text still as the dialog opened with it stores nothing, so 92.5 %
  // shown as "93" stays 92.5.
  const OptionsForm shown = LoadOptions(d);
  if (f.T2 != shown.T2) d.EndConsolPercent = common::ReadLeadingNumber(f.T2);
  if (f.T1[0] != shown.T1[0]) {
    if (auto days = common::ToInt32(common::ReadLeadingNumber(f.T1[0]))) d.LeaveDays = *days;
  }
  if (f.T1[1] != shown.T1[1]) d.ResidualSettle = common::ReadLeadingNumber(f.T1[1]);
  if (f.T1[2] != shown.T1[2]) d.ConsolPercent = common::ReadLeadingNumber(f.T1[2]);
  d.SettleOption = static_cast<std::int16_t>(f.O2);
  d.TimeAxisMode = static_cast<std::int16_t>(f.O3);
}

}  // namespace brelpred::window
