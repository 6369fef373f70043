#pragma once
// Placing controls by the design's twips.
#include <QRect>

#include "platform/screen_twips.h"

namespace brelpred::window::qt {

inline QRect TwipsRect(double left, double top, double width, double height) {
  return QRect(platform::TwipsToPixelsX(left), platform::TwipsToPixelsY(top),
               platform::TwipsToPixelsX(width), platform::TwipsToPixelsY(height));
}

}  // namespace brelpred::window::qt
