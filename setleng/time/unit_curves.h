#pragma once
// The settlement-time behaviour of the consolidation units of one position,
// stage by stage, in the form the day-by-day evaluation needs: each unit's
// Cv, drainage length, settlement increment, drain factors and the stage's
// loading period. Built once per position from the stage units, so that the
// daily sums do not recompute the drain factors (a logarithm and three
// roundings per unit and stage) for every day.
//
// Units: m, m2/day, days.
#include <array>
#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

#include "setleng/input/input_model.h"
#include "setleng/results/result_records.h"
#include "setleng/settlement/consolidation_units.h"
#include "setleng/time/degree_memo.h"

namespace setleng {

// One stage's share in one unit.
struct stage_curve_t {
  double cv = 0;          // Cv, or alpha Cv with drains, m2/day
  double length = 0;      // drainage length, or de with drains, m
  double settlement = 0;  // this stage's increment, m
  double f = 0;           // drain factors for the unit's H' of this stage
  double l = 0;
  int start = 0;  // start day of the stage
  int build = 0;  // construction days of the stage

  // stage_settlement_at day t with the values above. The unit tables, the
  // unit curves and the column curve ask for the same days, and each costs
  // a rounding and an exponential, so the days 1, 2, .. are kept as they are
  // first asked for in turn (up to kKeptDays), and so are the days after
  // them that give the settlement of the day last worked out (a slow radial
  // unit's, whose rounded factor lasts many days); any other day is
  // computed each time. Set the values before the first call.
  double settlement_at(int t) const {
    if (t >= 1 && static_cast<std::size_t>(t) <= by_day.size())
      return by_day[static_cast<std::size_t>(t - 1)];
    if (t > kKeptDays && t >= same_from && t <= same_to) return same_value;
    return work_out(t);
  }
  // Upper bounds of settlement_at: on every day a .. b, and on every day
  // after a (see unit_settlement_most).
  double most_within(int a, int b) const;
  double most_after(int a) const;
  static constexpr int kKeptDays = 8192;
  mutable std::vector<double> by_day;  // day t at [t - 1]
  // The time factor last worked out and its degree.
  mutable double kept_factor = std::numeric_limits<double>::quiet_NaN();
  mutable double kept_degree = 0;
  // A radial factor and the range of Ch e / de^2 known to round to it.
  mutable double alike_factor = 0;
  mutable double alike_from = std::numeric_limits<double>::quiet_NaN();
  mutable double alike_to = std::numeric_limits<double>::quiet_NaN();
  // Days same_from .. same_to, all loaded in full with their q in such a
  // range, whose settlement is same_value.
  mutable int same_from = 1;
  mutable int same_to = 0;
  mutable double same_value = 0;
  // The degrees this stage shares with the unit's other stages of the same
  // cv, length, f and l; none when no other stage has them.
  std::shared_ptr<degree_memo_t> shared_degrees;
  // Whether its radial factor grows so slowly that the ranges above pay:
  // -1 until first asked.
  mutable signed char slow_radial = -1;

 private:
  // settlement_at for a day not kept in by_day.
  double work_out(int t) const;
  // slow_radial, judged on the first call.
  bool keeps_alike_range() const {
    if (slow_radial < 0) judge_radial_growth();
    return slow_radial != 0;
  }
  void judge_radial_growth() const;
  // stage_time_factor at the elapsed time e, the rounding skipped where
  // the kept range tells its result.
  double time_factor_at(double e) const;
  // Notes the days from t on that give the settlement s of day t.
  void keep_alike_days(int t, double s) const;
};

struct unit_curve_t {
  int block = 0;               // soil-block index of the unit
  bool consolidating = false;  // the block's method is not 4
  double cum_settlement = 0;   // after the last loaded stage, m
  std::array<stage_curve_t, kMaxStages> stage{};
};

struct unit_curves_t {
  int stage_count = 0;                  // loaded stages n
  std::array<int, kMaxStages> start{};  // start day of each stage
  std::array<int, kMaxStages> build{};  // construction days of each stage
  int unit_count = 0;
  std::array<unit_curve_t, kMaxUnits> unit{};
};

// The units of the position the records hold; stage indices 0 .. n - 1 with
// n = snapshot.stage_count.
unit_curves_t build_unit_curves(const InputModel& model, const position_snapshot_t& snapshot,
                                const stage_units_t& stage_units);

// Settlement of one unit at day t with every loaded stage superposed (m):
// the sum over the stages, in stage order, of stage_settlement_at.
double unit_settlement_at(const unit_curve_t& unit, int stage_count, int t);

// Bounds of unit_settlement_at for the searches that skip days. Each
// stage's share moves one way only: it is 0 up to the stage's start, then
// its degree (which never falls, as Cv e and the rounded radial factor
// never do) times the share loaded so far (which never falls either) times
// its increment. So a stage with a positive increment is greatest on the
// last day of a range, one with a negative increment on the first.
//   unit_settlement_most: at least unit_settlement_at on every day a .. b
//   (a <= b), up to the rounding of the sums (about 1e-15 of
//   unit_settlement_scale);
//   unit_settlement_after: at least unit_settlement_at on every day after
//   day a: a stage with a positive increment and a coefficient above 0
//   (whose degree tends to 1) counts in full, any other as on day a.
double unit_settlement_most(const unit_curve_t& unit, int stage_count, int a, int b);
double unit_settlement_after(const unit_curve_t& unit, int stage_count, int a);
// The sum of the magnitudes of the unit's stage increments (m).
double unit_settlement_scale(const unit_curve_t& unit, int stage_count);

}  // namespace setleng
