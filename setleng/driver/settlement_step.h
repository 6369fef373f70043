#pragma once
// The final settlement and the consolidation units of the column as it
// stands, by the cut-stress option: with opt_cut_stress 0 the cut overburden
// pc is subtracted from every sublayer's stress increase, with 1 each
// sublayer's own cut stress.
#include "setleng/input/notices.h"
#include "setleng/results/engine_run.h"

namespace setleng {

// Settlement of the column (m) into run.rows.
double final_settlement_by_option(EngineRun& run, double pc, Notices* notices);
// The same for any column and rows.
double final_settlement_by_option(const InputModel& model, const soil_column_t& column, double pc,
                                  settlement_rows_t& rows, Notices* notices);

// Cv of every sublayer and the units of the stage into run.column and run.units.
void prepare_units_by_option(EngineRun& run, double pc, Notices* notices);

}  // namespace setleng
