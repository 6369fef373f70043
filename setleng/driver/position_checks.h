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

// After stage number s of position p (cut overburden pc) has been computed
// into run.column: a notice naming the position, the stage, the first
// sublayer's block whose pressure was read past its curve's last point, the
// pressure and the curve. Returns whether it told.
bool tell_beyond_curve(const EngineRun& run, int p, double pc, int s, Notices& notices);

}  // namespace setleng
