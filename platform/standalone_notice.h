#pragma once
// Messages from a program that has no window of its own (the engine, the
// updater stand-in). With a display each message is a message box without
// owner, with its caption, its text and one OK button, and the program waits
// until it is closed; without one (no DISPLAY or WAYLAND_DISPLAY,
// QT_QPA_PLATFORM=offscreen or minimal, or a display that cannot be
// reached) the message goes to standard error as "caption: text" and the
// program goes on at once, so it never blocks without a user. The window
// system is contacted only when the first message comes.
#include <memory>
#include <string>

class QApplication;

namespace platform {

enum class NoticeIcon { None, Information, Warning };

class StandaloneNotices {
 public:
  // argc and argv of main, which outlive this object.
  StandaloneNotices(int& argc, char** argv);
  ~StandaloneNotices();
  StandaloneNotices(const StandaloneNotices&) = delete;
  StandaloneNotices& operator=(const StandaloneNotices&) = delete;

  void Show(const std::string& text, const std::string& caption,
            NoticeIcon icon = NoticeIcon::None);

 private:
  bool DisplayAvailable();

  int& argc_;
  char** argv_;
  std::unique_ptr<QApplication> app_;
  enum class Display { kNotTried, kShown, kNone } display_ = Display::kNotTried;
};

}  // namespace platform
