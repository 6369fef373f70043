#include "setleng/time/decile_days.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "setleng/geometry/round_to.h"
#include "setleng/settlement/consolidation_degree.h"
#include "setleng/time/first_day.h"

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

// The day a walk from day 1 prints for a share the stage st first reaches on
// day `reached` (day 0 and earlier for a stage that starts before day 0):
// already reached on day 1, it prints day 1. Negative when that day falls
// while the stage's load is being built (during_construction, and the day
// is less than the construction period after the start), so that a share
// reached before day 0 under a load complete by day 1 carries no mark.
// Saturated, and kept off INT_MIN so that its magnitude is an int too.
int walked_day(std::int64_t reached, bool during_construction, const stage_curve_t& st) {
  constexpr std::int64_t kMost = std::numeric_limits<int>::max();
  const std::int64_t day = std::clamp<std::int64_t>(reached, 1, kMost);
  const bool marked = during_construction && day - st.start < st.build;
  return static_cast<int>(marked ? -day : day);
}

}  // namespace

decile_day_t decile_days_single_stage(const unit_curves_t& curves, int s, int u, int k) {
  const stage_curve_t& st = curves.unit[u].stage[s];
  const double share = (k + 1) * 0.1;
  decile_day_t out;
  out.settlement = share * st.settlement;

  const double t_factor = common::consolidates_radially(st.f)
                              ? -std::log(1 - share) * (st.f + 0.8 * st.l) / 8
                              : kDecileTimeFactors[k];
  int t0 = 0;
  if (!instant_load_days(t_factor, st.cv, st.length, t0)) return out;

  // A construction period of 0 days or less places the load at once, as the
  // curves take it.
  const int c = st.build;
  const int half = c > 0 ? static_cast<int>(round_to(c * 0.5, 1)) : 0;
  if (half <= t0) {
    // The degree of t0 under an instantaneous load, half the construction
    // period later.
    out.days = walked_day(std::int64_t{st.start} + t0 + half, false, st);
    return out;
  }
  // Reached during construction: the degree at tau / 2 acts on the share
  // tau / c of the stage's load placed so far.
  int tau = 0;
  for (; tau < c; ++tau) {
    const double degree = stage_degree_at(st.cv, st.length, st.f, st.l, tau / 2.0);
    if (share < degree * tau / c) break;
  }
  if (tau == c) tau = c - 1;
  out.days = walked_day(std::int64_t{st.start} + tau, true, st);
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
  const double slack = bound_slack(unit_settlement_scale(unit, n));
  // A share beyond what the unit can still reach is not searched for (a
  // unit that cannot consolidate).
  if (!(unit_settlement_after(unit, n, days) >= target - slack)) {
    days = 0;
    return 1;
  }
  auto at = [&](int t) { return unit_settlement_at(unit, n, t); };
  // The first days are walked in turn: the curves keep them
  // (stage_curve_t::kKeptDays) for the plot and the column, which ask for
  // them again.
  static_assert(stage_curve_t::kKeptDays < kLastDecileDay);
  for (int t = days; t <= stage_curve_t::kKeptDays; ++t) {
    if (at(t) >= target) {
      days = t;
      return 0;
    }
  }
  const int found = first_day_reaching_or_later(
      std::max(days, stage_curve_t::kKeptDays + 1), kLastDecileDay, target, slack, at,
      [&](int a, int b) { return unit_settlement_most(unit, n, a, b); },
      [&](int a) { return unit_settlement_after(unit, n, a); });
  days = std::max(found, 0);
  return found >= 0 ? 0 : 1;
}

std::array<decile_day_t, kDeciles> multi_stage_decile_chain(const unit_curves_t& curves, int u) {
  std::array<decile_day_t, kDeciles> out{};
  int days = 1;
  for (int k = 0; k < kDeciles; ++k) {
    decile_days_multi_stage(curves, u, k, days, out[k].settlement);
    out[k].days = days;
  }
  return out;
}

}  // namespace setleng
