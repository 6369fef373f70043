/*
 * Carries out the driver's report hand-over points. After the profile it draws once the parts that
 * every settlement plot shares. For each position it writes the settlement part and saves the
 * settlement plot; when the position has a time part it also saves the settlement-time plot bytes
 * and appends the consolidation part. Only then does it save the position report. Every file goes
 * through save_report_file, so it is held under a temporary name when run.held_files is set and
 * replaces the target at once otherwise.
 */
#include "setleng/reports/engine_reports.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "common/app_dir.h"
#include "setleng/input/notices.h"
#include "setleng/plots/section_plot.h"
#include "setleng/plots/settlement_plot.h"
#include "setleng/reports/condition_report.h"
#include "setleng/reports/consolidation_report.h"
#include "setleng/reports/position_report.h"
#include "setleng/results/report_files.h"
#include "setleng/time/time_curve_plot.h"
#include "setleng/time/time_part.h"

namespace setleng {
namespace {

// The run's profile as the plot writer reads it, one column per quantity.
struct ProfileColumns {
  std::array<double, kProfilePoints> x{};
  std::array<double, kProfilePoints> ground_level{};
  std::array<double, kProfilePoints> settlement{};

  // Copies x, ground level and settlement point by point into three contiguous arrays, because the
  // view hands the plot writer one pointer per quantity.
  explicit ProfileColumns(const profile_t& profile) {
    for (int i = 0; i < kProfilePoints; ++i) {
      x[i] = profile[i].x;
      ground_level[i] = profile[i].ground_level;
      settlement[i] = profile[i].settlement;
    }
  }
  ProfileView view() const {
    return {x.data(), ground_level.data(), settlement.data(), kProfilePoints};
  }
};

}  // namespace

EngineReports::EngineReports() = default;
EngineReports::~EngineReports() = default;

void EngineReports::profile_done(const EngineRun& run) {
  // Draws once what every settlement plot shares; save_settlement_plot reuses plot_parts_ for each
  // position and for the whole section.
  const auto profile = std::make_unique<ProfileColumns>(run.profile);
  plot_parts_ =
      std::make_unique<settlement_plot_parts_t>(settlement_plot_parts(run.model, profile->view()));
}

// "TNK_Z_%02d.PZK" of position p, or "TNK_MAX.PZK" for kWholeSection.
void EngineReports::save_settlement_plot(const EngineRun& run, int p) const {
  // Pairs the snapshot's stage count with the stage totals the run holds, for the plot writer.
  const PositionStages stages{run.snapshot.stage_count, run.stage_results.stage_total.data()};
  std::optional<reportdata::PzkWriter> plot;
  // When profile_done was never called, the shared parts are drawn again from run.profile for this
  // one plot.
  if (plot_parts_) {
    plot = settlement_plot(run.model, *plot_parts_, p, stages);
  } else {
    const auto profile = std::make_unique<ProfileColumns>(run.profile);
    plot = settlement_plot(run.model, profile->view(), p, stages);
  }
  // fail_to_write_report throws FatalError, so the dereference below is reached only with a plot.
  if (!plot) fail_to_write_report(settlement_plot_name(p));
  save_report_file(run, settlement_plot_name(p), plot->TakeBytes());
}

void EngineReports::write_position_report(const EngineRun& run, int p, const time_part_t& part) {
  // The consolidation part is appended to the same writer as the settlement part, so the report
  // bytes are taken only after both.
  reportdata::PdtWriter pdt = start_position_report(run, p);
  write_settlement_part(run, p, pdt);
  save_settlement_plot(run, p);
  if (part.present) {
    save_report_file(run, time_curve_plot_name(p), part.plot);
    write_consolidation_part(run, p, part, pdt);
  }
  save_report_file(run, position_report_name(p), pdt.TakeBytes());
}

void EngineReports::write_max_settlement_plot(const EngineRun& run) {
  save_settlement_plot(run, kWholeSection);
}

void EngineReports::write_condition_report(const EngineRun& run) {
  reportdata::PdtWriter pdt = condition_report(run);
  // The section plot is saved before the condition report; a failure of either throws and stops
  // the run.
  save_report_file(run, kSectionPlotName, section_plot(run.model).TakeBytes());
  save_report_file(run, kConditionReportName, pdt.TakeBytes());
}

}  // namespace setleng
