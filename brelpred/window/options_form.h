#pragma once
// The options dialog's contents as texts and selections: loaded from the
// project when it opens, stored back on OK.
#include <array>
#include <cstdint>
#include <optional>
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

// Opening: T2 "#0", T1(0) "#0", T1(1) "#0.000", T1(2) "#0", each with more
// decimals where the value has them (ShownBoxText); the buttons of
// SettleOption and TimeAxisMode when in range, else the design selection
// (指定なし, 経過日数).
OptionsForm LoadOptions(const ProjectData& data);

// The names of the boxes as the messages give them: T1(0), T1(1), T1(2),
// then T2.
inline constexpr std::array<const char*, 4> kOptionBoxNames{
    "放置期間指定（日）", "残留沈下量指定（ｍ）", "圧密度指定（％）", "計算終了条件の圧密度（％）"};
inline constexpr int kT2Box = 3;

// The text of T1(index) after leaving it: a number reformatted "0",
// "0.000", "0" where that reads as the same number (TidiedBoxText); any
// other text stays as typed, for OK to store or refuse ("92.5" stays).
std::string LeaveT1(int index, std::string_view text);
// The text of T2 after leaving it: the same with "#0".
std::string LeaveT2(std::string_view text);

// A box whose text OK refuses, and why (naming the box and the text).
struct OptionsRefusal {
  int box = 0;  // 0..2 T1(box), kT2Box T2
  std::string message;
};

// OK: the numbers read from the texts, as typed, and the two selections;
// nothing is stored when a text is refused. A text that still reads as it
// did on opening keeps its stored value whole (a value from the file is
// never refused). A typed text must be wholly a number (the leaving period
// a whole one within 32 bits, refused as too small or too large beyond
// them); the two degrees of consolidation must lie above 0 and below 100 %;
// an empty box reads 0.
std::optional<OptionsRefusal> StoreOptions(const OptionsForm& form, ProjectData& data);

}  // namespace brelpred::window
