#pragma once
// Reading the engine's result tables back into the project after a run:
// the profile "TNK.CSV" (1000 rows along the section) and the positions
// "TNK1.CSV" (one row per calculation position, in position order). Each
// line holds three numbers separated by ",": x (m along the section),
// ground level (m) and settlement (m).
#include <filesystem>

#include "kosmcalc/model/project.h"

namespace kosmcalc::mainwin {

inline constexpr const char* kProfileTableFile = "TNK.CSV";
inline constexpr const char* kPositionTableFile = "TNK1.CSV";

// Settlement of a PositionResult row without a result.
inline constexpr double kNoSettlement = -1.0;

// When "TNK.CSV" exists in folder, reads its first 1000 lines into
// ProfileResult rows 0..999 in file order; row 1000 is left alone. False
// when the file cannot be read, has fewer lines or a line is not three
// numbers; the rows read before the bad line stay.
bool ReadProfileResult(const std::filesystem::path& folder, model::Project& project);

// Sets PositionResult rows 0..39 to x 0, level 0, settlement -1, then, when
// "TNK1.CSV" exists, reads Counts.PositionCount lines into rows 0 ..
// PositionCount - 1. False as for ReadProfileResult.
bool ReadPositionResult(const std::filesystem::path& folder, model::Project& project);

}  // namespace kosmcalc::mainwin
