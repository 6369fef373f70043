#include "setleng/engine_reports.h"

#include <string>

#include "common/app_dir.h"
#include "setleng/condition_report.h"
#include "setleng/consolidation_report.h"
#include "setleng/notices.h"
#include "setleng/position_report.h"

namespace setleng {
namespace {

void save_report(const reportdata::PdtWriter& pdt, const EngineRun& run, const std::string& name) {
  if (!pdt.Save(common::PathForWrite(run.folder, name))) {
    throw FatalError{"帳票ファイル(" + name + ")に書き込み出来ません。", "error"};
  }
}

}  // namespace

bool has_time_part(const EngineRun& run) {
  return run.time_curve_missing == 0 && run.snapshot.stage_count > 0;
}

void EngineReports::write_position_report(EngineRun& run, int p) {
  reportdata::PdtWriter pdt = start_position_report(run, p);
  write_settlement_part(run, p, pdt);
  plots_.write_settlement_plot(run, p);
  if (has_time_part(run)) {
    write_consolidation_part(run, p, time_, pdt);
  } else {
    // Without a time curve the final settlement is still known; only the
    // time values stay 0.
    const int n = run.snapshot.stage_count;
    run.time_results.position[p].final_settlement =
        n > 0 ? run.stage_results.stage_total[n - 1] : 0.0;
  }
  save_report(pdt, run, position_report_name(p));
}

void EngineReports::write_max_settlement_plot(const EngineRun& run) {
  plots_.write_settlement_plot(run, kMaxSettlementPlot);
}

void EngineReports::write_condition_report(const EngineRun& run) {
  save_report(condition_report(run, plots_), run, kConditionReportName);
}

}  // namespace setleng
