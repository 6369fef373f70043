#include "setleng/program/program_notices.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "common/app_dir.h"
#include "setleng/program/notice_box.h"

namespace setleng::program {
namespace {

bool is_set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// Whether the boxes may find a display at all; the notices of the module
// decide which one, and fall back to standard error when none answers.
bool display_named() {
  if (is_set("QT_QPA_PLATFORM")) {
    const std::string_view chosen = std::getenv("QT_QPA_PLATFORM");
    return chosen != "offscreen" && chosen != "minimal";
  }
  return is_set("WAYLAND_DISPLAY") || is_set("DISPLAY");
}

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
  if (tried_) return show_ != nullptr;
  tried_ = true;
  if (!display_named()) return false;
  const std::string path = (common::ProgramFolder() / kNoticeBoxModule).string();
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) return false;
  const auto open = look_up<void (*)(int*, char**)>(module, "setleng_notice_box_open");
  const auto show = look_up<void (*)(const char*, const char*)>(module, "setleng_notice_box_show");
  const auto close = look_up<void (*)()>(module, "setleng_notice_box_close");
  if (open == nullptr || show == nullptr || close == nullptr) return false;
  open(&argc_, argv_);
  show_ = show;
  close_ = close;
  return true;
}

void ProgramNotices::Notice(const std::string& text, const std::string& caption) {
  if (boxes_available()) {
    show_(text.c_str(), caption.c_str());
    return;
  }
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  std::fflush(stderr);
}

}  // namespace setleng::program
