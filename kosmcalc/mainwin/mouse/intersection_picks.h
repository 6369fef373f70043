#pragma once
// What the two intersection commands (add_lktn1, add_lktn2) share: their
// picks live in PickList (in pick order) and MarkCount (picks made so far).
#include "kosmcalc/model/pick_state.h"
#include "ports/message_box.h"

namespace kosmcalc::mainwin::mouse {

// Parallel lines, or a line of length 0: the word and 12 blanks.
inline constexpr const char* kNoIntersection = "交点計算不能            ";
inline constexpr const char* kIntersectionCaption = "交点計算";

// The right button: no marks, no picks (PickedIndex is not touched).
inline void DropIntersectionPicks(model::PickState& picks) {
  model::ClearMarkedLines(picks);
  picks.MarkCount = 0;
  picks.PickList[0] = -1;
  picks.PickList[1] = -1;
}

// A third pick would write beyond the two PickList entries the commands
// use; the palettes and the commands keep MarkCount at 0 or 1 between clicks.
inline bool CanTakeAnotherPick(const model::PickState& picks) {
  return picks.MarkCount == 0 || picks.MarkCount == 1;
}

inline void ShowNoIntersection(ports::MessageBoxPort& messages) {
  messages.Show({kNoIntersection, ports::MessageIcon::Warning, ports::MessageButtons::Ok,
                 kIntersectionCaption});
}

}  // namespace kosmcalc::mainwin::mouse
