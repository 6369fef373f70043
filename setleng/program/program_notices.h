#pragma once
// The engine program's notices: message boxes without owner when a display
// is reachable, standard error otherwise (platform::StandaloneNotices, in
// the module of notice_box.h), so the engine never blocks without a user.
// The module, and with it the window system, is loaded only when the first
// notice comes and a display is named at all (DISPLAY, WAYLAND_DISPLAY or a
// QT_QPA_PLATFORM other than offscreen and minimal); otherwise, or when the
// module cannot be loaded, notices go to standard error as
// "caption: text".
#include <string>

#include "setleng/input/notices.h"

namespace setleng::program {

class ProgramNotices : public setleng::Notices {
 public:
  // argc and argv of main, which outlive this object.
  ProgramNotices(int& argc, char** argv);
  ~ProgramNotices() override;
  ProgramNotices(const ProgramNotices&) = delete;
  ProgramNotices& operator=(const ProgramNotices&) = delete;

  void Notice(const std::string& text, const std::string& caption) override;

 private:
  bool boxes_available();

  int& argc_;
  char** argv_;
  bool tried_ = false;
  void (*show_)(const char*, const char*) = nullptr;
  void (*close_)() = nullptr;
};

}  // namespace setleng::program
