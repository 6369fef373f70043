#pragma once
// The engine program's notices. With a display each notice is a message box
// without owner, with the notice's caption, its text and one OK button, and
// the run waits until it is closed; without one (no DISPLAY or
// WAYLAND_DISPLAY, QT_QPA_PLATFORM=offscreen or minimal, or a display that
// cannot be reached) the notice goes to standard error as "caption: text"
// and the run goes on at once, so the engine never blocks without a user.
// The window system, and the module with the box (notice_box.h), are loaded
// only when the first notice comes; when the module cannot be loaded the
// notices go to standard error.
#include <string>

#include "setleng/notices.h"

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
  bool display_available();

  int& argc_;
  char** argv_;
  void (*show_)(const char*, const char*) = nullptr;
  void (*close_)() = nullptr;
  enum class Display { kNotTried, kShown, kNone } display_ = Display::kNotTried;
};

}  // namespace setleng::program
