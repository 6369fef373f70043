#pragma once
// How the main window's table, charts and result panel follow the window
// size. All values in twips; H and W are the window's outer height and
// width (frame, title bar and menu bar included).
#include <optional>

namespace brelpred::window {

// Fixed positions of the design, twips.
inline constexpr double kP1Left = 4680;
inline constexpr double kP1Top = 1320;
inline constexpr double kTableWidth = 4635;  // the observation table
inline constexpr double kPanelWidth = 3615;  // the result panel Fra1(0)

struct MainLayout {
  double GridHeight = 0;
  double ChartLeft = kP1Left;  // P1, P2 and the job title Label2
  double P1Width = 0, P1Height = 0;
  double P2Top = 0, P2Width = 0, P2Height = 0;
  double TxtNLeft = 0;               // time-axis maximum box over P1
  double TxtTLeft = 0, TxtTTop = 0;  // settlement-axis maximum box over P1
  double Label2Width = 0;
  double PanelLeft = 0, PanelTop = 0;  // result panel Fra1(0)
};

// Nothing (keep the previous layout) when H < 2500 or W < 5000, and also
// when the regression chart would get a height below 0 (H < 2630).
// Computed in single precision as the design does.
//
// table_width is the width the observation table takes (more than the
// design's when its columns need more for their headers): the charts start
// 45 twips to its right and keep their right edge at W - 165. P2 stays
// square unless the result panel, panel_width wide, would then reach past
// that edge; it is narrowed so that the panel fits (down to no width).
std::optional<MainLayout> ComputeMainLayout(double H, double W, double table_width = kTableWidth,
                                            double panel_width = kPanelWidth);

}  // namespace brelpred::window
