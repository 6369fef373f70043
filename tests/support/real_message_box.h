#pragma once
// A desktop without a window manager, for tests of what follows a message
// box: the box is a real one, answered with Return once it shows, and the
// window it was modal to is not made active again when it closes. Keys then
// reach that window as the platform delivers them: to the window, which
// hands them to its focus widget (WindowKeys), not to the application's
// focus widget, which no window holds.
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <string_view>

#include "platform/qt_message_box.h"

namespace test {

// While it lives, every message box is a real one; AnswerNextBox answers
// the next with Return.
class RealMessageBoxes {
 public:
  // Watches for the next modal box and presses Return on it.
  void AnswerNextBox() {
    answered_ = false;
    watch_ = [this] {
      if (QWidget* box = QApplication::activeModalWidget()) {
        QTest::keyClick(box, Qt::Key_Return);
        answered_ = true;
      } else {
        QTimer::singleShot(10, watch_);
      }
    };
    QTimer::singleShot(10, watch_);
  }
  // Waits (events running) until the box has been answered.
  bool Answered() {
    return QTest::qWaitFor([this] { return answered_; });
  }

 private:
  platform::ScopedMessageAnswerer real_{nullptr};
  std::function<void()> watch_;
  bool answered_ = false;
};

inline void WindowKey(QWidget& window, Qt::Key key) {
  QTest::keyClick(window.windowHandle(), key);
}

inline void WindowKeys(QWidget& window, std::string_view text) {
  for (char c : text) QTest::keyClick(window.windowHandle(), c);
}

}  // namespace test
