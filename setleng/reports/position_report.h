#pragma once
// The position report "TK_DT_%02d.PDT" of one calculation position, its
// settlement part: the soil column at the position, the stress increase
// after every loaded stage, the settlement of every sublayer stage by stage
// with its summary, and the page of the position's settlement plot. The
// consolidation part (consolidation_report.h) follows in the same file.
//
// Read while the run's column, cut column, snapshot and stage results still
// hold the position. Stage index m = 0 .. snapshot.stage_count - 1 is stage
// number m + 1; a stage that was not loaded reads "───" wherever a table has
// a column for it.
#include <string>

#include "reportdata/pdt_writer.h"
#include "setleng/results/engine_run.h"

namespace setleng {

// "TK_DT_%02d.PDT" and "TNK_Z_%02d.PZK" of position p (0-based; the names
// carry p + 1).
std::string position_report_name(int p);
std::string position_plot_name(int p);

// A new report of position p: its title "沈下算出点-No.%02d" and the run's
// stamp line.
reportdata::PdtWriter start_position_report(const EngineRun& run, int p);

// The settlement part of position p, ending with the page record of the
// position's settlement plot.
void write_settlement_part(const EngineRun& run, int p, reportdata::PdtWriter& pdt);

}  // namespace setleng
