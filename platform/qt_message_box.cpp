/*
 * Builds QMessageBoxes from port messages and maps the pressed button back to an answer. Each
 * added button carries its MessageAnswer as an int in a dynamic property, and AnswerOf reads it
 * back after exec(). Show first asks the process-wide answerer and builds and runs a box only when
 * none is installed. ScopedMessageAnswerer swaps its answerer in and restores the previous one on
 * destruction, so nested guards must end in reverse order.
 */
#include "platform/qt_message_box.h"

#include <QAbstractButton>
#include <QPushButton>
#include <utility>
#include <vector>

#include "platform/program_title.h"

namespace platform {

using ports::Message;
using ports::MessageAnswer;
using ports::MessageButtons;
using ports::MessageIcon;

namespace {

// The property name ties BuildMessageBox, which writes the answer, to AnswerOf, which reads it.
constexpr const char* kAnswerProperty = "messageAnswer";

MessageAnswerer& InstalledAnswerer() {
  // An empty std::function means no answerer is installed.
  static MessageAnswerer answerer;
  return answerer;
}

struct ButtonSpec {
  const char* text;
  MessageAnswer answer;
  QMessageBox::ButtonRole role;
};

std::vector<ButtonSpec> ButtonsOf(MessageButtons buttons) {
  const ButtonSpec ok{"OK", MessageAnswer::Ok, QMessageBox::AcceptRole};
  // Cancel is always the last button in any list that has it; the escape button choice in
  // BuildMessageBox relies on this.
  const ButtonSpec cancel{"キャンセル", MessageAnswer::Cancel, QMessageBox::RejectRole};
  switch (buttons) {
    case MessageButtons::Ok:
      return {ok};
    case MessageButtons::OkCancel:
      return {ok, cancel};
    case MessageButtons::YesNoCancel:
      return {{"はい", MessageAnswer::Yes, QMessageBox::YesRole},
              {"いいえ", MessageAnswer::No, QMessageBox::NoRole},
              cancel};
  }
  // Reached only for a value outside the listed enumerators.
  return {ok};
}

QMessageBox::Icon IconOf(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::None:
      return QMessageBox::NoIcon;
    case MessageIcon::Critical:
      return QMessageBox::Critical;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::Warning:
      return QMessageBox::Warning;
    case MessageIcon::Information:
      return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

// Messages break their lines with CR LF or a lone CR.
QString PlainLines(const std::string& text) {
  QString lines = QString::fromStdString(text);
  // CR LF must be replaced first; otherwise "a\r\nb" would become "a\n\nb", with an extra blank
  // line.
  lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  lines.replace(QChar('\r'), QChar('\n'));
  return lines;
}

bool HasCancel(MessageButtons buttons) { return buttons != MessageButtons::Ok; }

}  // namespace

std::unique_ptr<QMessageBox> BuildMessageBox(const Message& message, QWidget* owner) {
  auto box = std::make_unique<QMessageBox>(owner);
  box->setIcon(IconOf(message.icon));
  // Plain text makes characters that look like markup show as typed.
  box->setTextFormat(Qt::PlainText);
  box->setText(PlainLines(message.text));
  box->setWindowTitle(QString::fromStdString(message.caption.empty() ? ProgramTitle()
                                                                     : message.caption));
  const std::vector<ButtonSpec> specs = ButtonsOf(message.buttons);
  std::vector<QPushButton*> buttons;
  for (const ButtonSpec& spec : specs) {
    QPushButton* button = box->addButton(QString::fromUtf8(spec.text), spec.role);
    button->setProperty(kAnswerProperty, static_cast<int>(spec.answer));
    buttons.push_back(button);
  }
  const std::size_t default_index = static_cast<std::size_t>(message.default_button);
  // An index past the end falls back to the first button: OkCancel with default 2 gives OK. A
  // negative number cast to size_t becomes huge and falls back the same way.
  box->setDefaultButton(buttons[default_index < buttons.size() ? default_index : 0]);
  // The close box and Escape press this button.
  box->setEscapeButton(HasCancel(message.buttons) ? buttons.back() : buttons.front());
  return box;
}

MessageAnswer AnswerOf(const QMessageBox& box) {
  if (const QAbstractButton* clicked = box.clickedButton()) {
    const QVariant answer = clicked->property(kAnswerProperty);
    // A button without the property is passed over, so the escape button's answer is used instead.
    if (answer.isValid()) return static_cast<MessageAnswer>(answer.toInt());
  }
  const QAbstractButton* escape = box.escapeButton();
  // With no escape button at all, the answer is Ok.
  return escape ? static_cast<MessageAnswer>(escape->property(kAnswerProperty).toInt())
                : MessageAnswer::Ok;
}

MessageAnswer QtMessageBox::Show(const Message& message) {
  // The answerer is copied, so a guard ending inside the call cannot destroy the function while it
  // runs.
  if (const MessageAnswerer answerer = InstalledAnswerer()) return answerer(message);
  std::unique_ptr<QMessageBox> box = BuildMessageBox(message, owner_);
  // exec() blocks until the box is closed, and the box is destroyed only after its answer has been
  // read.
  box->exec();
  return AnswerOf(*box);
}

ScopedMessageAnswerer::ScopedMessageAnswerer(MessageAnswerer answerer)
    : previous_(std::exchange(InstalledAnswerer(), std::move(answerer))) {}

// Restoring the saved answerer undoes this guard only, which is correct when guards end in reverse
// order.
ScopedMessageAnswerer::~ScopedMessageAnswerer() { InstalledAnswerer() = std::move(previous_); }

}  // namespace platform
