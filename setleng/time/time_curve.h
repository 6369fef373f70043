#pragma once
// The settlement-time curve of the whole column at a calculation position:
// the axis scales of its plot, the settlement on every day (consolidating
// units plus the sand sublayers that settle over the construction period),
// and the one pass over the days that yields the time results: the
// settlement at the leave period, the residual, the days of 90 % and of each
// tenth of the final settlement. Settlements in m, times in days, the plot in
// its integer units.
#include <array>

#include "setleng/geometry/soil_column.h"
#include "setleng/input/input_model.h"
#include "setleng/results/result_records.h"
#include "setleng/time/unit_curves.h"

namespace setleng {

// Scales of the settlement-time plot.
struct time_curve_scales_t {
  int span = 0;        // days on the time axis: greatest decile day rounded down to 100, plus 100
  int label_step = 0;  // days between time labels
  int curve_step = 0;  // days between the points of a unit's curve
  int tick_step = 0;   // days between time ticks
  double xs = 0;       // plot units per day (3500 over the span)
  double smax = 0;     // settlement at the end of the axis, m
  double ys = 0;       // plot units per m (1500 over smax)
};

// Scales for the greatest decile day D and the final settlement Sf:
//   span = 100 floor((D + 100) 0.01), Smax = 0.1 floor((Sf + 0.2) 10).
// D is taken as at most kLastDecileDay (the time part ends the run on a
// greater one). A final settlement below -0.1 m would make Smax zero or
// negative; it gets the scale of a zero settlement, Smax = 0.2 m.
time_curve_scales_t time_curve_scales(int greatest_day, double final_settlement);

// The settlement of the whole column day by day.
struct column_curve_t {
  const unit_curves_t* units = nullptr;  // the position's units; must outlive this
  // Sand sublayers of method 3 or 5: each stage's settlement increment (m).
  int sand_count = 0;
  std::array<std::array<double, kMaxStages>, kMaxSublayers> sand_increment{};
};

// The sand sublayers of the position (snapshot blocks) whose block is sand
// with the B.K.Hough (3) or DeBeer (5) method, each stage's settlement less
// that of the previous stage.
column_curve_t build_column_curve(const InputModel& model, const position_snapshot_t& snapshot,
                                  const stage_results_t& stage_results, const unit_curves_t& units);

// Settlement of the column at day t (m): every unit's stage_settlement_at
// summed over units and stages, plus every sand sublayer's
// ramped_settlement over the stages.
double column_settlement_at(const column_curve_t& column, int t);

// Bounds of column_settlement_at, as unit_settlement_most and
// unit_settlement_after bound a unit's (a sand sublayer's share, too, moves
// one way only), and the sum of the magnitudes of every unit's stage
// increments and every sand sublayer's (m).
double column_settlement_most(const column_curve_t& column, int a, int b);
double column_settlement_after(const column_curve_t& column, int a);
double column_settlement_scale(const column_curve_t& column);

// Receives the plotted part of the pass: every unit's curve every
// unit_step days from day 1 and the total curve every day, for t < span,
// and the marker of the leave period or of the target residual.
class time_curve_sink {
 public:
  virtual ~time_curve_sink() = default;
  virtual void unit_point(int u, int t, double settlement) = 0;
  virtual void total_point(int t, double settlement) = 0;
  virtual void marker(int t, double settlement) = 0;
};

// The pass over the days with the final settlement sf: the plotted days
// t = 1 .. span - 1 one by one, each stage of each unit worked out once for
// its unit's curve and the column's, then the leave period's own day and
// the days still to find after the plot, found as a walk on would find them
// (first_day_reaching) up to kLastDecileDay. Fills result (settlement at the
// leave period and residual in time mode 0, days_90, final_settlement) and
// deciles (the first day the column reaches each tenth of sf, and
// R(tenth, 0.001)). A day the column never reaches stays 0; one it reaches
// only after kLastDecileDay is kBeyondLastDecileDay, for the caller to
// refuse. In time mode 1 the marker stands on the first plotted day on
// which sf - R(S, 0.001) <= |target_residual|, when that is below sf; it is
// drawn once.
void run_time_pass(const column_curve_t& column, const InputModel& model, double sf, int span,
                   int unit_step, time_curve_sink& sink, position_result_t& result,
                   decile_row_t& deciles);

}  // namespace setleng
