#pragma once
// A mouse event on the section drawing as the editing procedures take it:
// the widget turns each press or move into a Click once.
#include <cstdint>

#include "kosmcalc/model/view_window.h"

namespace kosmcalc::mainwin {

// Mouse-button state as the drawing's mouse events deliver it. Only the
// right button has a meaning of its own (it ends or cancels the current pick
// sequence); every other state picks.
inline constexpr std::int16_t kLeftButton = 1;
inline constexpr std::int16_t kRightButton = 2;
inline constexpr std::int16_t kMiddleButton = 4;

// A position on the drawing, twips from its top left corner, y down, in
// single precision as the mouse events deliver it.
struct Twips {
  float x = 0;
  float y = 0;
};

struct Click {
  std::int16_t buttons = 0;  // 1 left, 2 right, 4 middle
  Twips twips;
  model::WorldPoint metres;  // the same position in the section, m, y up
};

inline bool IsRightButton(const Click& click) {
  return click.buttons == kRightButton;
}

// The click at (px, py) twips with its section position under the view as
// it is now (x = px / ViewScale + ViewXMin, y = ViewYMax - py / ViewScale).
inline Click MakeClick(const model::ViewState& view, std::int16_t buttons, float px, float py) {
  return Click{buttons, Twips{px, py}, model::ToWorld(view, px, py)};
}

}  // namespace kosmcalc::mainwin
