#pragma once
// The settlement-time plot of a calculation position, "TNJ_H_%02d.PZK": the
// curve of every consolidation unit and of the whole column over the days
// of the time axis, the loading diagram, the axes with their labels, the
// final settlement and the marker of the leave period or of the target
// residual. Drawn on a page of 4200 by 2700 plot units: the time axis runs
// from x 500 over 3500 units, settlement grows upward from y 1000 over 1500
// units, the load steps downward from it over 500 units.
#include <string>

#include "reportdata/pzk_writer.h"
#include "setleng/input/input_model.h"
#include "setleng/results/result_records.h"
#include "setleng/time/time_curve.h"
#include "setleng/time/unit_curves.h"

namespace setleng {

// "TNJ_H_%02d.PZK" with the position number p + 1.
std::string time_curve_plot_name(int p);

// Draws the plot of position p for the greatest decile day greatest_day and
// the final settlement sf, running the time pass on the way (its total
// curve and marker are part of the drawing): fills result and deciles as
// run_time_pass does.
reportdata::PzkWriter draw_time_curve(const InputModel& model, const unit_curves_t& units,
                                      const column_curve_t& column, double sf, int p,
                                      int greatest_day, position_result_t& result,
                                      decile_row_t& deciles);

}  // namespace setleng
