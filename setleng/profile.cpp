/*
 * Computes the settlement profile along the section, one row per profile point across the model's
 * x range. Each point gets a fresh soil column with overburden, a cut column, the acting stress of
 * every stage, and the final settlement. Each row is then checked and added to the result table in
 * turn.
 */
#include "setleng/profile.h"

#include "setleng/acting_stress.h"
#include "setleng/column_builder.h"
#include "setleng/overburden.h"
#include "setleng/result_limits.h"
#include "setleng/result_tables.h"
#include "setleng/settlement_step.h"

namespace setleng {
namespace {

profile_row_t compute_profile_point(EngineRun& run, double x) {
  // Units, column and stresses are cleared so nothing of the previous point carries over.
  clear_units(run.units);
  clear_column(run.column);
  clear_stress(run.column);
  profile_row_t row;
  row.x = x;
  row.ground_level = build_soil_column(run.model, x, run.column, nullptr);
  compute_overburden(run.model, run.column);
  const double pc = build_cut_column(run.model, x, run.cut_column, nullptr);
  add_acting_stress(run.model, PiecesAtX(run.model, run.blocks, x), x, kEveryStage, run.column,
                    nullptr);
  row.settlement = final_settlement_by_option(run, pc, nullptr);
  return row;
}

}  // namespace

double profile_x(const InputModel& model, int i) {
  // The first point lies 0.001 m inside x_min; the others lie at i thousandths of the range. With
  // x_min 0 and x_max 100, i = 500 gives 50.
  if (i == 0) return model.x_min + 0.001;
  return model.x_min + (model.x_max - model.x_min) * 0.001 * i;
}

void compute_profile(EngineRun& run, ResultFile& table) {
  for (int i = 0; i < kProfilePoints; ++i) {
    run.profile[i] = compute_profile_point(run, profile_x(run.model, i));
    check_profile_point(run, run.profile[i]);
    table.add_line(profile_line(run.profile[i]));
  }
}

}  // namespace setleng
