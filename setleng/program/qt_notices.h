#pragma once
// The engine program's notices. With a display each notice is a message box
// without owner, with the notice's caption, its text and one OK button, and
// the run waits until it is closed; without one (no DISPLAY or
// WAYLAND_DISPLAY, QT_QPA_PLATFORM=offscreen or minimal, or a display that
// cannot be reached) the notice goes to standard error as "caption: text"
// and the run goes on at once, so the engine never blocks without a user.
// The window system is contacted only when the first notice comes.
#include <memory>
#include <string>

#include "setleng/notices.h"

class QApplication;

namespace setleng::program {

class QtNotices : public setleng::Notices {
 public:
  // argc and argv of main, which outlive this object.
  QtNotices(int& argc, char** argv);
  ~QtNotices() override;
  QtNotices(const QtNotices&) = delete;
  QtNotices& operator=(const QtNotices&) = delete;

  void Notice(const std::string& text, const std::string& caption) override;

 private:
  bool display_available();

  int& argc_;
  char** argv_;
  std::unique_ptr<QApplication> app_;
  enum class Display { kNotTried, kShown, kNone } display_ = Display::kNotTried;
};

}  // namespace setleng::program
