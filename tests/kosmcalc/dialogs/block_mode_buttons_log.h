#pragma once
// The main window's mode buttons for these tests: one line per selection
// ("opt_menu 7") into the same log as the window.
#include <string>
#include <vector>

#include "kosmcalc/dialogs/mode_buttons.h"

namespace test {

class ModeButtonsLog : public kosmcalc::dialogs::ModeButtonsPort {
 public:
  explicit ModeButtonsLog(std::vector<std::string>& log) : log_(log) {}
  void SelectModeButton(int index) override { log_.push_back("opt_menu " + std::to_string(index)); }

 private:
  std::vector<std::string>& log_;
};

}  // namespace test
