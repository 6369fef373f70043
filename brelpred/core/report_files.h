#pragma once
// The prediction program's report files in the program folder, one set per
// station that has a predicted curve: the report data "BR_PRD<n>.PDT", the
// time-settlement plot "YOSOKU<n>.PZK" and the regression plot
// "KAIKI_<n>.PZK", n the station number without leading zeros.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/app_dir.h"
#include "exchange/report_files.h"

namespace brelpred {

// The names of all report files, in the order they are deleted.
inline const std::array<std::string, 3> kReportFilePatterns{
    exchange::kPredictionReport.AnyNumber(),
    exchange::kTimeSettlementPlot.AnyNumber(),
    exchange::kRegressionPlot.AnyNumber(),
};

std::string ReportDataName(int station);          // "BR_PRD7.PDT"
std::string TimeSettlementPlotName(int station);  // "YOSOKU7.PZK"
std::string RegressionPlotName(int station);      // "KAIKI_7.PZK"

// Report file names match their patterns without regard to case.
using common::MatchesNoCase;

// Deletes every regular file directly in app_dir whose name matches one of
// kReportFilePatterns, pattern by pattern. Returns the names of matching
// files that could not be deleted (empty when all went).
std::vector<std::string> DeleteReportFiles(const std::filesystem::path& app_dir);

}  // namespace brelpred
