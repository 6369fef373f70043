#pragma once
// How the engine tells the user something. The program shows each notice in
// a message box and waits for OK when a display is available, otherwise it
// writes it to standard error; tests record them.
#include <string>
#include <utility>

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

// What a fatal end says when its cause left no text of its own: a run that
// ends with exit code 1 always tells the user that it did and why.
inline constexpr const char* kUnexplainedEnd = "計算中にエラーが発生したため、計算を終了します。";
inline constexpr const char* kFatalCaption = "error";

// A fatal condition: the run ends with exit code 1 after its message has
// been shown. Thrown by the steps, caught by the driver. It cannot be built
// without a message, and a message that is empty (or only blanks) becomes
// kUnexplainedEnd, so no fatal end is silent; the fields cannot be emptied
// afterwards.
struct FatalError {
  FatalError(std::string text, std::string box_caption)
      : message(said(std::move(text), kUnexplainedEnd)),
        caption(said(std::move(box_caption), kFatalCaption)) {}

  const std::string message;  // UTF-8, never empty
  const std::string caption;

 private:
  static std::string said(std::string text, const char* otherwise) {
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return otherwise;
    return text;
  }
};

}  // namespace setleng
