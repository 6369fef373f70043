#include "brelpred/window/qt/record_up_down.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

#include "brelpred/window/box_number.h"
#include "platform/refused_box.h"

namespace brelpred::window::qt {

RecordUpDown::RecordUpDown(QWidget* parent) : QSpinBox(parent) {
  // The value changes when the typing ends, never by a part of it.
  setKeyboardTracking(false);
}

BoxNumber RecordUpDown::Read(const QString& text) const {
  return ReadWholeBoxNumber(text.toStdString(), kUpDownName,
                            {static_cast<double>(minimum()), static_cast<double>(maximum())},
                            false);
}

std::string RecordUpDown::Refusal(const QString& text) const {
  return Read(text).refusal;
}

// Every key is kept: a text that is not yet (or never) a value is
// intermediate, not invalid, so nothing typed is dropped.
QValidator::State RecordUpDown::validate(QString& text, int&) const {
  return Refusal(text).empty() ? QValidator::Acceptable : QValidator::Intermediate;
}

int RecordUpDown::valueFromText(const QString& text) const {
  const BoxNumber n = Read(text);
  return n.value ? static_cast<int>(*n.value) : value();
}

void RecordUpDown::focusOutEvent(QFocusEvent* event) {
  const std::string refusal = Refusal(lineEdit()->text());
  if (refusal.empty()) {
    QSpinBox::focusOutEvent(event);
    return;
  }
  // Another window or a menu took the keys for a while, or a "→" is being
  // clicked: the typing stays, for the user's return or for the button to
  // refuse by name.
  const QWidget* to = QApplication::focusWidget();
  if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason ||
      std::find(takers_.begin(), takers_.end(), to) != takers_.end()) {
    QCoreApplication::sendEvent(lineEdit(), event);
    QWidget::focusOutEvent(event);
    return;
  }
  QSpinBox::focusOutEvent(event);  // back to the last value
  SayReturned(refusal);
}

void RecordUpDown::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (const std::string refusal = Refusal(lineEdit()->text()); !refusal.empty()) {
      Refuse(refusal);
      event->accept();
      return;
    }
  }
  QSpinBox::keyPressEvent(event);
}

void RecordUpDown::stepBy(int steps) {
  // A step from a text that is no value puts the last value back instead.
  const std::string refusal = Refusal(lineEdit()->text());
  QSpinBox::stepBy(steps);
  if (!refusal.empty()) SayReturned(refusal);
}

bool RecordUpDown::TakeTyping() {
  const QString typed = lineEdit()->text();
  if (const std::string refusal = Refusal(typed); !refusal.empty()) {
    Refuse(refusal);
    return false;
  }
  setValue(valueFromText(typed));
  return true;
}

void RecordUpDown::Refuse(const std::string& refusal) {
  platform::RefuseBoxText(*lineEdit(), refusal);
}

void RecordUpDown::SayReturned(const std::string& refusal) {
  if (word_) word_(refusal + std::to_string(value()) + " に戻しました。");
}

}  // namespace brelpred::window::qt
