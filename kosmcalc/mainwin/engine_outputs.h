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

namespace kosmcalc::mainwin {

// Deleted before a run, in this order. "TNK_MAX.PZK", "tnk2.csv",
// "ork_check.csv", "CHK00000.PDT" and the check-list pages are overwritten
// by the next run instead.
inline constexpr std::array<std::string_view, 9> kRunOutputs{
    "TK_DATA.PDT", "TK_DT_*.PDT", "KT_ZUMEN.PZK", "TNJ_H_*.PZK",  "TNK_Z_*.PZK",
    "CAL_TN?.DAT", "TNK.CSV",     "TNK1.CSV",     "CHK_LIST.TMP",
};

// Deleted when the project in memory changes to another one; "TNK1.CSV"
// stays.
inline constexpr std::array<std::string_view, 8> kStaleOutputs{
    "TK_DATA.PDT", "TK_DT_*.PDT", "KT_ZUMEN.PZK", "TNJ_H_*.PZK",
    "TNK_Z_*.PZK", "CAL_TN?.DAT", "TNK.CSV",      "CHK_LIST.TMP",
};

// Output names match their patterns without regard to case.
using common::MatchesNoCase;

// Deletes every regular file in folder that matches one of the names, name
// by name in list order. A file that cannot be deleted stays; the next run
// overwrites it.
void DeleteOutputs(const std::filesystem::path& folder, std::span<const std::string_view> names);

}  // namespace kosmcalc::mainwin
