#pragma once
// A computed value that overflowed is never written. Inputs that are finite
// but far beyond any real soil (a reduction factor of 1e308, a drain
// diameter of 1e-300 m) can still make a product or a quotient infinite or
// meaningless; every value the result tables and reports print is checked
// here right after it is computed, and such a run ends with exit code 1 and
// a message naming the position (or the profile's x) and the layer.
//
// The bound is on the magnitude, not only on finiteness: with every checked
// value below it, the time curves (sums of a few hundred of them, each times
// a degree of consolidation in 0 .. 1) stay finite too.
#include <string>

#include "common/drain_factor.h"
#include "setleng/results/engine_run.h"

namespace setleng {

// "計算位置「中央」(x=50.000m)": position p as every message about it names
// it.
std::string position_name(const InputModel& model, int p);

// Largest magnitude a computed settlement, pressure, void ratio,
// coefficient or length may have (no real section comes near it).
inline constexpr double kMaxResultMagnitude = 1e15;

// The profile point just computed into column and rows, whose row is row.
// Throws FatalError when its ground level or settlement is beyond the bound
// (or not a number), naming x and the first sublayer whose figures are.
void check_profile_point(const InputModel& model, const soil_column_t& column,
                         const settlement_rows_t& rows, const profile_row_t& row);

// Position p just computed into run.snapshot, run.stage_results,
// run.stage_units and run.cut_column, whose row of "tnk1.csv" is row.
// Throws FatalError when a figure the reports print is beyond the bound,
// naming the position, the stage and the layer.
void check_position_results(const EngineRun& run, int p, const profile_row_t& row);

// Ends the run of position p because a decile day of the unit of soil
// block `block` lies beyond max_day: throws FatalError naming the position,
// the stage (stage 1-based; 0 for the unit's total) and the layer (block
// -1: the whole column).
[[noreturn]] void decile_day_beyond(const EngineRun& run, int p, int stage, int block, int max_day);

// Ends the run of position p as decile_day_beyond does for a stage
// (1-based) in which a sublayer of soil block `block` reads a Cv (m2/day)
// at pressure (kN/m2) that rounds to 0 (or is 0 or below): its unit would
// never consolidate. The message names the Cv in cm2/day, as the user typed
// it.
[[noreturn]] void cv_rounds_to_zero(const EngineRun& run, int p, int stage, int block, int max_day,
                                    double pressure, double cv);

// Ends the run of position p because the drains of soil block `block` have
// a value the drain formulas cannot use (fault, not kNone): a spacing and
// diameter from which no drain factor F follows, a factor alpha not above 0
// or a ratio kc/kw below 0. Throws FatalError naming the position, the layer
// and the value.
[[noreturn]] void unusable_drains(const EngineRun& run, int p, int block, common::DrainFault fault);

// Ends the run of position p because soil block `block` has an improvement
// code other than 0 (none), 1 (triangular drains) or 2 (square drains), as
// only a hand-edited condition file can hold: throws FatalError naming the
// code, the position and the layer.
[[noreturn]] void unknown_improvement(const EngineRun& run, int p, int block, int code);

}  // namespace setleng
