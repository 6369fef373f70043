#pragma once
// Drawing surface of the prediction program's two charts. Coordinates are
// twips (1/1440 inch) from the chart box's top-left corner, y down, and may
// have fractions. The canvas keeps its drawing state (foreground colour,
// line style, fill) as last set; lines are one pixel wide and drawn over
// what is there.
#include <optional>
#include <string_view>

namespace brelpred::charts {

// Colours are numbers 0..15 of the standard 16-colour palette
// (common/palette.h).

enum class ChartLineStyle { Solid, Dotted };

// A rectangle in twips from the box's top-left corner.
struct ChartRect {
  double left = 0, top = 0, width = 0, height = 0;
  double right() const { return left + width; }
  double bottom() const { return top + height; }
  // True when the two have an area in common (touching edges do not count).
  bool Overlaps(const ChartRect& other) const {
    return left < other.right() && other.left < right() && top < other.bottom() &&
           other.top < bottom();
  }
};

class ChartCanvas {
 public:
  virtual ~ChartCanvas() = default;

  // Erases the whole box to the background colour.
  virtual void Clear(int colour) = 0;
  // Colour of lines, circle outlines and texts.
  virtual void SetForeColour(int colour) = 0;
  virtual void SetLineStyle(ChartLineStyle style) = 0;
  // Solid fill of circles in a colour, or none (transparent).
  virtual void SetFill(std::optional<int> colour) = 0;

  virtual void Line(double x1, double y1, double x2, double y2) = 0;
  // Outlined in the foreground colour, filled with the fill.
  virtual void Circle(double x, double y, double radius) = 0;
  // Text in the foreground colour with its top-left corner at (x, y), no
  // background, in the box's own font.
  virtual void Text(double x, double y, std::string_view utf8) = 0;
  // Where the text's glyphs fall when Text draws it at (0, 0): leading
  // blanks, which print nothing, are not part of it.
  virtual ChartRect TextInk(std::string_view utf8) const = 0;
};

}  // namespace brelpred::charts
