#pragma once
// Form layouts are given in twips; the screen has 15 twips to a pixel at
// 96 dots per inch.
#include <QRect>

namespace kosmcalc::dialogs::forms {

inline constexpr int kTwipsPerPixel = 15;

constexpr int Px(int twips) {
  return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

// Left, top, width, height in twips.
inline QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(Px(left), Px(top), Px(width), Px(height));
}

}  // namespace kosmcalc::dialogs::forms
