#pragma once
// The condition file "CAL_TNK.DAT": the whole calculation input, written for
// the engine just before it is started.
//
// CP932, CR LF, items separated by ","; texts quoted. Numeric lines end with
// a fixed quoted label that the engine's scan formats skip; the header
// lines, the name lines and the sand-curve class lines have none. Points,
// blocks, curves and positions are numbered from 1. Block vertices are
// written as the numbers of the boundary points with exactly their
// coordinates. Units are the model's; the engine converts the soil-layer
// curves (P x 10 to kN/m2, Mv x 0.1 to m2/kN, Cv / 10000 to m2/day).
//
// The engine reads each line into 256 bytes, so every line stays within
// 253 bytes before its CR LF, and keeps the job name and the position names
// in 127 bytes: names are cut to fit at a character boundary.
#include <cstdint>
#include <filesystem>

#include "exchange/exchanged_files.h"
#include "kosmcalc/model/project.h"
#include "ports/message_box.h"

namespace kosmcalc::model {

inline constexpr const char* kCalcConditionFileName = exchange::kConditionFile;
inline constexpr const char* kCalcConditionWriteFailure =
    "条件ﾌｧｲﾙ(CAL_TNK.DAT)に書き込み出来ません。";
inline constexpr int kConditionLineBytes = 253;  // before CR LF
inline constexpr int kConditionNameBytes = 127;  // job name, position names

// Writes "CAL_TNK.DAT" in app_dir from the project. Returns 0 for a complete
// file and -1 for an incomplete one, after showing why:
// - a block vertex that is no boundary point: the message names the block
//   and the vertex, and the file ends with the vertex lines before it;
// - a stage number of an embankment block or a load outside 1..11, a count
//   outside its table, or a failed write: the write failure message.
std::int16_t WriteCalcCondition(const Project& project, const std::filesystem::path& app_dir,
                                ports::MessageBoxPort& messages);

}  // namespace kosmcalc::model
