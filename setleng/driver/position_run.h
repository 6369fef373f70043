#pragma once
// One calculation position, stage by stage: the column at the position's x
// with its cut overburden, then for every stage number 1 .. 10 that some
// block or load starts, the stress of everything acting by then, the final
// settlement and the consolidation units, stored into the run's snapshot,
// stage results and stage units for the reports.
#include "setleng/input/notices.h"
#include "setleng/results/engine_run.h"
#include "setleng/settlement/piece_stresses.h"

namespace setleng {

// Computes position p (0-based) and sets its pc; returns its row of
// "tnk1.csv": x, ground level and the settlement after the last loaded stage
// (0 when no stage is loaded).
// pieces is the run's room for the blocks' piece stresses.
profile_row_t compute_position(EngineRun& run, int p, Notices& notices, PieceStresses& pieces);

}  // namespace setleng
