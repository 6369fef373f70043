#pragma once
// The main window's mode buttons opt_menu(0..8) as the dialogs and palettes
// use them: selecting the hidden button 7 closes every open palette, resets
// the pick mode and repaints.
namespace kosmcalc::dialogs {

inline constexpr int kDummyModeButton = 7;  // opt_menu(7), hidden, "ダミー"

class ModeButtonsPort {
 public:
  virtual ~ModeButtonsPort() = default;
  // Selects opt_menu(index), running its click handler.
  virtual void SelectModeButton(int index) = 0;
};

}  // namespace kosmcalc::dialogs
