#pragma once
// The hidden temporary files through which the engine writes its outputs:
// "." + the output's name + "." + six characters (the result tables, the
// condition echo, the report data and the plot files are each written under
// such a name and then renamed). A run killed part-way leaves them in the
// program folder; the next run removes them before it starts.
#include <array>
#include <filesystem>
#include <string_view>

namespace setleng {

// The engine's own temporaries, matched without regard to case (an output
// may replace a file whose name differs in case, and its temporary takes
// that name); "?" stands for any one character. Nothing else in the folder
// matches: every pattern ends in exactly six characters after the output's
// full name.
inline constexpr std::array<std::string_view, 11> kTemporaryPatterns{
    ".tnk.csv.??????",      ".tnk1.csv.??????",     ".tnk2.csv.??????",     ".ork_check.csv.??????",
    ".CHK_LIST.TMP.??????", ".TK_DATA.PDT.??????",  ".TK_DT_??.PDT.??????", ".KT_ZUMEN.PZK.??????",
    ".TNK_MAX.PZK.??????",  ".TNK_Z_??.PZK.??????", ".TNJ_H_??.PZK.??????",
};

// Removes every regular file in folder whose name matches one of the
// patterns; one that cannot be removed stays (it harms nothing).
void remove_stale_temporaries(const std::filesystem::path& folder);

}  // namespace setleng
