#pragma once
// The engine's report writers at the driver's hand-over points: the position
// report "TK_DT_%02d.PDT" of every position with its settlement plot
// "TNK_Z_%02d.PZK" and, when the position has a time part, its consolidation
// part and settlement-time plot "TNJ_H_%02d.PZK"; the plot of the greatest
// settlement "TNK_MAX.PZK"; and the condition report "TK_DATA.PDT" with the
// section plot "KT_ZUMEN.PZK".
//
// Every file goes into run.folder in one go, replacing a file of its name in
// any case. A report or plot that cannot be written ends the run
// (FatalError naming the file), as a result table does.
#include <memory>

#include "setleng/plots/settlement_plot.h"
#include "setleng/reports/report_seam.h"

namespace setleng {

class EngineReports : public ReportWriters {
 public:
  EngineReports();
  ~EngineReports() override;

  // Draws what every settlement plot of the run shares, once.
  void profile_done(const EngineRun& run) override;
  void write_position_report(const EngineRun& run, int p, const time_part_t& part) override;
  void write_max_settlement_plot(const EngineRun& run) override;
  void write_condition_report(const EngineRun& run) override;

 private:
  void save_settlement_plot(const EngineRun& run, int p) const;

  std::unique_ptr<settlement_plot_parts_t> plot_parts_;  // after profile_done
};

}  // namespace setleng
