/*
 * Picks the cut-stress or the plain form of both the final settlement and the consolidation
 * preparation by model.opt_cut_stress. A value of 1 takes the cut-stress form, and any other value
 * takes the plain one.
 */
#include "setleng/driver/settlement_step.h"

#include "setleng/settlement/consolidation_units.h"
#include "setleng/settlement/final_settlement.h"

namespace setleng {

double final_settlement_by_option(const InputModel& model, const soil_column_t& column, double pc,
                                  settlement_rows_t& rows, Notices* notices) {
  if (model.opt_cut_stress == 1)
    return compute_final_settlement_cut_stress(model, column, pc, rows, notices);
  return compute_final_settlement(model, column, pc, rows, notices);
}

// Works on the run's own column and rows, so run.rows holds the rows of this call afterwards.
double final_settlement_by_option(EngineRun& run, double pc, Notices* notices) {
  return final_settlement_by_option(run.model, run.column, pc, run.rows, notices);
}

void prepare_units_by_option(EngineRun& run, double pc, Notices* notices) {
  if (run.model.opt_cut_stress == 1)
    prepare_consolidation_cut_stress(run.model, pc, run.rows, run.column, run.units,
                                     run.time_curve_missing, notices);
  else
    prepare_consolidation(run.model, pc, run.rows, run.column, run.units, run.time_curve_missing,
                          notices);
}

}  // namespace setleng
