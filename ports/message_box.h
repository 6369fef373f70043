#pragma once
// Modal message boxes, as program logic asks the user something or reports
// a failure. The window side shows them; tests script the answers.
#include <string>

namespace ports {

enum class MessageIcon { None, Critical, Question, Warning, Information };
enum class MessageButtons { Ok, OkCancel, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct Message {
  std::string text;
  MessageIcon icon = MessageIcon::None;
  MessageButtons buttons = MessageButtons::Ok;
  std::string caption;     // empty: the program's title
  int default_button = 0;  // 0-based position among the buttons
};

class MessageBoxPort {
 public:
  virtual ~MessageBoxPort() = default;
  // Shows the box modally and returns the button pressed; closing the box
  // answers Cancel where there is one, else Ok.
  virtual MessageAnswer Show(const Message& message) = 0;
};

}  // namespace ports
