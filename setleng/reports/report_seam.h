#pragma once
// Where the driver hands over to the report and plot writers. Each call
// comes at a fixed point of the run, while the records it names still hold
// the values it reports; the writers put their files into run.folder. The
// defaults write nothing, so the engine runs end to end without them; a
// writer that fails throws FatalError like every other step.
#include "setleng/results/engine_run.h"

namespace setleng {

class ReportWriters {
 public:
  virtual ~ReportWriters() = default;

  // After the profile, before the first position: run.profile is final.
  // With more than one thread, write_position_report is then called from
  // several threads at once, each with a copy of the run of its own.
  virtual void profile_done(const EngineRun& run) { (void)run; }

  // Right after the stage loop of position p (0-based), while the column,
  // the cut column, the snapshot, the stage results and the stage units hold
  // that position: the position report "TK_DT_%02d.PDT" with the position's
  // settlement plot and, unless run.time_curve_missing is 1, its
  // consolidation part and settlement-time curve. That part fills
  // run.time_results (position p and leave_days), which "tnk2.csv" and the
  // condition report print; it changes nothing else of the run.
  virtual void write_position_report(EngineRun& run, int p) {
    (void)run;
    (void)p;
  }

  // After the last position: the settlement plot of the whole section
  // "TNK_MAX.PZK" (the plot writer's position argument 99).
  virtual void write_max_settlement_plot(const EngineRun& run) { (void)run; }

  // Then the condition report "TK_DATA.PDT", which has the section plot
  // "KT_ZUMEN.PZK" written.
  virtual void write_condition_report(const EngineRun& run) { (void)run; }
};

}  // namespace setleng
