#pragma once
// Message boxes on QMessageBox: Japanese button texts ("OK", "キャンセル",
// "はい", "いいえ"), the program title as caption when the message names
// none, the given default button, and the close box (or Escape) answering
// Cancel where there is one, else OK.
//
// Tests of window code install an answerer for the time of a test, so that
// no box blocks: every Show then goes to it instead of the screen.
#include <QMessageBox>
#include <functional>
#include <memory>

#include "ports/message_box.h"

namespace platform {

class QtMessageBox : public ports::MessageBoxPort {
 public:
  // owner: the window the box is modal to; none makes it modal to the
  // whole program.
  explicit QtMessageBox(QWidget* owner = nullptr) : owner_(owner) {}

  ports::MessageAnswer Show(const ports::Message& message) override;

 private:
  QWidget* owner_;
};

// The box as Show shows it, not yet shown.
std::unique_ptr<QMessageBox> BuildMessageBox(const ports::Message& message, QWidget* owner);
// The answer of a box built by BuildMessageBox, after exec() has returned.
ports::MessageAnswer AnswerOf(const QMessageBox& box);

using MessageAnswerer = std::function<ports::MessageAnswer(const ports::Message&)>;

// For tests: while it lives, every QtMessageBox::Show is answered by the
// answerer (given the message as the program passed it) and nothing is
// shown. Guards nest; the innermost answers.
class ScopedMessageAnswerer {
 public:
  explicit ScopedMessageAnswerer(MessageAnswerer answerer);
  ~ScopedMessageAnswerer();
  ScopedMessageAnswerer(const ScopedMessageAnswerer&) = delete;
  ScopedMessageAnswerer& operator=(const ScopedMessageAnswerer&) = delete;

 private:
  MessageAnswerer previous_;
};

}  // namespace platform
