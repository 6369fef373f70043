#pragma once
// Connects the main window to the input dialogs: the forms its mode buttons
// open, and the calculation-options and DXF scale dialogs of its commands.
#include <memory>

#include "kosmcalc/mainwin/qt/form1.h"

namespace kosmcalc {

// What the connections hold for the window's lifetime.
class DialogConnections {
 public:
  virtual ~DialogConnections() = default;
};

// Fills the window's dialog slots and its mode-form opener; the returned
// object must live as long as the window.
std::unique_ptr<DialogConnections> ConnectDialogs(mainwin::qt::Form1& form,
                                                  model::Project& project,
                                                  model::PickState& picks);

}  // namespace kosmcalc
