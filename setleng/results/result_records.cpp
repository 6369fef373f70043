/*
 * Copies one position's working column, final-settlement rows and unit table into the records the
 * reports read, keyed by stage index. store_column_snapshot starts a position by resetting its
 * snapshot; then, for each loaded stage in index order, store_stage_stress, store_stage_settlement
 * and store_stage_units fill that stage's index. The clear functions reset the working column and
 * unit table.
 */
#include "setleng/results/result_records.h"

namespace setleng {

void clear_units(unit_table_t& units) {
  // Value-initialising the whole record zeroes the count and every array in one step.
  units = unit_table_t{};
}

// stress and cut_stress are left for clear_stress, so the stress sums outlast a rebuild of the
// sublayers.
void clear_column(soil_column_t& column) {
  column.count = 0;
  column.block.fill(0);
  column.top.fill(0);
  column.bottom.fill(0);
  column.mid_depth.fill(0);
  column.p0.fill(0);
  column.cv.fill(0);
  column.p_cv.fill(0);
}

void clear_stress(soil_column_t& column) {
  column.stress.fill(0);
  column.cut_stress.fill(0);
}

void store_column_snapshot(const InputModel& model, const soil_column_t& column, double pc,
                           position_snapshot_t& snapshot) {
  // Resetting first sets stage_count to 0 and zeroes entries beyond column.count that a previous
  // position with more sublayers left.
  snapshot = position_snapshot_t{};
  snapshot.layer_count = column.count;
  for (int i = 0; i < column.count; ++i) {
    snapshot.block[i] = column.block[i];
    snapshot.p0[i] = column.p0[i];
    // Every sublayer gets the same position-wide cut overburden.
    snapshot.pc[i] = pc;
    // For example top 12.0 and bottom 9.5 give 2.5 m.
    snapshot.thickness[i] = column.top[i] - column.bottom[i];
    snapshot.method[i] = model.soil_blocks[column.block[i]].method;
  }
}

void store_stage_stress(const soil_column_t& column, int s, position_snapshot_t& snapshot) {
  // stage_count counts calls, so calls must come once per stage in index order for index
  // stage_count - 1 to be the last stored stage.
  ++snapshot.stage_count;
  for (int i = 0; i < column.count; ++i) {
    snapshot.stress[s][i] = column.stress[i];
    snapshot.block[i] = column.block[i];
    // cut_stress has no stage index, so each call overwrites it and the last stored stage's values
    // remain.
    snapshot.cut_stress[i] = column.cut_stress[i];
  }
}

void store_stage_settlement(const InputModel& model, const soil_column_t& column,
                            const settlement_rows_t& rows, int s, double total,
                            stage_results_t& results) {
  // B.K.Hough and DeBeer sublayers take figures only when this option is 1; otherwise their
  // elements stay 0.
  const bool sand_settles = model.opt_sand_immediate == 1;
  for (int i = 0; i < column.count; ++i) {
    // The final-settlement step writes a row only for the methods that use
    // it and leaves the others as an earlier sublayer or position left them,
    // so an element takes nothing but what this stage computed.
    results.e0[s][i] = 0;
    results.e1[s][i] = 0;
    results.mv[s][i] = 0;
    results.cc[s][i] = 0;
    results.method_term[s][i] = 0;
    results.settlement[s][i] = 0;
    switch (model.soil_blocks[column.block[i]].method) {
      case kMethodHough:
        if (!sand_settles) break;
        [[fallthrough]];
      case kMethodELogP:
        results.e0[s][i] = rows.elogp_rows[i].e0;
        results.e1[s][i] = rows.elogp_rows[i].e1;
        results.method_term[s][i] = rows.elogp_rows[i].strain;
        results.settlement[s][i] = rows.elogp_rows[i].settlement;
        break;
      case kMethodDeBeer:
        // DeBeer uses no void ratio; its row keeps only the log ratio.
        if (!sand_settles) break;
        results.method_term[s][i] = rows.elogp_rows[i].strain;
        results.settlement[s][i] = rows.elogp_rows[i].settlement;
        break;
      case kMethodCc:
        results.e0[s][i] = rows.cc_rows[i].e0;
        results.cc[s][i] = rows.cc_rows[i].cc;
        results.method_term[s][i] = rows.cc_rows[i].log_ratio;
        results.settlement[s][i] = rows.cc_rows[i].settlement;
        break;
      case kMethodMv:
        results.mv[s][i] = rows.mv_rows[i].mv;
        results.method_term[s][i] = rows.mv_rows[i].delta_p;
        results.settlement[s][i] = rows.mv_rows[i].settlement;
        break;
      default:  // non-consolidating: Cv and its pressure only
        break;
    }
    // Cv and its pressure are stored for every method, the non-consolidating ones included.
    results.p_cv[s][i] = column.p_cv[i];
    results.cv[s][i] = column.cv[i];
  }
  results.stage_total[s] = total;
}

void store_stage_units(const unit_table_t& units, int s, int start_day, int build_days,
                       stage_units_t& stage_units) {
  // Taken from the table at every stage; the unit list is the same in every stage of a position.
  stage_units.unit_count = units.count;
  stage_units.start_day[s] = start_day;
  stage_units.build_days[s] = build_days;
  for (int j = 0; j < units.count; ++j) {
    stage_units.block[j] = units.block[j];
    stage_units.cv[s][j] = units.cv[j];
    stage_units.h_eq[s][j] = units.h_eq[j];
    stage_units.drain_length[s][j] = units.drain_length[j];
    stage_units.settlement[s][j] = units.settlement[j];
    stage_units.cum_settlement[s][j] = units.cum_settlement[j];
  }
}

}  // namespace setleng
