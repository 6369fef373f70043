#include "setleng/driver/position_run.h"

#include "setleng/driver/position_checks.h"
#include "setleng/driver/settlement_step.h"
#include "setleng/geometry/column_builder.h"
#include "setleng/geometry/overburden.h"
#include "setleng/settlement/acting_stress.h"

namespace setleng {
namespace {

// Stage number s (1 .. 10) of position p with cut overburden pc;
// false when no block or load starts the stage, which then stores nothing.
bool compute_stage(EngineRun& run, const PieceStresses& pieces, int p, double pc, int s,
                   Notices& notices, double& settlement) {
  const double x = run.model.positions[p].x;
  clear_stress(run.column);
  const stage_start_t start = add_acting_stress(run.model, pieces, x, s, run.column, &notices);
  if (start.loaded == 0) return false;
  const int index = s - 1;
  store_stage_stress(run.column, index, run.snapshot);
  settlement = final_settlement_by_option(run, pc, &notices);
  prepare_units_by_option(run, pc, &notices);
  check_stage_readings(run, p, s, pc, notices);
  store_stage_settlement(run.model, run.column, run.rows, index, settlement, run.stage_results);
  // The units carry the settlement of all stages so far; each keeps what
  // this stage alone adds, and the cumulative sum grows by it.
  unit_table_t& units = run.units;
  for (int j = 0; j < units.count; ++j) {
    units.settlement[j] -= units.cum_settlement[j];
    units.cum_settlement[j] += units.settlement[j];
  }
  store_stage_units(units, index, start.start_day, start.build_days, run.stage_units);
  return true;
}

}  // namespace

profile_row_t compute_position(EngineRun& run, int p, Notices& notices, PieceStresses& pieces) {
  calc_position_t& position = run.model.positions[p];
  run.time_curve_missing = 0;
  const double x = position.x;
  clear_column(run.column);
  clear_units(run.units);

  profile_row_t row;
  row.x = x;
  row.ground_level = build_soil_column(run.model, x, run.column, &notices);
  compute_overburden(run.model, run.column);
  position.pc = build_cut_column(run.model, x, run.cut_column, &notices);
  store_column_snapshot(run.model, run.column, position.pc, run.snapshot);

  pieces.compute(run.model, run.blocks, x, run.column);
  for (int s = 1; s <= kMaxStages; ++s) {
    double settlement = 0;
    if (compute_stage(run, pieces, p, position.pc, s, notices, settlement))
      row.settlement = settlement;
  }
  return row;
}

}  // namespace setleng
