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

bool headless_platform(std::string_view name) {
  return name == "offscreen" || name == "minimal";
}

// The platforms to try, ending in "offscreen": a display that cannot be
// reached then gives a headless application instead of ending the process.
// Empty when no display is named at all.
std::string platform_list() {
  if (is_set("QT_QPA_PLATFORM")) {
    const std::string chosen = std::getenv("QT_QPA_PLATFORM");
    if (headless_platform(chosen)) return {};
    return chosen + ";offscreen";
  }
  std::string list;
  if (is_set("WAYLAND_DISPLAY")) list += "wayland;";
  if (is_set("DISPLAY")) list += "xcb;";
  if (list.empty()) return {};
  return list + "offscreen";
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

bool ProgramNotices::display_available() {
  if (display_ == Display::kNotTried) {
    display_ = Display::kNone;
    const std::string platforms = platform_list();
    if (platforms.empty()) return false;
    const std::string path = (common::ProgramFolder() / kNoticeBoxModule).string();
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) return false;
    const auto open = look_up<int (*)(int*, char**, const char*)>(module, "setleng_notice_box_open");
    show_ = look_up<void (*)(const char*, const char*)>(module, "setleng_notice_box_show");
    close_ = look_up<void (*)()>(module, "setleng_notice_box_close");
    if (open == nullptr || show_ == nullptr || close_ == nullptr) {
      show_ = nullptr;
      close_ = nullptr;
      return false;
    }
    if (open(&argc_, argv_, platforms.c_str()) == 1) display_ = Display::kShown;
  }
  return display_ == Display::kShown;
}

void ProgramNotices::Notice(const std::string& text, const std::string& caption) {
  if (!display_available()) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    std::fflush(stderr);
    return;
  }
  show_(text.c_str(), caption.c_str());
}

}  // namespace setleng::program
