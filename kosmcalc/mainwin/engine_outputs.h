#pragma once
// The files a calculation leaves in the program folder, and their deletion:
// before every run, and after New, Open, a recent file and a DXF import
// (when the results no longer belong to the project in memory). A name with
// "*" or "?" stands for every file that matches it; names match without
// regard to case.
#include <array>
#include <filesystem>
#include <span>
#include <string_view>

#include "common/app_dir.h"
#include "exchange/exchanged_files.h"

namespace kosmcalc::mainwin {

// Deleted before a run, in this order, followed by kEarlierRunReports.
// "tnk2.csv" and "ork_check.csv" are overwritten by the next run instead.
inline constexpr std::array<std::string_view, 9> kRunOutputs{
    "TK_DATA.PDT",
    "TK_DT_*.PDT",
    "KT_ZUMEN.PZK",
    "TNJ_H_*.PZK",
    "TNK_Z_*.PZK",
    "CAL_TN?.DAT",
    exchange::kProfileTable,
    exchange::kPositionTable,
    exchange::kCheckListFile,
};

// Reports an earlier run leaves that a successful run writes anew: the
// check list with its pages and the settlement plot of all positions. They
// go with the run outputs, so that a run that stops early (an incomplete
// condition file, a failed engine, unreadable results) leaves no report of
// an earlier project for the viewer to show as this one's.
inline constexpr std::array<std::string_view, 3> kEarlierRunReports{
    "CHK00000.PDT",
    "C_LIST*.PFM",
    "TNK_MAX.PZK",
};

// Deleted when the project in memory changes to another one; "TNK1.CSV"
// stays.
inline constexpr std::array<std::string_view, 8> kStaleOutputs{
    "TK_DATA.PDT", "TK_DT_*.PDT", "KT_ZUMEN.PZK",          "TNJ_H_*.PZK",
    "TNK_Z_*.PZK", "CAL_TN?.DAT", exchange::kProfileTable, exchange::kCheckListFile,
};

// Output names match their patterns without regard to case.
using common::MatchesNoCase;

// Deletes every regular file in folder that matches one of the names, name
// by name in list order. A file that cannot be deleted stays; the next run
// overwrites it.
void DeleteOutputs(const std::filesystem::path& folder, std::span<const std::string_view> names);

}  // namespace kosmcalc::mainwin
