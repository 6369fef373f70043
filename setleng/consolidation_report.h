#pragma once
// The consolidation part of the position report "TK_DT_%02d.PDT": for every
// loaded stage the Cv of the sublayers, the consolidation units with their
// drainage and drain factors, and the days on which each unit reaches each
// tenth of the stage's settlement; then the settlement-time plot of the
// position and the table of the days on which each unit and the whole column
// reach each tenth of their total settlement.
#include "reportdata/pdt_writer.h"
#include "setleng/engine_run.h"
#include "setleng/report_steps.h"

namespace setleng {

// Writes the consolidation part of position p after the settlement part in
// pdt, and on the way has the settlement-time curve written (which fills
// run.time_results for p). Only for a position with at least one loaded
// stage and a LogCv-LogP curve for every consolidating sublayer.
void write_consolidation_part(EngineRun& run, int p, TimeCurveSteps& time,
                              reportdata::PdtWriter& pdt);

}  // namespace setleng
