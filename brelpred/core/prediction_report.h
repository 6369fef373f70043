#pragma once
// The report data "BR_PRD<n>.PDT" of one fitted station: a page of the form
// VORANDEL.PFM with the job name (field 00) and the station name (01), the
// time-settlement plot as a block below it, and a block of the form
// KAIKI.PFM beside the regression plot with the fit window's dates (01, 02),
// beta (04), alpha (03), the regression ratio (05) and the final settlement
// (06).
#include <optional>

#include "brelpred/core/project_data.h"
#include "reportdata/pdt_writer.h"

namespace brelpred {

// The report of station (1..StationCount) stamped with now; nothing when the
// dates of its window records Sa and SaEnd cannot be written (a record
// missing, or a date outside the years 100..9999).
std::optional<reportdata::PdtWriter> PredictionReportData(const ProjectData& data, int station,
                                                          const reportdata::StampTime& now);

}  // namespace brelpred
