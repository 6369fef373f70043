/*
 * Sends each notice either to a message box from a module loaded on first use, or to standard
 * error as "caption: text". Notice asks boxes_available, which tries the load once and keeps the
 * result in tried_ and show_. The destructor calls the module's close only when a load succeeded
 * and open ran.
 */
#include "setleng/program/program_notices.h"

#include <dlfcn.h>

#include <cstdio>
#include <string>

#include "common/app_dir.h"
#include "common/display_env.h"
#include "setleng/program/qt/notice_box.h"

namespace setleng::program {
namespace {

// Casts the address dlsym found to the function type the caller names; a missing symbol gives a
// null pointer, which the caller checks.
template <class Function>
Function look_up(void* module, const char* name) {
  return reinterpret_cast<Function>(dlsym(module, name));
}

}  // namespace

ProgramNotices::ProgramNotices(int& argc, char** argv) : argc_(argc), argv_(argv) {}

ProgramNotices::~ProgramNotices() {
  if (close_ != nullptr) close_();
}

bool ProgramNotices::boxes_available() {
  // Only the first call tries the module; later calls answer from show_, which is set only after
  // open has run, so a failed try stays failed.
  if (tried_) return show_ != nullptr;
  tried_ = true;
  // No display named: the notices go to standard error without loading the
  // module.
  if (common::DisplayPlatformList().empty()) return false;
  const std::string path = (common::ProgramFolder() / kNoticeBoxModule).string();
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) return false;
  const auto open = look_up<void (*)(int*, char**)>(module, "setleng_notice_box_open");
  const auto show = look_up<void (*)(const char*, const char*)>(module, "setleng_notice_box_show");
  const auto close = look_up<void (*)()>(module, "setleng_notice_box_close");
  // All three functions must be found before open runs; otherwise every notice goes to standard
  // error.
  if (open == nullptr || show == nullptr || close == nullptr) return false;
  open(&argc_, argv_);
  // show_ and close_ are set only after open, so the destructor's close always pairs with an open.
  show_ = show;
  close_ = close;
  return true;
}

void ProgramNotices::Notice(const std::string& text, const std::string& caption) {
  if (boxes_available()) {
    show_(text.c_str(), caption.c_str());
    return;
  }
  // Flushed so the line is written before Notice returns.
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  std::fflush(stderr);
}

}  // namespace setleng::program
