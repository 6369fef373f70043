#pragma once
// The engine's driver: one pass that reads the condition file "CAL_TNK.DAT",
// echoes it into "CHK_LIST.TMP", computes the settlement profile along the
// section into "tnk.csv", every calculation position stage by stage into
// "tnk1.csv" and "ork_check.csv" with its position report, then the summary
// reports and "tnk2.csv". All files are in one folder (the program folder the
// engine is started in).
#include <filesystem>

#include "setleng/input/notices.h"
#include "setleng/reports/report_seam.h"
#include "setleng/results/engine_run.h"

namespace setleng {

// The message of outputs written in full that the disk did not take when
// the run put them on it (followed by the folder and the cause).
inline constexpr const char* kOutputsNotOnDisk = "計算結果をディスクに書き込み出来ません。";

// The message of a run that ran out of memory.
inline constexpr const char* kOutOfMemory = "メモリが不足しているため、計算を終了します。";

// Runs the engine in folder and returns its exit code: 0 after a complete
// run, 1 on a fatal condition, whose message has then been shown through
// notices, alone. Every way to 1 shows one message that is not empty: a
// FatalError's, kOutOfMemory, or kUnexplainedEnd (with a library's own
// words after it when an exception the steps did not foresee carries some).
// The notices of a complete run are gathered and shown once it ends
// (gathered_notices.h): they wait for the user (in the program). The profile
// and the positions are computed on threads threads; the outputs and the
// notices are the same whatever their number, and notices always come from
// the calling thread.
int run_engine(const std::filesystem::path& folder, Notices& notices, ReportWriters& reports,
               int threads = 1);

// The run itself on a fresh record whose folder is set; throws FatalError,
// the notices gathered so far left unsaid.
// It first removes the hidden temporaries that a run killed part-way left
// in the folder. Its outputs (the echo, the result tables, the report data
// and the plot files) are held under hidden names until everything is
// computed, then given their names, and last the folder's file system is
// synced, so that the outputs are on disk when it returns. A fatal
// condition leaves none of this run's outputs behind.
void run_calculation(EngineRun& run, Notices& notices, ReportWriters& reports);

// The two options that change the model after the echo: without cut preload
// no step sees a cut block (their count becomes 0), and without immediate
// sand settlement every sand block becomes non-consolidating (method 4).
void apply_run_options(InputModel& model);

}  // namespace setleng
