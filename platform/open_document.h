#pragma once
// Opening a document (a file, relative to the current directory) or a web
// address ("https://...") with the program the desktop associates with it,
// as the help menu opens the manual, the FAQ page and the update history.
#include <string_view>

namespace platform {

// False when the file does not exist or no program could be started for it.
bool OpenWithAssociatedProgram(std::string_view document);

}  // namespace platform
