#pragma once
// The names of the files the section editor and the engine exchange in the
// program folder, spelt once for both sides. Every side finds a file it
// reads and replaces a file it writes without regard to case, so the
// spelling here is the one a file gets when it is new.
namespace exchange {

// The whole calculation input, written by the section editor.
inline constexpr char kConditionFile[] = "CAL_TNK.DAT";
// The condition file whatever its last letter, as the section editor clears
// it with the engine's outputs.
inline constexpr char kConditionFilePattern[] = "CAL_TN?.DAT";

// Written by the engine, read by the section editor:
inline constexpr char kCheckListFile[] = "CHK_LIST.TMP";  // echo of the conditions
inline constexpr char kProfileTable[] = "tnk.csv";        // 1000 rows along the section
inline constexpr char kPositionTable[] = "tnk1.csv";      // one row per calculation position

// Written by the engine for the user:
inline constexpr char kStressCheckTable[] = "ork_check.csv";  // stresses of every sublayer
inline constexpr char kTimeResultTable[] = "tnk2.csv";        // time results of every position

}  // namespace exchange
