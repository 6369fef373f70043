#pragma once
// The condition report "TK_DATA.PDT", the summary of a calculation: the job,
// the soil layers and cut blocks with their constants, the vertical drains,
// the consolidation curves of every consolidating layer, the embankments and
// the surcharge loads, the plot pages, and one result line per calculation
// position. Written once after every position and the settlement plot of
// the whole section, together with the section plot "KT_ZUMEN.PZK" that its
// plot pages name.
//
// Reads the model as the driver leaves it: no cut block unless cut blocks
// act, and every sand block non-consolidating unless sand settles at once.
#include "exchange/report_files.h"
#include "reportdata/pdt_writer.h"
#include "setleng/results/engine_run.h"

namespace setleng {

inline constexpr const char* kConditionReportName = exchange::kConditionReport;

// The whole report.
reportdata::PdtWriter condition_report(const EngineRun& run);

}  // namespace setleng
