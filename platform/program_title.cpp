/*
 * Keeps the program title in a function-local static, empty until SetProgramTitle is called.
 */
#include "platform/program_title.h"

namespace platform {

namespace {

std::string& Title() {
  static std::string title;
  return title;
}

}  // namespace

void SetProgramTitle(std::string title) { Title() = std::move(title); }

const std::string& ProgramTitle() { return Title(); }

}  // namespace platform
