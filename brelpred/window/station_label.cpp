/*
 * Names a station for messages: its number, then its name in corner brackets when not empty.
 */
#include "brelpred/window/station_label.h"

namespace brelpred::window {

std::string StationLabel(int station, const std::string& name) {
  std::string text = "観測所 " + std::to_string(station);
  if (!name.empty()) text += "「" + name + "」";
  return text;
}

}  // namespace brelpred::window
