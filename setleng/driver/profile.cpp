/*
 * Computes the settlement profile point by point. At each index's x the code rebuilds the soil
 * column, the overburden, the cut column and the stress of all pieces at every stage, and stores
 * the settlement in run.profile[i]. Points run through for_each_index on run.threads, and each
 * callable owns its own work column. Table rows are added only after every point is done, in index
 * order.
 */
#include "setleng/driver/profile.h"

#include <memory>
#include <mutex>
#include <string>

#include "setleng/driver/engine_threads.h"
#include "setleng/driver/position_checks.h"
#include "setleng/driver/settlement_step.h"
#include "setleng/geometry/column_builder.h"
#include "setleng/geometry/overburden.h"
#include "setleng/results/result_limits.h"
#include "setleng/results/result_tables.h"
#include "setleng/settlement/acting_stress.h"

namespace setleng {
namespace {

// What one thread works on: the column at the x being computed.
struct profile_work_t {
  soil_column_t column;
  cut_column_t cut_column;
  settlement_rows_t rows;
  double pc = 0;  // cut overburden at x, kN/m2
};

// The work is reused from point to point, so the column and its stresses are cleared first. The
// overburden needs the built column, and pc from the cut column feeds the settlement.
profile_row_t compute_profile_point(const EngineRun& run, double x, profile_work_t& work) {
  clear_column(work.column);
  clear_stress(work.column);
  profile_row_t row;
  row.x = x;
  row.ground_level = build_soil_column(run.model, x, work.column, nullptr);
  compute_overburden(run.model, work.column);
  work.pc = build_cut_column(run.model, x, work.cut_column, nullptr);
  add_acting_stress(run.model, PiecesAtX(run.model, run.blocks, x), x, kEveryStage, work.column,
                    nullptr);
  row.settlement = final_settlement_by_option(run.model, work.column, work.pc, work.rows, nullptr);
  return row;
}

}  // namespace

double profile_x(const InputModel& model, int i) {
  // For x_min 0 and x_max 50, row 0 gives 0.001, row 1 gives 0.05 and row 999 gives 49.95.
  if (i == 0) return model.x_min + 0.001;
  return model.x_min + (model.x_max - model.x_min) * 0.001 * i;
}

std::string compute_profile(EngineRun& run, ResultFile& table) {
  // Only a curve that reaches P <= 0 can be read where a log scale has no
  // value; a sound run looks at no profile point for it.
  const bool reaches_below_log_scale = curves_reach_below_log_scale(run.model);
  std::mutex below_mutex;
  // Starts past every index, so any failing point is lower. Keeping the lowest index gives the
  // same message whatever order the threads finish in.
  int below_at = kProfilePoints;
  std::string below_message;
  for_each_index(kProfilePoints, run.threads, [&] {
    return [&, work = std::make_unique<profile_work_t>()](int i) {
      const double x = profile_x(run.model, i);
      run.profile[i] = compute_profile_point(run, x, *work);
      check_profile_point(run.model, work->column, work->rows, run.profile[i]);
      if (!reaches_below_log_scale) return;
      try {
        check_profile_readings(run.model, work->column, work->pc, x);
      } catch (const FatalError& below) {
        const std::lock_guard lock(below_mutex);
        if (i < below_at) {
          below_at = i;
          below_message = below.message;
        }
      }
    };
  });
  for (const profile_row_t& row : run.profile) table.add_line(profile_line(row));
  return below_message;
}

}  // namespace setleng
