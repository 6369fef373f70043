#pragma once
// What a calculation position's column and stages tell the user: a
// position outside the section or with no soil under it ends the run before
// anything is written (there is nothing to settle, and no ground level to
// print), and a stage that reads a curve past its last point, where the last
// point's value is held, is named.
#include "setleng/input/notices.h"
#include "setleng/results/engine_run.h"

namespace setleng {

// Throws FatalError naming the first calculation position that lies outside
// the section's x range (common::SectionXRange, of the soil blocks), or that
// has no soil under it (a gap between blocks, or no block at all), so that a
// run that cannot compute every position leaves no file.
void check_positions_in_section(const InputModel& model);

// After a stage of a position (cut overburden pc) has been computed into
// run.column: a notice for each sublayer's curve whose pressure was read
// past its last point, naming the layer and the curve. Said at every stage
// that reads beyond; the driver gathers them into one per layer and curve,
// with the positions it concerns.
void tell_beyond_curves(const EngineRun& run, double pc, Notices& notices);

}  // namespace setleng
