#include "brelpred/window/options_form.h"

#include <limits>

#include "brelpred/window/box_number.h"
#include "common/typed_number.h"

namespace brelpred::window {
namespace {

constexpr std::array<const char*, 3> kT1LeaveMasks{"0", "0.000", "0"};

// What LeaveDays holds.
constexpr WholeRange kLeaveDaysRange{std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max()};

OptionsRefusal Refusal(int box, std::string message) {
  return {box, std::string(kOptionBoxNames.at(box)) + "：" + message};
}

// A degree of consolidation in %: 0 % has no day and 100 % or more is
// never reached by a hyperbola.
std::optional<OptionsRefusal> DegreeRefusal(int box, std::string_view text, double percent) {
  if (percent > 0 && percent < 100) return std::nullopt;
  return Refusal(box, "「" + std::string(text) +
                          "」は範囲外です。0 より大きく 100 より小さい値を入力してください。");
}

}  // namespace

OptionsForm LoadOptions(const ProjectData& d) {
  // A stored value the mask would round (92.5 % under "#0") shows whole:
  // the box shows what the project holds.
  OptionsForm f;
  f.T2 = ShownBoxText(d.EndConsolPercent, "#0");
  f.T1[0] = ShownBoxText(d.LeaveDays, "#0");
  f.T1[1] = ShownBoxText(d.ResidualSettle, "#0.000");
  f.T1[2] = ShownBoxText(d.ConsolPercent, "#0");
  if (d.SettleOption >= 0 && d.SettleOption <= 3) f.O2 = d.SettleOption;
  if (d.TimeAxisMode >= 0 && d.TimeAxisMode <= 1) f.O3 = d.TimeAxisMode;
  return f;
}

std::string LeaveT1(int index, std::string_view text) {
  return common::TidiedBoxText(text, kT1LeaveMasks.at(index), index == 0);
}

std::string LeaveT2(std::string_view text) {
  return common::TidiedBoxText(text, "#0", false);
}

std::optional<OptionsRefusal> StoreOptions(const OptionsForm& f, ProjectData& d) {
  // A text still as the dialog opened with it stores nothing, so a value
  // whose text is not changed keeps every digit it has.
  const OptionsForm shown = LoadOptions(d);
  const std::array<const std::string*, 4> typed{&f.T1[0], &f.T1[1], &f.T1[2], &f.T2};
  const std::array<const std::string*, 4> opened{&shown.T1[0], &shown.T1[1], &shown.T1[2],
                                                 &shown.T2};
  std::array<std::optional<double>, 4> values;
  for (int box = 0; box < 4; ++box) {
    if (*typed[box] == *opened[box]) continue;
    if (box == 0) {
      // Blanks read 0, as they always have.
      const BoxNumber days = ReadWholeBoxNumber(*typed[box], kOptionBoxNames[0], kLeaveDaysRange);
      if (!days.value) return OptionsRefusal{box, days.refusal};
      values[box] = days.value;
      continue;
    }
    const common::TypedNumber n = common::ReadBoxNumber(*typed[box]);
    if (!n.value) return Refusal(box, common::TypedNumberProblem(*typed[box], n.fault));
    if (box == 2 || box == kT2Box) {
      if (auto refusal = DegreeRefusal(box, *typed[box], *n.value)) return refusal;
    }
    values[box] = n.value;
  }
  if (values[0]) d.LeaveDays = static_cast<std::int32_t>(*values[0]);
  if (values[1]) d.ResidualSettle = *values[1];
  if (values[2]) d.ConsolPercent = *values[2];
  if (values[kT2Box]) d.EndConsolPercent = *values[kT2Box];
  d.SettleOption = static_cast<std::int16_t>(f.O2);
  d.TimeAxisMode = static_cast<std::int16_t>(f.O3);
  return std::nullopt;
}

}  // namespace brelpred::window
