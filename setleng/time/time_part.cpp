#include "setleng/time/time_part.h"

#include <algorithm>
#include <cstdlib>

#include "common/drain_factor.h"
#include "setleng/results/result_limits.h"
#include "setleng/settlement/consolidation_units.h"
#include "setleng/settlement/curve_lookup.h"
#include "setleng/time/time_curve.h"
#include "setleng/time/time_curve_plot.h"

namespace setleng {
namespace {

// Sf, the settlement of the position after its last loaded stage (m).
double final_settlement_of(const EngineRun& run) {
  const int n = run.snapshot.stage_count;
  return n > 0 ? run.stage_results.stage_total[n - 1] : 0;
}

// Ends the run when a decile day of a consolidating unit, of one stage or
// of its total (k = 0 .. 8, the days the reports print), lies beyond
// kLastDecileDay.
void check_decile_days(const EngineRun& run, int p, const time_part_t& part) {
  const unit_curves_t& units = part.units;
  for (int u = 0; u < units.unit_count; ++u) {
    const unit_curve_t& unit = units.unit[u];
    if (!unit.consolidating) continue;
    for (int s = 0; s < units.stage_count; ++s) {
      for (int k = 0; k < kDeciles; ++k) {
        if (std::abs(part.stage_deciles[s][u][k].days) > kLastDecileDay)
          decile_day_beyond(run, p, s + 1, unit.block, kLastDecileDay);
      }
    }
    for (const decile_day_t& d : part.total_deciles[u]) {
      if (std::abs(d.days) > kLastDecileDay)
        decile_day_beyond(run, p, 0, unit.block, kLastDecileDay);
    }
  }
}

// Ends the run when a unit of a block with drains has no drain pattern (an
// improvement code other than 1 or 2), would consolidate vertically (a
// drain spacing or diameter of 0, a diameter typed in mm, or one so near
// the influence diameter that F rounds to 0), would never consolidate
// (alpha 0 or below makes Ch 0 or negative) or has a well resistance that
// makes the radial degree's divisor F + 0.8 L meaningless (kc/kw below 0).
// The days of such a unit would mix the drains' coefficient and influence
// diameter with the vertical degree, or be day 0 or day 1 throughout, so
// none is printed. The drain values are the block's alone, so every stage
// has the first one's.
void check_drains(const EngineRun& run, int p, const unit_curves_t& units) {
  if (units.stage_count <= 0) return;
  for (int u = 0; u < units.unit_count; ++u) {
    const unit_curve_t& unit = units.unit[u];
    const soil_block_t& block = run.model.soil_blocks[unit.block];
    if (!unit.consolidating || !has_drains(block)) continue;
    if (block.improvement != 1 && block.improvement != 2)
      unknown_improvement(run, p, unit.block, block.improvement);
    const common::DrainFault fault = common::drain_fault(
        block.improvement, block.drain_spacing, block.drain_diameter, block.ch_ratio, block.kc_kw);
    if (fault != common::DrainFault::kNone) unusable_drains(run, p, unit.block, fault);
  }
}

// Ends the run when a consolidating sublayer read, in some loaded stage, a
// Cv that rounds to 0 or below (a Cv below about 0.005 cm2/day): its unit
// would never consolidate, and every decile day would print 0 with the
// whole settlement left as residual. Like a unit too slow for the days a
// run reports, the run ends with the bound's message, which names the Cv.
// (A Cv of 0 or below on the curve itself has ended the run already where
// the stage read it: position_checks.h.)
void check_cv(const EngineRun& run, int p) {
  const position_snapshot_t& sn = run.snapshot;
  const int layers = std::clamp(sn.layer_count, 0, kMaxSublayers);
  const int stages = std::clamp(sn.stage_count, 0, kMaxStages);
  for (int i = 0; i < layers; ++i) {
    const soil_block_t& block = run.model.soil_blocks[sn.block[i]];
    if (!is_consolidating(block)) continue;
    for (int m = 0; m < stages; ++m) {
      if (run.stage_results.cv[m][i] > 0) continue;
      const double pressure = run.stage_results.p_cv[m][i];
      const double cv =
          curve_value_log_log(curve_number(run.model.cv_curves, block.cv_curve), pressure);
      cv_rounds_to_zero(run, p, m + 1, sn.block[i], kLastDecileDay, pressure, cv);
    }
  }
}

// Ends the run when the column reaches a tenth of its final settlement only
// after kLastDecileDay.
void check_column_days(const EngineRun& run, int p) {
  const time_results_t& results = run.time_results;
  bool beyond = results.position[p].days_90 > kLastDecileDay;
  for (int day : results.decile[p].days) beyond = beyond || day > kLastDecileDay;
  if (beyond) decile_day_beyond(run, p, 0, -1, kLastDecileDay);
}

}  // namespace

int greatest_decile_day(const time_part_t& part) {
  int greatest = 0;
  for (int u = 0; u < part.units.unit_count; ++u) {
    if (!part.units.unit[u].consolidating) continue;
    for (const decile_day_t& d : part.total_deciles[u]) greatest = std::max(greatest, d.days);
  }
  return greatest;
}

time_part_t run_time_curve(EngineRun& run, int p) {
  time_part_t part;
  const double sf = final_settlement_of(run);
  time_results_t& results = run.time_results;
  results.position[p] = position_result_t{};
  results.decile[p] = decile_row_t{};
  if (run.snapshot.stage_count <= 0 || run.time_curve_missing == 1) {
    results.position[p].final_settlement = sf;
    return part;
  }
  part.present = true;
  part.units = build_unit_curves(run.model, run.snapshot, run.stage_units);
  const unit_curves_t& units = part.units;
  check_drains(run, p, units);
  check_cv(run, p);

  for (int u = 0; u < units.unit_count; ++u) {
    if (!units.unit[u].consolidating) continue;
    for (int s = 0; s < units.stage_count; ++s) {
      for (int k = 0; k < 10; ++k)
        part.stage_deciles[s][u][k] = decile_days_single_stage(units, s, u, k);
    }
    part.total_deciles[u] = multi_stage_decile_chain(units, u);
  }
  check_decile_days(run, p, part);
  part.greatest_day = greatest_decile_day(part);

  const column_curve_t column =
      build_column_curve(run.model, run.snapshot, run.stage_results, units);
  reportdata::PzkWriter plot = draw_time_curve(run.model, units, column, sf, p, part.greatest_day,
                                               results.position[p], results.decile[p]);
  check_column_days(run, p);
  results.leave_days = run.model.leave_days;
  part.plot = plot.TakeBytes();
  return part;
}

}  // namespace setleng
