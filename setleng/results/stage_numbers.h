#pragma once
// The loading stages a project uses. A stage is loaded when an embankment
// block or a point, line or strip load carries its number (1 .. 10); every
// result table of a position holds stage number s at index s - 1 and counts
// the loaded stages, so the loaded stages must be 1 .. k without a gap.
// A stage's start day and construction days are those of its blocks and
// loads, so they must all have the same ones. The section editor's tables
// allow nothing else; a condition file edited by hand may, and such a run
// ends by name rather than drop a load or take one load's days for all.
#include <array>

#include "setleng/input/input_model.h"
#include "setleng/results/result_records.h"

namespace setleng {

// loaded[s - 1] is true when stage number s is loaded.
std::array<bool, kMaxStages> loaded_stages(const InputModel& model);

// Ends the run (FatalError) with a message naming the block or load whose
// stage number lies outside 1 .. 10, else the two loads of one stage whose
// start days or construction days differ, else the first missing stage
// number when a loaded stage follows a stage that is not loaded.
void check_stage_numbers(const InputModel& model);

}  // namespace setleng
