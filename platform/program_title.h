#pragma once
// The program's title ("Kosmara", "Brelvista"), set once at start-up: the
// caption of every message box that names none.
#include <string>

namespace platform {

void SetProgramTitle(std::string title);
const std::string& ProgramTitle();

}  // namespace platform
