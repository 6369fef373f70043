#pragma once
// The time-settlement plot "YOSOKU<n>.PZK" of one fitted station: its
// observations, the predicted curve with marks at every tenth of the final
// settlement, the fit window, the final settlement and the target of the
// prediction option, on a frame of 4200 x 2700 plot units.
//
// Data origin (500, 500); day t and settlement s (m, positive downwards)
// lie at (500 + floor(t * kx), 500 + floor(s * ky)), with
//   Xmax = max(100 * floor((CurveLast + 100) / 100), 100 * floor((S + 100) / 100))
//          days, S the days from record 1 to the last record,
//   kx   = 3500 / Xmax plot units per day,
//   Ymax = floor((FinalSettle + 0.2) * 10) * 0.1 m,
//   ky   = 2000 / Ymax plot units per m.
#include <cstdint>
#include <string_view>

#include "brelpred/core/project_data.h"
#include "brelpred/core/station_plot.h"

namespace brelpred {

// The project settings the plot reads.
struct TimePlotOptions {
  std::int16_t TimeAxisMode = 0;  // 0 elapsed days, 1 years and months
  std::int16_t SettleOption = kSettleNone;
  double ConsolPercent = 90;    // %
  double ResidualSettle = 0.2;  // m
};

TimePlotOptions TimePlotOptionsOf(const ProjectData& data);

// Builds the plot named name (its first line). Faults: BadRecord, naming the
// record, when a record holds no date or its marker leaves 16 bits;
// ZeroDivisor when Ymax or FinalSettle is 0; OutOfRange when any other
// coordinate leaves 16 bits; BadData when the station's counts, window or
// curve do not fit its arrays.
StationPlot TimeSettlementPlot(const StationRec& station, const TimePlotOptions& options,
                               std::string_view name);

}  // namespace brelpred
