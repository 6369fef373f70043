#pragma once
// What a calculation position's column and stages tell the user: a
// position outside the section or with no soil under it ends the run before
// anything is written (there is nothing to settle, and no ground level to
// print); a stage that reads a curve where no figure follows from it (a
// pressure on a log scale from a point at P <= 0, a Cv of 0 or below) ends
// the run; a stage that reads a curve past its last point, where the last
// point's value is held, is named.
#include "setleng/input/notices.h"
#include "setleng/results/engine_run.h"

namespace setleng {

// Throws FatalError naming the first calculation position that lies outside
// the section's x range (common::SectionXRange, of the soil blocks), or that
// has no soil under it (a gap between blocks, or no block at all), so that a
// run that cannot compute every position leaves no file.
void check_positions_in_section(const InputModel& model);

// After stage s (1-based) of position p (cut overburden pc) has been
// computed into run.column, with the units' pressures and Cv: throws
// FatalError at the first curve read
// - at a pressure inside a pair of points whose lower one lies at P <= 0,
//   which a log scale cannot hold (the lookup would give the upper point's
//   value, a figure the user never drew), naming the position, the layer,
//   the curve and the point;
// - a LogCv-LogP curve whose Cv read there is 0 or below (its unit would
//   never consolidate), naming the layer, the curve, the point and the
//   pressures that read it.
// A point that no pressure reads is no cause. Then a notice for each curve
// read past its last point, where the last point's value is held, naming
// the layer, the curve and the pressure: said at every stage that reads
// beyond, the driver gathers them into one per layer and curve, naming the
// greatest pressure, with the positions it concerns.
void check_stage_readings(const EngineRun& run, int p, int s, double pc, Notices& notices);

// Whether any curve of two points or more has a point at P <= 0: only then
// can a profile point read one (check_profile_readings).
bool curves_reach_below_log_scale(const InputModel& model);

// The profile point at x just computed into column (cut overburden pc):
// throws FatalError as check_stage_readings does for a sublayer that settles
// on a settlement curve read from a point at P <= 0 (a sublayer that does
// not settle settles 0, whatever it reads), naming x.
void check_profile_readings(const InputModel& model, const soil_column_t& column, double pc,
                            double x);

}  // namespace setleng
