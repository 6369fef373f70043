#pragma once
// Twips (1/1440 inch) and screen pixels. Window layouts and the section
// picture are given in twips; the screen's logical resolution decides how
// many twips make one pixel (15 at 96 dpi, 12 at 120 dpi).
namespace platform {

// Twips per pixel of the primary screen, across and down (15 when no
// screen is known).
double TwipsPerPixelX();
double TwipsPerPixelY();

// A length or position in twips as whole pixels, rounded to the nearest
// pixel with halves to the even neighbour.
int TwipsToPixels(double twips, double twips_per_pixel);
int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);

}  // namespace platform
