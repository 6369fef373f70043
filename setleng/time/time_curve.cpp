#include "setleng/time/time_curve.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "setleng/geometry/round_to.h"
#include "setleng/settlement/consolidation_degree.h"
#include "setleng/time/decile_days.h"

namespace setleng {

time_curve_scales_t time_curve_scales(int greatest_day, double final_settlement) {
  time_curve_scales_t sc;
  // The time part ends the run before a decile day beyond kLastDecileDay
  // gets here; the bound keeps the day loops finite for any other caller.
  const int day = std::min(greatest_day, kLastDecileDay);
  sc.span = 100 * static_cast<int>(std::floor((day + 100) * 0.01));
  if (sc.span < 200) {
    sc.label_step = 20;
    sc.curve_step = 1;
  } else if (sc.span < 1000) {
    sc.label_step = 200;
    sc.curve_step = 1;
  } else if (sc.span < 4000) {
    sc.label_step = 500;
    sc.curve_step = 2;
  } else if (sc.span < 10000) {
    sc.label_step = 2000;
    sc.curve_step = 2;
  } else {
    sc.label_step = 5000;
    sc.curve_step = 2;
  }
  if (sc.span < 200) {
    sc.tick_step = 20;
  } else if (sc.span < 2000) {
    sc.tick_step = 100;
  } else if (sc.span < 5000) {
    sc.tick_step = 500;
  } else {
    sc.tick_step = 1000;
  }
  sc.xs = 3500.0 / sc.span;
  sc.smax = 0.1 * std::floor((final_settlement + 0.2) * 10);
  if (!(sc.smax > 0)) sc.smax = 0.1 * std::floor((0 + 0.2) * 10);
  sc.ys = 1500 / sc.smax;
  return sc;
}

column_curve_t build_column_curve(const InputModel& model, const position_snapshot_t& snapshot,
                                  const stage_results_t& stage_results,
                                  const unit_curves_t& units) {
  column_curve_t column;
  column.units = &units;
  const int layers = std::clamp(snapshot.layer_count, 0, kMaxSublayers);
  for (int i = 0; i < layers; ++i) {
    const soil_block_t& block = model.soil_blocks[snapshot.block[i]];
    if (block.soil_type == 0 || (block.method != 3 && block.method != 5)) continue;
    std::array<double, kMaxStages>& increment = column.sand_increment[column.sand_count++];
    for (int s = 0; s < units.stage_count; ++s) {
      const double before = s > 0 ? stage_results.settlement[s - 1][i] : 0;
      increment[s] = stage_results.settlement[s][i] - before;
    }
  }
  return column;
}

double column_settlement_at(const column_curve_t& column, int t) {
  const unit_curves_t& units = *column.units;
  const int n = units.stage_count;
  double sum = 0;
  for (int u = 0; u < units.unit_count; ++u) {
    const unit_curve_t& unit = units.unit[u];
    for (int s = 0; s < n; ++s) sum += unit.stage[s].settlement_at(t);
  }
  for (int i = 0; i < column.sand_count; ++i) {
    for (int s = 0; s < n; ++s)
      sum += ramped_settlement(t, column.sand_increment[i][s], units.start[s], units.build[s]);
  }
  return sum;
}

void run_time_pass(const column_curve_t& column, const InputModel& model, double sf, int span,
                   time_curve_sink& sink, position_result_t& result, decile_row_t& deciles) {
  result = position_result_t{};
  deciles = decile_row_t{};
  // The residual target is taken by its magnitude; its marker is drawn once.
  const double target_residual = std::fabs(model.target_residual);
  bool marker_drawn = false;
  const int leave_days = model.leave_days;
  std::array<double, kDeciles> tenth{};
  for (int k = 0; k < kDeciles; ++k) tenth[k] = (k + 1) * 0.1 * sf;
  int found = 0;  // deciles with a day, plus one for days_90

  const std::int64_t t_end = std::min<std::int64_t>(std::int64_t{std::max(span, leave_days)} + 100,
                                                    std::numeric_limits<int>::max());
  for (int t = 1; t < t_end; ++t) {
    const double s = column_settlement_at(column, t);
    if (t < span) sink.total_point(t, s);
    if (model.opt_time_mode == 1) {
      if (!marker_drawn && target_residual < sf && sf - round_to(s, 0.001) <= target_residual &&
          t < span) {
        sink.marker(t, s);
        marker_drawn = true;
      }
    } else if (model.opt_time_mode == 0 && t == leave_days) {
      if (t < span) sink.marker(t, s);
      result.settlement_at_day = s;
      result.residual = sf - s;
    }
    if (result.days_90 == 0 && s >= 0.9 * sf) {
      result.days_90 = t;
      ++found;
    }
    for (int k = 0; k < kDeciles; ++k) {
      if (deciles.days[k] == 0 && s >= tenth[k]) {
        deciles.days[k] = t;
        ++found;
      }
    }
    // Past the plotted days with every day found, only the leave period is
    // still to come.
    if (t >= span - 1 && found == kDeciles + 1) {
      if (model.opt_time_mode == 0 && leave_days > t) {
        t = leave_days - 1;
      } else {
        break;
      }
    }
  }
  for (int k = 0; k < kDeciles; ++k) deciles.settlement[k] = round_to(tenth[k], 0.001);
  result.final_settlement = sf;
}

}  // namespace setleng
