#include "setleng/time/unit_curves.h"

#include <algorithm>

#include "setleng/settlement/consolidation_degree.h"

namespace setleng {

unit_curves_t build_unit_curves(const InputModel& model, const position_snapshot_t& snapshot,
                                const stage_units_t& stage_units) {
  unit_curves_t curves;
  curves.stage_count = std::clamp(snapshot.stage_count, 0, kMaxStages);
  curves.unit_count = std::clamp(stage_units.unit_count, 0, kMaxUnits);
  const int n = curves.stage_count;
  for (int s = 0; s < n; ++s) {
    curves.start[s] = stage_units.start_day[s];
    curves.build[s] = stage_units.build_days[s];
  }
  for (int u = 0; u < curves.unit_count; ++u) {
    unit_curve_t& unit = curves.unit[u];
    unit.block = stage_units.block[u];
    const soil_block_t& block = model.soil_blocks[unit.block];
    unit.drains = block.improvement != 0;
    unit.consolidating = block.method != 4;
    unit.cum_settlement = n > 0 ? stage_units.cum_settlement[n - 1][u] : 0;
    for (int s = 0; s < n; ++s) {
      stage_curve_t& stage = unit.stage[s];
      stage.cv = stage_units.cv[s][u];
      stage.length = stage_units.drain_length[s][u];
      stage.settlement = stage_units.settlement[s][u];
      const drain_factors_t df =
          drain_factors(block.improvement, block.drain_spacing, block.drain_diameter, block.kc_kw,
                        stage_units.h_eq[s][u]);
      stage.f = df.f;
      stage.l = df.l;
      stage.start = curves.start[s];
      stage.build = curves.build[s];
    }
  }
  return curves;
}

double stage_curve_t::settlement_at(int t) const {
  const auto kept = static_cast<int>(by_day.size());
  if (t >= 1 && t <= kept) return by_day[t - 1];
  // The stage index is not used by the formula.
  const double s = stage_settlement_at(t, 0, cv, length, settlement, f, l, start, build);
  if (t == kept + 1 && t <= kKeptDays) by_day.push_back(s);
  return s;
}

double unit_settlement_at(const unit_curve_t& unit, int stage_count, int t) {
  double sum = 0;
  for (int s = 0; s < stage_count; ++s) sum += unit.stage[s].settlement_at(t);
  return sum;
}

}  // namespace setleng
