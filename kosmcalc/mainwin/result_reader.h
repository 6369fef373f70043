#pragma once
// Reading the engine's result tables back into the project after a run:
// the profile "TNK.CSV" (1000 rows along the section) and the positions
// "TNK1.CSV" (one row per calculation position, in position order). Each
// line holds three numbers separated by ",": x (m along the section),
// ground level (m) and settlement (m).
#include <filesystem>

#include "exchange/exchanged_files.h"
#include "kosmcalc/model/project.h"

namespace kosmcalc::mainwin {

inline constexpr const char* kProfileTableFile = exchange::kProfileTable;
inline constexpr const char* kPositionTableFile = exchange::kPositionTable;

// Settlement of a PositionResult row without a result.
inline constexpr double kNoSettlement = -1.0;

// Reads the first 1000 lines of "TNK.CSV" in folder into ProfileResult rows
// 0..999 in file order; row 1000 is left alone. False when the file is
// missing (an engine that ended well writes it, so its absence is a failed
// run), cannot be read, has fewer lines or a line is not three numbers; the
// rows read before the bad line stay.
bool ReadProfileResult(const std::filesystem::path& folder, model::Project& project);

// Sets PositionResult rows 0..39 to x 0, level 0, settlement -1, then reads
// Counts.PositionCount lines of "TNK1.CSV" into rows 0 .. PositionCount - 1.
// False as for ReadProfileResult.
bool ReadPositionResult(const std::filesystem::path& folder, model::Project& project);

// The result tables as no calculation has filled them: ProfileResult rows
// 0..999 zero, PositionResult rows 0..39 without a result. So a run whose
// tables could not be read shows no settled surface of an earlier run.
void ClearProfileResult(model::Project& project);
void ClearPositionResult(model::Project& project);

}  // namespace kosmcalc::mainwin
