/*
 * Keeps the project's station records in step with the station list: each edit that changes the
 * row count shifts whole records, while OK only sets the count, job title and names.
 */
#include "brelpred/window/station_list.h"

#include <algorithm>

namespace brelpred::window {

bool StationListFull(int count_before, int last_data_row) {
  return count_before >= kMaxStations && last_data_row >= kMaxStations;
}

void ApplyStationRowsChanged(ProjectData& d, int row, int last_data_row) {
  const int n = std::clamp(last_data_row, 0, kMaxStations);
  // A row of 0 (the header) is taken as 1, so rows go in at or come out from station 1.
  const int r = std::clamp(row, 1, kMaxStations);
  if (n > d.StationCount) {
    const int times = n - d.StationCount;
    for (int k = 0; k < times; ++k) {
      // The list has no row for a 21st station, so nothing moves past 20.
      for (int u = std::min<int>(d.StationCount, kMaxStations - 1); u >= r; --u) {
        // E.g. 3 stations, row 2: records 3 and 2 move to 4 and 3, then Station(2)'s Count is
        // zeroed.
        d.Station[u + 1] = d.Station[u];
      }
      d.Station[r].Count = 0;
      d.StationCount = static_cast<std::int16_t>(std::min(d.StationCount + 1, kMaxStations));
    }
  } else if (n < d.StationCount) {
    const int times = d.StationCount - n;
    for (int k = 0; k < times; ++k) {
      // E.g. 5 stations, row 2: Station(2..5) each take the record above, then Station(5)'s Count
      // is zeroed.
      for (int v = r; v < kMaxStations && v <= d.StationCount; ++v) d.Station[v] = d.Station[v + 1];
      d.Station[d.StationCount].Count = 0;
      d.StationCount = static_cast<std::int16_t>(d.StationCount - 1);
    }
  }
}

void ApplyStationListOk(ProjectData& d, const std::string& job, int last_data_row,
                        const std::vector<std::string>& names) {
  d.JobName = job;
  d.StationCount = static_cast<std::int16_t>(std::clamp(last_data_row, 0, kMaxStations));
  for (int i = 1; i <= d.StationCount; ++i) {
    const auto k = static_cast<std::size_t>(i - 1);
    // Stations beyond the names given get an empty name.
    d.Station[i].Name = k < names.size() ? names[k] : std::string();
  }
}

}  // namespace brelpred::window
