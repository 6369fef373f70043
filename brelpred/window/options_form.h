#pragma once
// The options dialog's contents as texts and selections: loaded from the
// project when it opens, stored back on OK.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "brelpred/core/project_data.h"

namespace brelpred::window {

struct OptionsForm {
  std::string T2;                 // end of the curve, % of Sf
  std::array<std::string, 3> T1;  // leaving period (days), residual settlement (m), degree (%)
  int O2 = kSettleNone;           // selected target button 0..3
  int O3 = 0;                     // selected time-axis button 0..1
};

// Opening: T2 "#0", T1(0) "#0", T1(1) "#0.000", T1(2) "#0"; the buttons of
// SettleOption and TimeAxisMode when in range, else the design selection
// (指定なし, 経過日数).
OptionsForm LoadOptions(const ProjectData& data);

// The text of T1(index) after leaving it: reformatted "0", "0.000", "0".
std::string LeaveT1(int index, std::string_view text);
// The text of T2 after leaving it: "#0".
std::string LeaveT2(std::string_view text);

// OK: the numbers read from the texts (LeaveDays rounded half to even;
// a value beyond 32 bits keeps the old one) and the two selections. A text
// that still reads as it did on opening keeps its stored value whole.
void StoreOptions(const OptionsForm& form, ProjectData& data);

}  // namespace brelpred::window
