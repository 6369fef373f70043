#pragma once
// What the mouse editing has picked so far, shared by the line and block
// procedures, the drawing and the edit palettes. Project files never touch
// it.
#include <algorithm>
#include <array>
#include <cstdint>

#include "kosmcalc/model/project.h"

namespace kosmcalc::model {

inline constexpr int kMarkSlots = 1001;       // MarkedLines 0..1000; 1000 is never used
inline constexpr int kMarkResetCount = 1000;  // callers reset entries 0..999
inline constexpr int kPickListSlots = 3;

// Mark values of MarkedLines.
inline constexpr std::int16_t kMarked = 1;
inline constexpr std::int16_t kNotMarked = -1;

struct PickState {
  // Point, line or block picked last; -1 none. A line index after the line
  // pickers, the current chain point while lines are added, a block index in
  // the block procedures.
  std::int16_t PickedIndex = -1;
  // Previous point of the line chain being added; -1 none.
  std::int16_t PrevPickedIndex = -1;
  // Per line index: kMarked or kNotMarked.
  std::array<std::int16_t, kMarkSlots> MarkedLines = Filled<std::int16_t, kMarkSlots>(kNotMarked);
  // Lines marked for deletion, or the picks made so far in the intersection
  // commands.
  std::int16_t MarkCount = 0;
  // Intersection commands: the picked items in pick order. Block
  // re-recognition: [0] the block kind (1 embankment, 2 soil layer, 3 cut),
  // [1] the block index. -1 none.
  std::array<std::int16_t, kPickListSlots> PickList = Filled<std::int16_t, kPickListSlots>(-1);
};

// MarkedLines 0..999 := kNotMarked, as every caller resets them (MarkCount
// is the caller's).
inline void ClearMarkedLines(PickState& picks) {
  std::fill(picks.MarkedLines.begin(), picks.MarkedLines.begin() + kMarkResetCount, kNotMarked);
}

// Nothing picked, marked or highlighted: what a drawing that replaces the
// previous one starts from.
inline void ClearPicks(PickState& picks) {
  picks.PickedIndex = -1;
  picks.PrevPickedIndex = -1;
  ClearMarkedLines(picks);
  picks.MarkCount = 0;
  picks.PickList.fill(-1);
}

}  // namespace kosmcalc::model
