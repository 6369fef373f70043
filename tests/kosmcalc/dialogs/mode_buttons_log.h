#pragma once
// The main window's mode buttons for the dialog tests: one line per button
// selected ("opt_menu 7").
#include <string>
#include <vector>

#include "kosmcalc/dialogs/mode_buttons.h"

namespace test {

class ModeButtonsLog : public kosmcalc::dialogs::ModeButtonsPort {
 public:
  void SelectModeButton(int index) override {
    lines.push_back("opt_menu " + std::to_string(index));
  }
  std::vector<std::string> lines;
};

}  // namespace test
