#pragma once
// The coordinate texts of the status bar.
#include <string>

namespace kosmcalc::mainwin::mouse {

// The cursor position shown while the mouse moves is held to this range, m.
inline constexpr double kCursorDisplayLimit = 999.99;

// v in the form "####0.00" (at least one integer digit, two decimals, halves
// away from zero, a minus sign when negative), blanks in front up to 7
// characters; a longer text is not cut.
std::string PadCoordinate(double v);

// Status panel 2 while the mouse moves: "X:" pad(x) " Y:" pad(y), each value
// first held to -999.99 .. 999.99 m.
std::string CursorText(double x, double y);

// Status panel 1 for a highlighted boundary point of index i at (x, y) m:
// "NO:" then i + 1 with a blank for its sign, then " X:" pad(x) " Y:" pad(y),
// the coordinates unlimited. Index 4 at (12.5, -3): "NO: 5 X:  12.50 Y:  -3.00".
std::string PointInfoText(int index, double x, double y);

}  // namespace kosmcalc::mainwin::mouse
