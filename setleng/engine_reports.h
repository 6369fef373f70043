#pragma once
// The engine's report writers at the driver's hand-over points: the position
// report "TK_DT_%02d.PDT" of every position with its settlement plot and,
// when the position has a settlement-time part, its consolidation part and
// settlement-time curve; the plot of the greatest settlement "TNK_MAX.PZK";
// and the condition report "TK_DATA.PDT" with the section plot.
//
// A report is collected in memory and written into run.folder in one go,
// replacing a file of its name in any case. A report that cannot be written
// ends the run (FatalError naming the file), as a result table does.
#include "setleng/report_seam.h"
#include "setleng/report_steps.h"

namespace setleng {

class EngineReports : public ReportWriters {
 public:
  EngineReports(PlotSteps& plots, TimeCurveSteps& time) : plots_(plots), time_(time) {}

  void write_position_report(EngineRun& run, int p) override;
  void write_max_settlement_plot(const EngineRun& run) override;
  void write_condition_report(const EngineRun& run) override;

 private:
  PlotSteps& plots_;
  TimeCurveSteps& time_;
};

// Whether position p gets the consolidation part and the settlement-time
// curve: at least one loaded stage, and a LogCv-LogP curve for every
// consolidating sublayer.
bool has_time_part(const EngineRun& run);

}  // namespace setleng
