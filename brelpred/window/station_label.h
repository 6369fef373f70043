#pragma once
// A station as the window's messages name it.
#include <string>

namespace brelpred::window {

// "観測所 3「測点B」"; the name left out when it is empty ("観測所 3").
std::string StationLabel(int station, const std::string& name);

}  // namespace brelpred::window
