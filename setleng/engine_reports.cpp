/*
 * Writes the engine's reports and plots into run.folder and turns any failed write into a
 * FatalError that names the file. A position report is collected in a PdtWriter part by part, with
 * its settlement plot and optional consolidation part written along the way. The report is saved
 * last, so a failing plot ends the run before the report file is written.
 */
#include "setleng/engine_reports.h"

#include <array>
#include <memory>
#include <string>

#include "common/app_dir.h"
#include "setleng/condition_report.h"
#include "setleng/consolidation_report.h"
#include "setleng/notices.h"
#include "setleng/position_report.h"
#include "setleng/section_plot.h"
#include "setleng/settlement_plot.h"
#include "setleng/time_part.h"

namespace setleng {
namespace {

[[noreturn]] void fail_to_write(const std::string& name) {
  throw FatalError{"帳票ファイル(" + name + ")に書き込み出来ません。", "error"};
}

void save_report(const reportdata::PdtWriter& pdt, const EngineRun& run, const std::string& name) {
  if (!pdt.Save(common::PathForWrite(run.folder, name))) fail_to_write(name);
}

// The run's profile as the plot writer reads it, one column per quantity.
struct ProfileColumns {
  std::array<double, kProfilePoints> x{};
  std::array<double, kProfilePoints> ground_level{};
  std::array<double, kProfilePoints> settlement{};

  explicit ProfileColumns(const profile_t& profile) {
    for (int i = 0; i < kProfilePoints; ++i) {
      x[i] = profile[i].x;
      ground_level[i] = profile[i].ground_level;
      settlement[i] = profile[i].settlement;
    }
  }
  // The view holds pointers into the arrays, so it is valid only while this object lives.
  ProfileView view() const {
    return {x.data(), ground_level.data(), settlement.data(), kProfilePoints};
  }
};

// "TNK_Z_%02d.PZK" of position p, or "TNK_MAX.PZK" for kWholeSection.
void settlement_plot(const EngineRun& run, int p, const std::string& name) {
  // The profile is copied into three heap-held column arrays for the plot writer, while the stage
  // totals are passed by pointer.
  const auto profile = std::make_unique<ProfileColumns>(run.profile);
  const PositionStages stages{run.snapshot.stage_count, run.stage_results.stage_total.data()};
  if (!write_settlement_plot(run.model, profile->view(), p, stages, run.folder)) {
    fail_to_write(name);
  }
}

}  // namespace

void EngineReports::write_position_report(EngineRun& run, int p) {
  reportdata::PdtWriter pdt = start_position_report(run, p);
  write_settlement_part(run, p, pdt);
  settlement_plot(run, p, position_plot_name(p));
  const auto part = std::make_unique<time_part_t>(run_time_curve(run, p));
  if (part->present) write_consolidation_part(run, p, *part, pdt);
  save_report(pdt, run, position_report_name(p));
}

void EngineReports::write_max_settlement_plot(const EngineRun& run) {
  settlement_plot(run, kWholeSection, "TNK_MAX.PZK");
}

void EngineReports::write_condition_report(const EngineRun& run) {
  const reportdata::PdtWriter pdt = condition_report(run);
  // The section plot is written before the condition report is saved, and a failure here names
  // kSectionPlotName.
  if (!write_section_plot(run.model, run.folder)) fail_to_write(kSectionPlotName);
  save_report(pdt, run, kConditionReportName);
}

}  // namespace setleng
