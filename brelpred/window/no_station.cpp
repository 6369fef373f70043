#include "brelpred/window/no_station.h"

namespace brelpred::window {

const char* NoStationWord(const Session& session) {
  if (session.StationShown()) return nullptr;
  return session.data.StationCount > 0 ? kNoStationShownWord : kNoStationsWord;
}

}  // namespace brelpred::window
