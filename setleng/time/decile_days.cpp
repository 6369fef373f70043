#include "setleng/time/decile_days.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "setleng/geometry/round_to.h"
#include "setleng/settlement/consolidation_degree.h"

namespace setleng {
namespace {

// Days of an instantaneous load to reach the time factor T, as
// days_for_time_factor rounds them; false when no finite day count exists
// (Cv <= 0, T infinite or undefined, or beyond the int range).
bool instant_load_days(double t_factor, double cv, double length, int& days) {
  if (!(cv > 0) || !std::isfinite(t_factor)) return false;
  const double exact = length * length * t_factor / cv;
  if (!std::isfinite(exact) || std::fabs(exact) > std::numeric_limits<int>::max()) return false;
  days = days_for_time_factor(t_factor, cv, length);
  return true;
}

// Degree of consolidation of one stage at the elapsed time e (days): radial
// only with drains, vertical otherwise.
double stage_degree(const unit_curve_t& unit, const stage_curve_t& st, double e) {
  if (unit.drains) return radial_degree(radial_time_factor(st.cv, st.length, e), st.f, st.l);
  return degree_of_consolidation(time_factor(st.cv, st.length, e));
}

}  // namespace

decile_day_t decile_days_single_stage(const unit_curves_t& curves, int s, int u, int k) {
  const unit_curve_t& unit = curves.unit[u];
  const stage_curve_t& st = unit.stage[s];
  const double share = (k + 1) * 0.1;
  decile_day_t out;
  out.settlement = share * st.settlement;

  const double t_factor =
      unit.drains ? -std::log(1 - share) * (st.f + 0.8 * st.l) / 8 : kDecileTimeFactors[k];
  int t0 = 0;
  if (!instant_load_days(t_factor, st.cv, st.length, t0)) return out;

  const int c = st.build;
  const int half = static_cast<int>(round_to(c * 0.5, 1));
  if (half <= t0) {
    const std::int64_t days = std::int64_t{st.start} + t0 + half;
    if (days >= std::numeric_limits<int>::min() && days <= std::numeric_limits<int>::max())
      out.days = static_cast<int>(days);
    return out;
  }
  // Reached during construction: the degree at tau / 2 acts on the share
  // tau / c of the stage's load placed so far.
  int tau = 0;
  for (; tau < c; ++tau) {
    const double degree = stage_degree(unit, st, tau / 2.0);
    if (share < degree * tau / c) break;
  }
  if (tau == c) tau = c - 1;
  out.days = -(st.start + tau);
  return out;
}

int decile_days_multi_stage(const unit_curves_t& curves, int u, int k, int& days,
                            double& settlement) {
  const int n = curves.stage_count;
  if (n == 1) {
    const decile_day_t single = decile_days_single_stage(curves, 0, u, k);
    days = std::abs(single.days);
    settlement = single.settlement;
    return 0;
  }
  const unit_curve_t& unit = curves.unit[u];
  const double target = (k + 1) * 0.1 * unit.cum_settlement;
  settlement = target;
  for (int t = days; t <= kLastSearchDay; ++t) {
    if (unit_settlement_at(unit, n, t) >= target) {
      days = t;
      return 0;
    }
  }
  days = 0;
  return 1;
}

std::array<decile_day_t, kDeciles> multi_stage_decile_chain(const unit_curves_t& curves, int u) {
  std::array<decile_day_t, kDeciles> out{};
  const int n = curves.stage_count;
  int k = 0;
  if (n != 1) {
    // The settlement is evaluated once per day for all nine shares: share k
    // is looked for from the day of share k - 1 on, that day included.
    const unit_curve_t& unit = curves.unit[u];
    std::array<double, kDeciles> target{};
    for (int j = 0; j < kDeciles; ++j) {
      target[j] = (j + 1) * 0.1 * unit.cum_settlement;
      out[j].settlement = target[j];
    }
    for (int t = 1; t <= kLastSearchDay && k < kDeciles; ++t) {
      const double s = unit_settlement_at(unit, n, t);
      while (k < kDeciles && s >= target[k]) out[k++].days = t;
    }
    if (k == kDeciles) return out;
    out[k++].days = 0;  // not reached by the last search day
  }
  // One loaded stage (closed form), or the shares after one that was not
  // reached, whose searches start again at day 0.
  int days = n == 1 ? 1 : 0;
  for (; k < kDeciles; ++k) {
    decile_days_multi_stage(curves, u, k, days, out[k].settlement);
    out[k].days = days;
  }
  return out;
}

}  // namespace setleng
