#pragma once
// The input forms that the mode buttons open, on Qt: the open palettes are
// found among the program's windows by their captions and closed; opening a
// form is left to an opener given by the program, so the window does not
// depend on the dialogs.
#include <functional>

#include "kosmcalc/mainwin/main_frame.h"

class QWidget;

namespace kosmcalc::mainwin::qt {

// Opens the form of mode button index with owner as owner; returns once a
// modal dialog has closed.
using ModeFormOpener = std::function<void(int index, QWidget* owner)>;

class QtModeForms : public ModeFormPort {
 public:
  explicit QtModeForms(QWidget* owner) : owner_(owner) {}

  void SetOpener(ModeFormOpener opener) { opener_ = std::move(opener); }

  void ClosePalettes() override;
  // Without an opener nothing opens.
  void OpenModeForm(int index) override;

 private:
  QWidget* owner_;
  ModeFormOpener opener_;
};

}  // namespace kosmcalc::mainwin::qt
