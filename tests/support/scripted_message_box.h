#pragma once
// A message box for tests: records every message as one text line
//   message warning ok default=0 [] 条件ﾌｧｲﾙ(BKHough1.CSV)が読み込み出来ません。
// (icon, buttons, default button, [caption], text) and answers from a
// script, with the default button when the script is empty.
#include <deque>
#include <string>
#include <vector>

#include "ports/message_box.h"

namespace test {

class ScriptedMessageBox : public ports::MessageBoxPort {
 public:
  using Answer = ports::MessageAnswer;

  // Lines go to log when given (to see the order among several fakes),
  // else to this box's own lines.
  explicit ScriptedMessageBox(std::vector<std::string>* log = nullptr) : out_(log ? *log : lines) {}

  // The answers to give, in order.
  void Script(std::initializer_list<Answer> answers) { answers_.insert(answers_.end(), answers); }

  Answer Show(const ports::Message& message) override {
    shown.push_back(message);
    out_.push_back(Describe(message));
    if (!answers_.empty()) {
      Answer a = answers_.front();
      answers_.pop_front();
      return a;
    }
    return DefaultAnswer(message);
  }

  // One line per message: "message <icon> <buttons> default=<n> [<caption>] <text>".
  static std::string Describe(const ports::Message& m) {
    using ports::MessageButtons;
    using ports::MessageIcon;
    static const char* const icons[] = {"none", "critical", "question", "warning", "information"};
    static const char* const buttons[] = {"ok", "okcancel", "yesnocancel"};
    return std::string("message ") + icons[static_cast<int>(m.icon)] + " " +
           buttons[static_cast<int>(m.buttons)] + " default=" + std::to_string(m.default_button) +
           " [" + m.caption + "] " + m.text;
  }

  std::vector<ports::Message> shown;
  std::vector<std::string> lines;

 private:
  static Answer DefaultAnswer(const ports::Message& m) {
    using ports::MessageButtons;
    switch (m.buttons) {
      case MessageButtons::Ok:
        return Answer::Ok;
      case MessageButtons::OkCancel:
        return m.default_button == 1 ? Answer::Cancel : Answer::Ok;
      case MessageButtons::YesNoCancel:
        return m.default_button == 2   ? Answer::Cancel
               : m.default_button == 1 ? Answer::No
                                       : Answer::Yes;
    }
    return Answer::Ok;
  }

  std::deque<Answer> answers_;
  std::vector<std::string>& out_;
};

}  // namespace test
