#pragma once
// How the engine tells the user something. The program shows each notice in
// a message box and waits for OK when a display is available, otherwise it
// writes it to standard error; tests record them.
#include <string>

#include "common/format.h"

namespace setleng {

class Notices {
 public:
  virtual ~Notices() = default;
  // text and caption are UTF-8; the run goes on after the call returns.
  virtual void Notice(const std::string& text, const std::string& caption) = 0;

  // A notice with one figure that depends on where its cause is met (the
  // pressure read past a curve's end, at each position and stage): the text
  // is before, the figure as "%1.3lf", then after. Shown as it comes, unless
  // gathered (gathered_notices.h), where the cause is said once with the
  // greatest figure.
  virtual void NoticeGreatest(const std::string& before, double figure, const std::string& after,
                              const std::string& caption) {
    Notice(before + common::Format("%1.3lf", figure) + after, caption);
  }
};

// A fatal condition: the run ends with exit code 1 after the message (if
// any) has been shown. Thrown by the steps, caught by main.
struct FatalError {
  std::string message;  // UTF-8; empty when the condition shows no message
  std::string caption;
};

}  // namespace setleng
