#pragma once
// The time part of a calculation position, the engine's step right after
// the position's stage loop and its checks: the decile days of every unit,
// stage by stage and with all stages superposed, the settlement-time plot
// "TNJ_H_%02d.PZK" and the position's time results in run.time_results,
// which "tnk2.csv" and the condition report print. The step writes no file:
// the position report's writer saves the plot it drew.
#include <array>
#include <string>

#include "setleng/results/engine_run.h"
#include "setleng/time/decile_days.h"
#include "setleng/time/unit_curves.h"

namespace setleng {

struct time_part_t {
  // False when the position has no consolidation part: no loaded stage, or
  // a consolidating sublayer without a LogCv-LogP curve (time_curve_missing).
  // Then nothing below is filled and no plot is written.
  bool present = false;
  // The units stage by stage, with each unit's drain factors F and L of
  // every stage (for the unit tables of the report).
  unit_curves_t units;
  // [stage][unit][k]: the day (negative when reached during construction)
  // and settlement of 10 % .. 100 % of that stage's settlement; zeros for a
  // non-consolidating unit.
  std::array<std::array<std::array<decile_day_t, 10>, kMaxUnits>, kMaxStages> stage_deciles{};
  // [unit][k]: 10 % .. 90 % of the unit's total settlement, all stages
  // superposed, chained as the report's total table does; zeros for a
  // non-consolidating unit.
  std::array<std::array<decile_day_t, kDeciles>, kMaxUnits> total_deciles{};
  int greatest_day = 0;  // D, the greatest of the total decile days
  // The bytes of "TNJ_H_%02d.PZK". The curve is drawn on the same pass over
  // the days that yields the time results, so the step draws it; empty when
  // the position has no consolidation part.
  std::string plot;
};

// Runs the time part of position p (0-based) on the records of the run:
// fills run.time_results.position[p] and .decile[p] and sets
// run.time_results.leave_days, and returns the decile tables with the drawn
// plot. A position without a consolidation part changes only its final
// settlement (the last loaded stage's total, 0 without one); its time
// values stay 0 and the leave period is not set. A unit of a block with
// drains whose drain factor F leaves it no radial consolidation ends the
// run (FatalError) before any day is worked out; a decile day of a unit
// beyond kLastDecileDay ends it before the plot is drawn, and one of the
// whole column right after.
time_part_t run_time_curve(EngineRun& run, int p);

// The greatest decile day D of the total tables: the greatest day over
// every consolidating unit and k = 0 .. 8.
int greatest_decile_day(const time_part_t& part);

}  // namespace setleng
