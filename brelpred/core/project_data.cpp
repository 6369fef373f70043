/*
 * Copies the fit's settings out of a project, resets a project to its defaults, tests that a
 * station's record arrays cover its count, and clears a station's fit results.
 */
#include "brelpred/core/project_data.h"

#include <algorithm>

namespace brelpred {

PredictionSettings SettingsOf(const ProjectData& data) {
  PredictionSettings s;
  s.SettleOption = data.SettleOption;
  s.LeaveDays = data.LeaveDays;
  s.ConsolPercent = data.ConsolPercent;
  s.ResidualSettle = data.ResidualSettle;
  s.EndConsolPercent = data.EndConsolPercent;
  return s;
}

void ResetAllData(ProjectData& data, ResetListener* window) {
  // Defaults come from a default-built ProjectData, so they always match the member initializers.
  const ProjectData defaults;
  data.FileVer = defaults.FileVer;
  data.RoundMode = defaults.RoundMode;
  data.SettleOption = defaults.SettleOption;
  data.TimeAxisMode = defaults.TimeAxisMode;
  data.LeaveDays = defaults.LeaveDays;
  data.ConsolPercent = defaults.ConsolPercent;
  data.ResidualSettle = defaults.ResidualSettle;
  data.EndConsolPercent = defaults.EndConsolPercent;
  data.JobName = defaults.JobName;
  data.StationCount = defaults.StationCount;
  // The listener calls sit where ResetListener requires: after the settings, before and after the
  // stations.
  if (window) window->ResetChartInputs();
  // Station 0 belongs to no station and is left as it is.
  for (int i = 1; i <= kMaxStations; ++i) data.Station[i] = StationRec{};
  if (window) window->ResetStationDisplay();
}

bool HoldsRecords(const StationRec& s) {
  if (s.Count < 0) return false;
  // Element 0 belongs to no record, so Count 3 needs arrays of at least 4 elements.
  auto size = static_cast<std::size_t>(s.Count) + 1;
  return s.ObsDate.size() >= size && s.ObsSettle.size() >= size && s.ObsNote.size() >= size &&
         s.ObsSW.size() >= size;
}

void ClearResults(StationRec& station) {
  // The vectors keep their sizes; only their values go to 0.
  std::fill(station.Curve.begin(), station.Curve.end(), 0.0);
  std::fill(station.RegX.begin(), station.RegX.end(), 0);
  std::fill(station.RegDS.begin(), station.RegDS.end(), 0.0);
  std::fill(station.RegY.begin(), station.RegY.end(), 0.0);
  station.CurveFirst = 0;
  station.CurveLast = 0;
  station.TargetDay = 0;
  station.Beta = 0;
  station.Alpha = 0;
  station.R2 = 0;
  station.FinalSettle = 0;
  station.RegCount = 0;
}

}  // namespace brelpred
