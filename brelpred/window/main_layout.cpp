/*
 * Computes the main window's control geometry from its outer size in twips, with single-precision
 * intermediates. Form_Resize applies the result, or keeps the old layout when nothing comes back.
 */
#include "brelpred/window/main_layout.h"

#include <algorithm>

namespace brelpred::window {

std::optional<MainLayout> ComputeMainLayout(double H, double W, double table_width,
                                            double panel_width) {
  if (H < 2500 || W < 5000) return std::nullopt;
  const float h = static_cast<float>(H);
  const float w = static_cast<float>(W);
  MainLayout l;
  // A table wider than the design shifts the charts right and narrows P1 by the same amount.
  const float shift = static_cast<float>(std::max(table_width, kTableWidth) - kTableWidth);
  l.ChartLeft = static_cast<float>(kP1Left + shift);
  l.GridHeight = h - 2385.0f - 100.0f;
  l.P1Height = (h - 2415.0f - 15.0f) / 2.0f;
  l.P2Height = (h - 2415.0f - 15.0f) / 2.0f - 100.0f;
  if (l.P2Height < 0) return std::nullopt;
  l.P2Top = static_cast<float>(kP1Top + l.P1Height + 15.0);
  l.P1Width = std::max(w - 4845.0f - shift, 0.0f);
  const float room = static_cast<float>(l.P1Width - panel_width - 75.0);
  // P2 aims to be square (width equal to height), but it is capped by the room left after the
  // panel and its 75-twip gap.
  l.P2Width = std::clamp(static_cast<float>(l.P2Height), 0.0f, std::max(room, 0.0f));
  l.TxtNLeft = static_cast<float>(l.ChartLeft + l.P1Width - 700.0);
  l.TxtTLeft = static_cast<float>(l.ChartLeft + 60.0);
  l.TxtTTop = static_cast<float>(kP1Top + l.P1Height - 340.0);
  l.Label2Width = l.P1Width;
  l.PanelLeft = static_cast<float>(l.ChartLeft + l.P2Width + 75.0);
  l.PanelTop = l.P2Top;
  return l;
}

}  // namespace brelpred::window
