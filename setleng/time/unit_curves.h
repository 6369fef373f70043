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
#include <limits>
#include <vector>

#include "setleng/input/input_model.h"
#include "setleng/results/result_records.h"
#include "setleng/settlement/consolidation_units.h"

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
  // first asked for in turn (up to kKeptDays); any other day is computed
  // each time. Set the values before the first call.
  double settlement_at(int t) const;
  static constexpr int kKeptDays = 8192;
  mutable std::vector<double> by_day;  // day t at [t - 1]
  // The time factor last worked out and its degree.
  mutable double kept_factor = std::numeric_limits<double>::quiet_NaN();
  mutable double kept_degree = 0;
  // A radial factor and the range of Ch e / de^2 known to round to it.
  mutable double alike_factor = 0;
  mutable double alike_from = std::numeric_limits<double>::quiet_NaN();
  mutable double alike_to = std::numeric_limits<double>::quiet_NaN();

 private:
  // stage_time_factor at the elapsed time e, the rounding skipped where
  // the kept range tells its result.
  double time_factor_at(double e) const;
};

struct unit_curve_t {
  int block = 0;               // soil-block index of the unit
  bool drains = false;         // the block has vertical drains (improvement != 0)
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

// A day from which on unit_settlement_at gives the very same value on every
// day up to last, or last + 1 when there is none to be sure of. Every stage
// is then loaded in full, and the time factor of each stage is the same at
// that day and at last: its coefficient is 0 (a drain coefficient alpha
// of 0 in an older project) or so small that the rounded radial time factor
// never leaves 0. A search for a share the unit has not reached by that day
// can end there.
int settled_day(const unit_curve_t& unit, int stage_count, int last);

}  // namespace setleng
