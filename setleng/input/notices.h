#pragma once
// How the engine tells the user something. The program shows each notice in
// a message box and waits for OK when a display is available, otherwise it
// writes it to standard error; tests record them.
#include <string>

namespace setleng {

class Notices {
 public:
  virtual ~Notices() = default;
  // text and caption are UTF-8; the run goes on after the call returns.
  virtual void Notice(const std::string& text, const std::string& caption) = 0;
};

// A fatal condition: the run ends with exit code 1 after the message (if
// any) has been shown. Thrown by the steps, caught by main.
struct FatalError {
  std::string message;  // UTF-8; empty when the condition shows no message
  std::string caption;
};

}  // namespace setleng
