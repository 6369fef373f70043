#include "setleng/driver/position_run.h"

#include "common/cp932.h"
#include "common/format.h"
#include "setleng/driver/input_checks.h"
#include "setleng/driver/settlement_step.h"
#include "setleng/geometry/column_builder.h"
#include "setleng/geometry/overburden.h"
#include "setleng/settlement/acting_stress.h"
#include "setleng/settlement/curve_ends.h"

namespace setleng {
namespace {

const char* curve_name(CurveKind kind) {
  switch (kind) {
    case CurveKind::kMv:
      return "LogMv-LogP曲線";
    case CurveKind::kCv:
      return "LogCv-LogP曲線";
    default:
      return "e-logP曲線";
  }
}

// Tells once per position that stage s read a curve past its last point;
// told is the position's flag.
void tell_beyond_curve(const EngineRun& run, int p, double pc, int s, Notices& notices,
                       bool& told) {
  if (told) return;
  const beyond_curve_t beyond =
      first_beyond_curve(run.model, run.column, pc, run.model.opt_cut_stress == 1);
  if (beyond.block < 0) return;
  told = true;
  const calc_position_t& position = run.model.positions[p];
  notices.Notice(
      common::Format("計算位置「%s」(x=%1.3lfm)の%d段目で、S%dの圧力%1.3lfkN/m2が%sの最後の点"
                     "（P=%1.3lfkN/m2）を超えています。\n"
                     "最後の点より大きな圧力では最後の点の値のまま計算します。",
                     common::FromCp932(position.name).c_str(), position.x, s, beyond.block + 1,
                     beyond.pressure, curve_name(beyond.kind), beyond.last_pressure),
      "沈下量計算注意");
}

// Stage number s (1 .. 10) of position p with cut overburden pc;
// false when no block or load starts the stage, which then stores nothing.
bool compute_stage(EngineRun& run, const PieceStresses& pieces, int p, double pc, int s,
                   Notices& notices, bool& told_beyond_curve, double& settlement) {
  const double x = run.model.positions[p].x;
  clear_stress(run.column);
  const stage_start_t start = add_acting_stress(run.model, pieces, x, s, run.column, &notices);
  if (start.loaded == 0) return false;
  const int index = s - 1;
  store_stage_stress(run.column, index, run.snapshot);
  settlement = final_settlement_by_option(run, pc, &notices);
  prepare_units_by_option(run, pc, &notices);
  tell_beyond_curve(run, p, pc, s, notices, told_beyond_curve);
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
  check_ground_at_position(run.model, p, run.column, row.ground_level);
  compute_overburden(run.model, run.column);
  position.pc = build_cut_column(run.model, x, run.cut_column, &notices);
  store_column_snapshot(run.model, run.column, position.pc, run.snapshot);

  pieces.compute(run.model, run.blocks, x, run.column);
  bool told_beyond_curve = false;
  for (int s = 1; s <= kMaxStages; ++s) {
    double settlement = 0;
    if (compute_stage(run, pieces, p, position.pc, s, notices, told_beyond_curve, settlement))
      row.settlement = settlement;
  }
  return row;
}

}  // namespace setleng
