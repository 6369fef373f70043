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

// One stage's share in one unit. A copy shares the original's memo of
// degrees, if any (see unit_curves_t).
struct stage_curve_t {
  stage_curve_t() = default;
  stage_curve_t(double cv, double length, double settlement, double f, double l, int start,
                int build);

  // Set by the constructor and left alone afterwards: the days it keeps, and
  // whether it keeps the ranges of days of a slow radial unit, follow from
  // them.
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
  // computed each time.
  double settlement_at(int t) const {
    if (t >= 1 && static_cast<std::size_t>(t) <= by_day_.size())
      return by_day_[static_cast<std::size_t>(t - 1)];
    if (t > kKeptDays && t >= same_from_ && t <= same_to_) return same_value_;
    return work_out(t);
  }
  // Upper bounds of settlement_at: on every day a .. b, and on every day
  // after a (see unit_settlement_most).
  double most_within(int a, int b) const;
  double most_after(int a) const;
  static constexpr int kKeptDays = 8192;

  // Lets other take its degrees from this stage's memo, which is made on the
  // first call; for a stage of the same cv, length, f and l.
  void share_degrees_with(stage_curve_t& other);
  // The memo this stage shares with others; none when no other stage has
  // its cv, length, f and l.
  const degree_memo_t* degree_memo() const { return shared_degrees_.get(); }

 private:
  // settlement_at for a day not kept in by_day_.
  double work_out(int t) const;
  // stage_time_factor at the elapsed time e, the rounding skipped where
  // the kept range tells its result.
  double time_factor_at(double e) const;
  // Notes the days from t on that give the settlement s of day t.
  void keep_alike_days(int t, double s) const;

  mutable std::vector<double> by_day_;  // day t at [t - 1]
  // The time factor last worked out and its degree.
  mutable double kept_factor_ = std::numeric_limits<double>::quiet_NaN();
  mutable double kept_degree_ = 0;
  // A radial factor and the range of Ch e / de^2 known to round to it.
  mutable double alike_factor_ = 0;
  mutable double alike_from_ = std::numeric_limits<double>::quiet_NaN();
  mutable double alike_to_ = std::numeric_limits<double>::quiet_NaN();
  // Days same_from_ .. same_to_, all loaded in full with their q in such a
  // range, whose settlement is same_value_.
  mutable int same_from_ = 1;
  mutable int same_to_ = 0;
  mutable double same_value_ = 0;
  std::shared_ptr<degree_memo_t> shared_degrees_;
  // Whether its radial factor grows so slowly that the ranges above pay.
  bool slow_radial_ = false;
};

struct unit_curve_t {
  int block = 0;               // soil-block index of the unit
  bool consolidating = false;  // the block's method is not 4
  double cum_settlement = 0;   // after the last loaded stage, m
  std::array<stage_curve_t, kMaxStages> stage{};
};

// The stages of a unit that consolidate alike share one memo of degrees,
// and a copy shares the memos of its original rather than copying them:
// each degree a memo keeps is the same for every stage that asks, so the
// copy's curves are the original's bit for bit, but a memo is not guarded,
// so a copy and its original must not be used on two threads at once.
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
