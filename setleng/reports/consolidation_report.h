#pragma once
// The consolidation part of the position report "TK_DT_%02d.PDT": for every
// loaded stage the Cv of the sublayers, the consolidation units with their
// drainage and drain factors, and the days on which each unit reaches each
// tenth of the stage's settlement; then the table of the days on which each
// unit and the whole column reach each tenth of their total settlement, and
// the settlement-time plot of the position.
#include "reportdata/pdt_writer.h"
#include "setleng/results/engine_run.h"
#include "setleng/time/time_part.h"

namespace setleng {

// Writes the consolidation part of position p after its settlement part.
// part is the position's time part (present), run_time_curve having filled
// run.time_results for p.
void write_consolidation_part(const EngineRun& run, int p, const time_part_t& part,
                              reportdata::PdtWriter& pdt);

}  // namespace setleng
