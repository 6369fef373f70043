#pragma once
// Decile days of the consolidation units: the day on which a unit reaches
// 10 %, 20 % .. 90 % (and 100 %) of the settlement of one stage, or of its
// total settlement with all stages superposed. Days count from day 0 of the
// loading schedule; settlements in m.
#include <array>

#include "setleng/time/unit_curves.h"

namespace setleng {

// Average degree of vertical consolidation 10 % .. 90 % and 100 % are reached
// at these time factors Tv.
inline constexpr std::array<double, 10> kDecileTimeFactors{0.008, 0.031, 0.071, 0.126, 0.197,
                                                           0.287, 0.403, 0.567, 0.848, 3.0};
inline constexpr int kDeciles = 9;  // 10 % .. 90 %, the days the search finds
// The greatest decile day a run reports and plots: 10,000 years of 365.25
// days. The 90 % day of a real section, even of a thick clay without
// drains, stays far below it. A day beyond it ends the run with a message
// rather than a wrong day.
inline constexpr int kLastDecileDay = 3652500;
// The day a search gives for a share the unit reaches only after
// kLastDecileDay: the check against kLastDecileDay catches it.
inline constexpr int kBeyondLastDecileDay = kLastDecileDay + 1;

struct decile_day_t {
  int days = 0;
  double settlement = 0;  // m
};

// Day on which unit u reaches (k + 1) 10 % of the settlement S that stage s
// alone causes (k = 0 .. 9), and that settlement (k + 1) 0.1 S, not rounded.
// The instantaneous-load day is t0 = H^2 T / Cv (rounded to a day) with
// T = Tv[k], or, where the stage's F makes it consolidate radially
// (common::consolidates_radially), T = -ln(1 - (k + 1) 0.1) (F + 0.8 L) / 8.
// With half = round_to(c / 2, 1) for a construction period of c days (0
// for c <= 0, a load placed at once):
//   half <= t0: day = start + t0 + half (the degree reached at t0 under an
//               instantaneous load is reached half the construction period
//               later);
//   otherwise:  the decile is reached during construction at the first
//               tau = 0 .. c - 1 with (k + 1) 0.1 < U(tau / 2) tau / c, on
//               day start + tau (tau = c - 1 when none qualifies).
// The days are those a walk from day 1 prints: a share reached on day 0 or
// earlier (a stage that starts before day 0) is day 1. A day on which the
// stage's load is still being built, found in the second case, is returned
// negative (-day).
// A day that no finite time factor gives (Cv <= 0, the 100 % decile with
// drains) is 0. A day that exists but lies beyond the int range comes as
// INT_MAX, so that the check against kLastDecileDay catches it.
decile_day_t decile_days_single_stage(const unit_curves_t& curves, int s, int u, int k);

// Day on which unit u reaches (k + 1) 10 % of its settlement after the last
// loaded stage (k = 0 .. 8), every stage superposed: the first t from days
// (as passed in) up to kLastDecileDay whose unit_settlement_at reaches that
// share. Returns 0 with the day in days, or 1 with days = 0 when the unit
// never reaches the share (it cannot consolidate, or it loses settlement in
// a later stage). A share the unit reaches only after kLastDecileDay gives
// kBeyondLastDecileDay and 0. settlement is the share (m). With one loaded
// stage the single-stage day of stage 0, made positive. The days are those
// of a walk day by day; whole ranges of days that cannot reach the share
// are passed over (first_day_reaching).
int decile_days_multi_stage(const unit_curves_t& curves, int u, int k, int& days,
                            double& settlement);

// The nine multi-stage decile days of unit u as the reports chain them: the
// 10 % search starts at day 1 and each further one at the day found for the
// previous one (day 0 after a share that is never reached).
std::array<decile_day_t, kDeciles> multi_stage_decile_chain(const unit_curves_t& curves, int u);

}  // namespace setleng
