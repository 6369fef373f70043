#include "kosmcalc/mainwin/busy_window_process.h"

namespace kosmcalc::mainwin {

ports::ProgramEnd BusyWindowProcess::RunAndWait(const ports::ProgramRun& run) {
  Begin();
  // Also when the wait ends in an exception, the window must not stay
  // disabled.
  struct Restore {
    BusyWindowProcess& wait;
    ~Restore() { wait.End(); }
  } restore{*this};
  return programs_.RunAndWait(run);
}

void BusyWindowProcess::Begin() {
  window_.SetEnabled(false);
  if (pointer_) pointer_->SetMousePointer(model::kBusyPointer);
  if (status_) status_->SetPanelText(model::kPromptPanel, text_);
}

void BusyWindowProcess::End() {
  if (status_) status_->SetPanelText(model::kPromptPanel, "");
  if (pointer_) pointer_->SetMousePointer(model::kDefaultPointer);
  window_.SetEnabled(true);
}

}  // namespace kosmcalc::mainwin
