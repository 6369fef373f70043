#pragma once
// The settlement profile along the whole section: 1000 points from the least
// towards the greatest soil-vertex x, every embankment block, cut block and
// load acting at once, loading stages ignored.
#include <string>

#include "setleng/input/input_model.h"
#include "setleng/results/engine_run.h"
#include "setleng/results/result_file.h"

namespace setleng {

// x of profile row i (m): x_min + (x_max - x_min) * 0.001 * i, but
// x_min + 0.001 for row 0 (the vertical through the section's left edge would
// touch the blocks only at their vertices). x_max itself is never reached.
double profile_x(const InputModel& model, int i);

// Fills run.profile and adds its 1000 rows to the table, computing the
// points on run.threads threads. Nested layers are left out silently here.
// Returns the message of the first point whose settlement reads a curve
// where a log scale has no value (check_profile_readings), "" when none
// does: the driver ends the run with it once the positions are computed, so
// that a position that reads such a curve is the one named.
std::string compute_profile(EngineRun& run, ResultFile& table);

}  // namespace setleng
