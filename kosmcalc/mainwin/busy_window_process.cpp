#include "kosmcalc/mainwin/busy_window_process.h"

namespace kosmcalc::mainwin {

std::optional<int> BusyWindowProcess::RunAndWait(const ports::ProgramRun& run) {
  ports_.window.SetEnabled(false);
  ports_.pointer.SetMousePointer(model::kBusyPointer);
  ports_.status.SetPanelText(model::kPromptPanel, text_);
  // Also when the wait ends in an exception, the window must not stay
  // disabled.
  struct Restore {
    const BusyWindowPorts& ports;
    ~Restore() {
      ports.status.SetPanelText(model::kPromptPanel, "");
      ports.pointer.SetMousePointer(model::kDefaultPointer);
      ports.window.SetEnabled(true);
    }
  } restore{ports_};
  return programs_.RunAndWait(run);
}

}  // namespace kosmcalc::mainwin
