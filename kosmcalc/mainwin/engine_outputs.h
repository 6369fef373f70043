#pragma once
// The files a calculation leaves in the program folder, and their deletion:
// before every run, and after New, Open, a recent file and a DXF import
// (when the results no longer belong to the project in memory). A name with
// "*" or "?" stands for every file that matches it; names match without
// regard to case.
#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "common/app_dir.h"
#include "exchange/exchanged_files.h"
#include "exchange/report_files.h"

namespace kosmcalc::mainwin {

// Deleted before a run, in this order, followed by kEarlierRunReports.
// "tnk2.csv" and "ork_check.csv" are overwritten by the next run instead.
inline const std::array<std::string, 9> kRunOutputs{
    exchange::kConditionReport,
    exchange::kPositionReport.AnyNumber(),
    exchange::kSectionPlot,
    exchange::kTimeCurvePlot.AnyNumber(),
    exchange::kSettlementPlot.AnyNumber(),
    exchange::kConditionFilePattern,
    exchange::kProfileTable,
    exchange::kPositionTable,
    exchange::kCheckListFile,
};

// Reports an earlier run leaves that a successful run writes anew: the
// check list with its pages and the settlement plot of all positions. They
// go with the run outputs, so that a run that stops early (an incomplete
// condition file, a failed engine, unreadable results) leaves no report of
// an earlier project for the viewer to show as this one's.
inline const std::array<std::string, 3> kEarlierRunReports{
    exchange::kCheckListReport,
    exchange::kCheckListPage.AnyNumber(),
    exchange::kGreatestSettlementPlot,
};

// Tables no program reads, which the next run overwrites ("tnk2.csv",
// "ork_check.csv"): a run that ends without results of its own deletes them
// after it, with its run outputs, so that no earlier run's table passes for
// its results.
inline const std::array<std::string, 2> kUnreadRunTables{
    exchange::kTimeResultTable,
    exchange::kStressCheckTable,
};

// Deleted when the project in memory changes to another one; "TNK1.CSV"
// stays.
inline const std::array<std::string, 8> kStaleOutputs{
    exchange::kConditionReport,
    exchange::kPositionReport.AnyNumber(),
    exchange::kSectionPlot,
    exchange::kTimeCurvePlot.AnyNumber(),
    exchange::kSettlementPlot.AnyNumber(),
    exchange::kConditionFilePattern,
    exchange::kProfileTable,
    exchange::kCheckListFile,
};

// Output names match their patterns without regard to case.
using common::MatchesNoCase;

// Deletes every regular file in folder that matches one of the names, name
// by name in list order. A file that cannot be deleted stays; the next run
// overwrites it.
void DeleteOutputs(const std::filesystem::path& folder, std::span<const std::string> names);

}  // namespace kosmcalc::mainwin
