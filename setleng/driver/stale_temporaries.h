#pragma once
// The hidden temporary files through which the engine writes its outputs:
// "." + the output's name + "." + six characters (the result tables, the
// condition echo, the report data and the plot files are each written under
// such a name and then renamed). A run killed part-way leaves them in the
// program folder; the next run removes them before it starts.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "exchange/exchanged_files.h"
#include "exchange/report_files.h"

namespace setleng {

// The temporary of an output named (or matched by) output: ".tnk.csv.??????".
inline std::string TemporaryPattern(std::string_view output) {
  return "." + std::string(output) + ".??????";
}

// The engine's own temporaries, matched without regard to case (an output
// may replace a file whose name differs in case, and its temporary takes
// that name); "?" stands for any one character. Nothing else in the folder
// matches: every pattern ends in exactly six characters after the output's
// full name.
inline const std::array<std::string, 11> kTemporaryPatterns{
    TemporaryPattern(exchange::kProfileTable),
    TemporaryPattern(exchange::kPositionTable),
    TemporaryPattern(exchange::kTimeResultTable),
    TemporaryPattern(exchange::kStressCheckTable),
    TemporaryPattern(exchange::kCheckListFile),
    TemporaryPattern(exchange::kConditionReport),
    TemporaryPattern(exchange::kPositionReport.ShortNumber()),
    TemporaryPattern(exchange::kSectionPlot),
    TemporaryPattern(exchange::kGreatestSettlementPlot),
    TemporaryPattern(exchange::kSettlementPlot.ShortNumber()),
    TemporaryPattern(exchange::kTimeCurvePlot.ShortNumber()),
};

// Removes every regular file in folder whose name matches one of the
// patterns; one that cannot be removed stays (it harms nothing).
void remove_stale_temporaries(const std::filesystem::path& folder);

}  // namespace setleng
