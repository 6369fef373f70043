#include "setleng/time/time_curve.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "setleng/geometry/round_to.h"
#include "setleng/settlement/consolidation_degree.h"
#include "setleng/time/decile_days.h"
#include "setleng/time/first_day.h"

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

namespace {

// The sum over every unit's stages and every sand sublayer of a stage's
// share and a sand sublayer's share, stage by stage into one sum; each
// unit's own sum of its shares goes to unit_done(u, sum).
template <class StageShare, class SandShare, class UnitDone>
double column_sum(const column_curve_t& column, const StageShare& stage_share,
                  const SandShare& sand_share, const UnitDone& unit_done) {
  const unit_curves_t& units = *column.units;
  const int n = units.stage_count;
  double sum = 0;
  for (int u = 0; u < units.unit_count; ++u) {
    double unit_sum = 0;
    for (int s = 0; s < n; ++s) {
      const double share = stage_share(units.unit[u].stage[s]);
      unit_sum += share;
      sum += share;
    }
    unit_done(u, unit_sum);
  }
  for (int i = 0; i < column.sand_count; ++i) {
    for (int s = 0; s < n; ++s) sum += sand_share(column.sand_increment[i][s], s);
  }
  return sum;
}

template <class StageShare, class SandShare>
double column_sum(const column_curve_t& column, const StageShare& stage_share,
                  const SandShare& sand_share) {
  return column_sum(column, stage_share, sand_share, [](int, double) {});
}

// The settlement of the column at day t, with unit_done as column_sum
// calls it.
template <class UnitDone>
double column_settlement_at(const column_curve_t& column, int t, const UnitDone& unit_done) {
  const unit_curves_t& units = *column.units;
  return column_sum(
      column, [t](const stage_curve_t& st) { return st.settlement_at(t); },
      [&](double increment, int s) {
        return ramped_settlement(t, increment, units.start[s], units.build[s]);
      },
      unit_done);
}

}  // namespace

double column_settlement_at(const column_curve_t& column, int t) {
  return column_settlement_at(column, t, [](int, double) {});
}

double column_settlement_most(const column_curve_t& column, int a, int b) {
  const unit_curves_t& units = *column.units;
  return column_sum(
      column, [&](const stage_curve_t& st) { return st.most_within(a, b); },
      [&](double increment, int s) {
        return ramped_settlement(increment < 0 ? a : b, increment, units.start[s], units.build[s]);
      });
}

double column_settlement_after(const column_curve_t& column, int a) {
  const unit_curves_t& units = *column.units;
  return column_sum(
      column, [&](const stage_curve_t& st) { return st.most_after(a); },
      [&](double increment, int s) {
        if (increment > 0) return increment;
        return ramped_settlement(a, increment, units.start[s], units.build[s]);
      });
}

double column_settlement_scale(const column_curve_t& column) {
  return column_sum(
      column, [](const stage_curve_t& st) { return std::fabs(st.settlement); },
      [](double increment, int) { return std::fabs(increment); });
}

namespace {

// The first day from `from` on which the column reaches target, as a walk
// day by day would find it; 0 when it never does, kBeyondLastDecileDay
// when only after kLastDecileDay.
int column_day_reaching(const column_curve_t& column, int from, double target) {
  const int found = first_day_reaching_or_later(
      from, kLastDecileDay, target, bound_slack(column_settlement_scale(column)),
      [&](int t) { return column_settlement_at(column, t); },
      [&](int a, int b) { return column_settlement_most(column, a, b); },
      [&](int a) { return column_settlement_after(column, a); });
  return std::max(found, 0);
}

}  // namespace

void run_time_pass(const column_curve_t& column, const InputModel& model, double sf, int span,
                   int unit_step, time_curve_sink& sink, position_result_t& result,
                   decile_row_t& deciles) {
  result = position_result_t{};
  deciles = decile_row_t{};
  // The residual target is taken by its magnitude; its marker is drawn once.
  const double target_residual = std::fabs(model.target_residual);
  bool marker_drawn = false;
  const int leave_days = model.leave_days;
  std::array<double, kDeciles> tenth{};
  for (int k = 0; k < kDeciles; ++k) tenth[k] = (k + 1) * 0.1 * sf;

  const int step = std::max(unit_step, 1);
  for (int t = 1; t < span; ++t) {
    const bool unit_day = (t - 1) % step == 0;
    const double s = column_settlement_at(column, t, [&](int u, double unit_sum) {
      if (unit_day) sink.unit_point(u, t, unit_sum);
    });
    sink.total_point(t, s);
    if (model.opt_time_mode == 1) {
      if (!marker_drawn && target_residual < sf && sf - round_to(s, 0.001) <= target_residual) {
        sink.marker(t, s);
        marker_drawn = true;
      }
    } else if (model.opt_time_mode == 0 && t == leave_days) {
      sink.marker(t, s);
      result.settlement_at_day = s;
      result.residual = sf - s;
    }
    for (int k = 0; k < kDeciles; ++k) {
      if (deciles.days[k] == 0 && s >= tenth[k]) deciles.days[k] = t;
    }
  }
  // Past the plot nothing is drawn; a leave period of 0 days or less (told
  // to the user on reading) lies before the plot's first day and is worked
  // out on its own day like one past the plot.
  const int first_unplotted = std::max(span, 1);
  if (model.opt_time_mode == 0 && (leave_days >= first_unplotted || leave_days < 1)) {
    const double s = column_settlement_at(column, leave_days);
    result.settlement_at_day = s;
    result.residual = sf - s;
  }
  // Before the day the column first reaches a tenth it stays below it, and
  // so below every greater one: the search for a greater tenth starts from
  // that day, or past the bound when the column never reaches the tenth
  // (then it never reaches the greater one either).
  int from = first_unplotted;
  for (int k = 0; k < kDeciles; ++k) {
    if (deciles.days[k] == 0) deciles.days[k] = column_day_reaching(column, from, tenth[k]);
    if (k + 1 == kDeciles) break;
    if (tenth[k + 1] >= tenth[k])
      from = std::max(from, deciles.days[k] == 0 ? kBeyondLastDecileDay : deciles.days[k]);
    else
      from = first_unplotted;
  }
  // The last tenth, (8 + 1) 0.1 sf, is 0.9 sf to the last bit.
  static_assert(kDeciles * 0.1 == 0.9);
  result.days_90 = deciles.days[kDeciles - 1];
  for (int k = 0; k < kDeciles; ++k) deciles.settlement[k] = round_to(tenth[k], 0.001);
  result.final_settlement = sf;
}

}  // namespace setleng
