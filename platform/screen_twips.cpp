/*
 * Converts twips to whole screen pixels using the primary screen's logical dpi, falling back to 15
 * twips per pixel when there is no screen or no positive dpi. The X and Y helpers query the screen
 * on every call, and every conversion rounds halves to even.
 */
#include "platform/screen_twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "common/item_reader.h"

namespace platform {

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kFallbackTwipsPerPixel = 15.0;  // 96 dpi

double TwipsPerPixel(double dpi) {
  // 96 dpi gives 15 twips per pixel and 120 dpi gives 12; a zero or negative dpi uses the fallback
  // instead of dividing by it.
  return dpi > 0 ? kTwipsPerInch / dpi : kFallbackTwipsPerPixel;
}

}  // namespace

double TwipsPerPixelX() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? TwipsPerPixel(screen->logicalDotsPerInchX()) : kFallbackTwipsPerPixel;
}

double TwipsPerPixelY() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? TwipsPerPixel(screen->logicalDotsPerInchY()) : kFallbackTwipsPerPixel;
}

int TwipsToPixels(double twips, double twips_per_pixel) {
  // Halves go to the even pixel: 112.5 twips at 15 is 7.5, giving 8, and 97.5 twips is 6.5, giving
  // 6.
  return static_cast<int>(common::RoundHalfEven(twips / twips_per_pixel));
}

int TwipsToPixelsX(double twips) { return TwipsToPixels(twips, TwipsPerPixelX()); }
int TwipsToPixelsY(double twips) { return TwipsToPixels(twips, TwipsPerPixelY()); }

}  // namespace platform
