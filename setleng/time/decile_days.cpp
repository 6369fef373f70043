#include "setleng/time/decile_days.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

#include "setleng/geometry/round_to.h"
#include "setleng/settlement/consolidation_degree.h"

namespace setleng {
namespace {

// Days of an instantaneous load to reach the time factor T, as
// days_for_time_factor rounds them; false when no finite day count exists
// (Cv <= 0, T infinite or undefined, or below the int range). A day count
// beyond the int range comes as INT_MAX.
bool instant_load_days(double t_factor, double cv, double length, int& days) {
  if (!(cv > 0) || !std::isfinite(t_factor)) return false;
  const double exact = length * length * t_factor / cv;
  if (exact > std::numeric_limits<int>::max()) {
    days = std::numeric_limits<int>::max();
    return true;
  }
  if (!(exact >= std::numeric_limits<int>::min())) return false;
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
    // Saturated, and kept off INT_MIN so that its magnitude is an int too.
    constexpr std::int64_t kMost = std::numeric_limits<int>::max();
    out.days = static_cast<int>(std::clamp<std::int64_t>(days, -kMost, kMost));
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
  const int settled = settled_day(unit, n, kLastSearchDay);
  for (int t = days; t <= kLastSearchDay; ++t) {
    if (unit_settlement_at(unit, n, t) >= target) {
      days = t;
      return 0;
    }
    if (t >= settled) break;  // every later day gives this same settlement
  }
  days = 0;
  return 1;
}

std::array<decile_day_t, kDeciles> multi_stage_decile_chain(const unit_curves_t& curves, int u) {
  std::array<decile_day_t, kDeciles> out{};
  const int n = curves.stage_count;
  if (n == 1) {
    // The closed form of the one loaded stage.
    int days = 1;
    for (int k = 0; k < kDeciles; ++k) {
      decile_days_multi_stage(curves, u, k, days, out[k].settlement);
      out[k].days = days;
    }
    return out;
  }
  const unit_curve_t& unit = curves.unit[u];
  std::array<double, kDeciles> target{};
  for (int j = 0; j < kDeciles; ++j) {
    target[j] = (j + 1) * 0.1 * unit.cum_settlement;
    out[j].settlement = target[j];
  }
  const int settled = settled_day(unit, n, kLastSearchDay);
  // The settlement is evaluated once per day for all nine shares: share k
  // is looked for from the day of share k - 1 on, that day included. The
  // days walked are kept (day 0 first): a share not reached sends the later
  // searches back to day 0, and a slow clay would otherwise work out every
  // stage of some 73,000 days again for each of them.
  std::vector<double> walked{unit_settlement_at(unit, n, 0)};
  int k = 0;
  for (int t = 1; t <= kLastSearchDay && k < kDeciles; ++t) {
    const double s = unit_settlement_at(unit, n, t);
    walked.push_back(s);
    while (k < kDeciles && s >= target[k]) out[k++].days = t;
    if (t >= settled) break;  // the share not reached now never is
  }
  if (k == kDeciles) return out;
  out[k++].days = 0;  // not reached by the last search day

  // The searches after it, each as decile_days_multi_stage makes it.
  int days = 0;
  for (; k < kDeciles; ++k) {
    int found = 0;
    for (int t = days; t <= kLastSearchDay; ++t) {
      const auto at = static_cast<std::size_t>(t);
      const double s = at < walked.size() ? walked[at] : unit_settlement_at(unit, n, t);
      if (s >= target[k]) {
        found = t;
        break;
      }
      if (t >= settled) break;
    }
    days = found;
    out[k].days = days;
  }
  return out;
}

}  // namespace setleng
