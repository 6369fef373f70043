#pragma once
// Every calculation position of a run: its stage loop and time part, its
// report with the plots, its line of "tnk1.csv" and its lines of
// "ork_check.csv". Positions are independent of each other, so with more
// than one thread (run.threads) they are computed side by side, each on a
// copy of the run; their notices, lines, files and time results are then
// given out in position order on the calling thread, exactly as one thread
// gives them: the same notices in the same order, the same bytes.
#include "setleng/driver/gathered_notices.h"
#include "setleng/reports/report_seam.h"
#include "setleng/results/engine_run.h"
#include "setleng/results/result_file.h"

namespace setleng {

// Computes the run's positions after its profile, each position's notices
// gathered as concerning it. A fatal condition of a position ends the run
// there, after the notices, lines and files that position gave before it,
// as on one thread.
void compute_positions(EngineRun& run, GatheredNotices& notices, ReportWriters& reports,
                       ResultFile& position_table, ResultFile& stress_table);

}  // namespace setleng
