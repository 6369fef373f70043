/*
 * Builds the fixed-width coordinate texts of the status bar, padding each formatted value with
 * leading blanks.
 */
#include "kosmcalc/mainwin/mouse/coordinate_text.h"

#include <algorithm>

#include "common/format.h"

namespace kosmcalc::mainwin::mouse {

namespace {

constexpr std::size_t kCoordinateWidth = 7;

}  // namespace

std::string PadCoordinate(double v) {
  std::string text = common::FormatMask(v, "####0.00");
  // For example, 12.5 formats as "12.50", five characters, and gets two blanks to make "  12.50".
  if (text.size() < kCoordinateWidth) text.insert(0, kCoordinateWidth - text.size(), ' ');
  return text;
}

std::string CursorText(double x, double y) {
  const auto held = [](double v) {
    // The clamp keeps the cursor texts within 7 characters: "-999.99" is exactly 7.
    return std::clamp(v, -kCursorDisplayLimit, kCursorDisplayLimit);
  };
  return "X:" + PadCoordinate(held(x)) + " Y:" + PadCoordinate(held(y));
}

std::string PointInfoText(int index, double x, double y) {
  const int number = index + 1;
  // A negative number has no blank because its minus sign takes that place.
  const std::string number_text = (number < 0 ? "" : " ") + std::to_string(number);
  return "NO:" + number_text + " X:" + PadCoordinate(x) + " Y:" + PadCoordinate(y);
}

}  // namespace kosmcalc::mainwin::mouse
