#pragma once
// The engine outputs of an earlier calculation that the window deletes
// when it loads, so that no report of another project is shown.
#include <filesystem>
#include <string_view>

namespace kosmcalc::mainwin {

// True when name matches pattern ("*" any run, "?" one character) without
// regard to ASCII case, as file names in the program folder compare.
bool MatchesNoCase(std::string_view pattern, std::string_view name);

// Deletes, in this order, every file in folder matching "TK_DATA.PDT",
// "TK_DT_*.PDT", "KT_ZUMEN.PZK", "TNJ_H_*.PZK", "TNK_Z_*.PZK",
// "CAL_TN?.DAT", "TNK.CSV", "CHK_LIST.TMP". "TNK1.CSV", "TNK_MAX.PZK",
// "tnk2.csv" and "ork_check.csv" stay. A file that cannot be deleted is
// left as it is.
void DeleteLoadTimeOutputs(const std::filesystem::path& folder);

}  // namespace kosmcalc::mainwin
