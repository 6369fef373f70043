#pragma once
// The stress increase of everything that acts at one x of the section, in the
// order that the sums are taken: embankment blocks, cut blocks, point loads,
// line loads, strip loads, each in table order.
#include <limits>

#include "setleng/input_model.h"
#include "setleng/notices.h"
#include "setleng/soil_column.h"

namespace setleng {

// The stage argument of the profile: every block and load acts, whatever its
// stage number, and none starts a stage.
inline constexpr int kEveryStage = std::numeric_limits<int>::max();

// What starts stage s: how many embankment blocks and loads carry its number,
// and the start day and construction days of the last of them (in the order
// embankments, point, line, strip loads).
struct stage_start_t {
  int loaded = 0;
  int start_day = 0;   // days
  int build_days = 0;  // days
};

// Adds into column.stress the stress of every embankment block and load whose
// stage number is at most s, and into column.cut_stress that of every cut
// block, at x (m); the column's sums are not cleared first.
stage_start_t add_acting_stress(const InputModel& model, double x, int s, soil_column_t& column,
                                Notices* notices);

}  // namespace setleng
