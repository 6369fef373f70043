/*
 * Chooses the no-station texts: none while a station is shown, otherwise by whether the project
 * has any stations.
 */
#include "brelpred/window/no_station.h"

namespace brelpred::window {

std::optional<NoStationTexts> NoStation(const Session& session) {
  if (session.StationShown()) return std::nullopt;
  if (session.data.StationCount > 0)
    return NoStationTexts{kNoStationShownWord, kNoStationShownToFitText};
  return NoStationTexts{kNoStationsWord, kNoStationsToFitText};
}

}  // namespace brelpred::window
