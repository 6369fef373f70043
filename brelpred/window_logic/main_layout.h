#pragma once
// How the main window's table, charts and result panel follow the window
// size. All values in twips; H and W are the window's outer height and
// width (frame, title bar and menu bar included).
#include <optional>

namespace brelpred::window_logic {

// Fixed positions of the design, twips.
inline constexpr double kP1Left = 4680;
inline constexpr double kP1Top = 1320;

struct MainLayout {
  double GridHeight = 0;
  double P1Width = 0, P1Height = 0;
  double P2Top = 0, P2Width = 0, P2Height = 0;
  double TxtNLeft = 0;   // time-axis maximum box over P1
  double TxtTTop = 0;    // settlement-axis maximum box over P1
  double Label2Width = 0;
  double PanelLeft = 0, PanelTop = 0;  // result panel Fra1(0)
};

// Nothing (keep the previous layout) when H < 2500 or W < 5000, and also
// when the regression chart would get a height below 0 (H < 2630).
// Computed in single precision as the design does.
std::optional<MainLayout> ComputeMainLayout(double H, double W);

}  // namespace brelpred::window_logic
