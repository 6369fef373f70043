/*
 * Refits every station in use and writes each fitted station's report files into the program
 * folder. Stations are indexed from 1 in data.Station, and StationsInUse caps how many are
 * visited. WritePredictionReports first clears stale report files. It then hands each station that
 * has a curve to WriteStation, which builds both plots and the report data in memory before saving
 * any of them. Plot faults are translated into report faults on the way out, so callers see only
 * ReportFault.
 */
#include "brelpred/core/report_run.h"

#include <algorithm>
#include <ctime>
#include <optional>

#include "brelpred/core/prediction_report.h"
#include "brelpred/core/regression_plot.h"
#include "brelpred/core/report_files.h"
#include "brelpred/core/time_settlement_plot.h"
#include "common/app_dir.h"

namespace brelpred {
namespace {

// A StationCount of -3 gives 0 stations, and a count above kMaxStations gives kMaxStations.
int StationsInUse(const ProjectData& data) {
  return std::clamp<int>(data.StationCount, 0, kMaxStations);
}

// Only reached with a fault other than None, so the default covers PlotFault::BadData and any
// value not listed.
ReportFault FaultOf(PlotFault fault) {
  switch (fault) {
    case PlotFault::OutOfRange:
      return ReportFault::OutOfRange;
    case PlotFault::ZeroDivisor:
      return ReportFault::ZeroDivisor;
    case PlotFault::BadRecord:
      return ReportFault::BadRecord;
    default:
      return ReportFault::BadData;
  }
}

// Builds the station's three files in memory and writes them, the report
// data last so that it never names a plot that is missing. A write that
// fails takes back the files of the station already written.
std::optional<StationReportFailure> WriteStation(const ProjectData& data, int i,
                                                 const reportdata::StampTime& now,
                                                 const std::filesystem::path& app_dir) {
  const StationRec& s = data.Station[i];
  const std::string time_name = TimeSettlementPlotName(i);
  const std::string regression_name = RegressionPlotName(i);
  const std::string report_name = ReportDataName(i);

  // Only plot faults pass the plot, so that BadRecord carries the record and its fault; otherwise
  // record stays 0 and record_fault None.
  auto failure = [i](ReportFault fault, const StationPlot* plot = nullptr) {
    StationReportFailure f{i, fault};
    if (plot) {
      f.record = plot->record;
      f.record_fault = plot->record_fault;
    }
    return f;
  };
  // All three files are built before anything is saved, so a fault found here returns with nothing
  // on disk to remove.
  StationPlot time_plot = TimeSettlementPlot(s, TimePlotOptionsOf(data), time_name);
  if (time_plot.fault != PlotFault::None) return failure(FaultOf(time_plot.fault), &time_plot);
  StationPlot regression = RegressionPlot(s, regression_name);
  if (regression.fault != PlotFault::None) return failure(FaultOf(regression.fault), &regression);
  // An empty result means the report data could not be built from this station.
  auto report = PredictionReportData(data, i, now);
  if (!report) return failure(ReportFault::BadData);

  auto write_failure = [i](const common::FileWrite& write) {
    StationReportFailure f{i, ReportFault::WriteFailed};
    f.write = write;
    return f;
  };
  // The first save has nothing before it to take back, so its failure only reports the write.
  const common::FileWrite time_written =
      time_plot.file.Save(common::PathForWrite(app_dir, time_name));
  if (!time_written) return write_failure(time_written);
  const common::FileWrite regression_written =
      regression.file.Save(common::PathForWrite(app_dir, regression_name));
  if (!regression_written) {
    // Removed by a case-insensitive name, matching how the save path is resolved.
    common::RemoveFileNoCase(app_dir, time_name);
    return write_failure(regression_written);
  }
  const common::FileWrite report_written = report->Save(common::PathForWrite(app_dir, report_name));
  if (!report_written) {
    common::RemoveFileNoCase(app_dir, time_name);
    common::RemoveFileNoCase(app_dir, regression_name);
    return write_failure(report_written);
  }
  return std::nullopt;
}

}  // namespace

// The tm is zeroed before localtime_r fills it with the current local time.
reportdata::StampTime LocalClock::Now() const {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return reportdata::StampTime::FromTm(local);
}

std::vector<FitOutcome> RefitAllStations(ProjectData& data) {
  const PredictionSettings settings = SettingsOf(data);
  std::vector<FitOutcome> outcomes;
  // Outcomes are pushed in station order, so station i's outcome lands at index i - 1.
  for (int i = 1; i <= StationsInUse(data); ++i) {
    outcomes.push_back(CalcPrediction(data.Station[i], settings));
  }
  return outcomes;
}

ReportRunResult WritePredictionReports(const ProjectData& data, const ReportClock& clock,
                                       const std::filesystem::path& app_dir) {
  ReportRunResult result;
  const int stations = StationsInUse(data);
  // Returning here skips DeleteReportFiles, so with no station even stale files stay.
  if (stations < 1) return result;
  // Deleting first means a station that is skipped or fails has none of its old files left behind.
  result.undeleted = DeleteReportFiles(app_dir);
  for (int i = 1; i <= stations; ++i) {
    // A station without a predicted curve appears neither in written nor in failures.
    if (data.Station[i].CurveLast < 1) continue;
    // The clock is read once per station, so stations written across a minute boundary can carry
    // different stamps.
    if (auto failure = WriteStation(data, i, clock.Now(), app_dir)) {
      result.failures.push_back(*failure);
    } else {
      result.written.push_back(i);
    }
  }
  return result;
}

}  // namespace brelpred
