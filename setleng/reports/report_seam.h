#pragma once
// Where the driver hands over to the report and plot writers. Each call
// comes at a fixed point of the run, while the records it names still hold
// the values it reports; the writers put their files into run.folder. The
// defaults write nothing, so the engine runs end to end without them; a
// writer that fails throws FatalError like every other step.
#include "setleng/results/engine_run.h"
#include "setleng/time/time_part.h"

namespace setleng {

class ReportWriters {
 public:
  virtual ~ReportWriters() = default;

  // After the profile, before the first position: run.profile is final.
  // With more than one thread, write_position_report is then called from
  // several threads at once, each with a copy of the run of its own.
  virtual void profile_done(const EngineRun& run) { (void)run; }

  // Right after the stage loop of position p (0-based) and its time part,
  // while the column, the cut column, the snapshot, the stage results and
  // the stage units hold that position and run.time_results holds its time
  // results: the position report "TK_DT_%02d.PDT" with the position's
  // settlement plot and, when part.present, its consolidation part and
  // settlement-time plot (part.plot).
  virtual void write_position_report(const EngineRun& run, int p, const time_part_t& part) {
    (void)run;
    (void)p;
    (void)part;
  }

  // After the last position: the settlement plot of the whole section
  // "TNK_MAX.PZK" (the plot writer's position argument 99).
  virtual void write_max_settlement_plot(const EngineRun& run) { (void)run; }

  // Then the condition report "TK_DATA.PDT", which has the section plot
  // "KT_ZUMEN.PZK" written.
  virtual void write_condition_report(const EngineRun& run) { (void)run; }
};

}  // namespace setleng
