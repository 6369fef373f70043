#pragma once
// Drawing on the section picture. Coordinates are twips from the top left
// corner, y down (a world point maps to whole twips, truncated towards
// zero). The canvas keeps one drawing state (pen, mix mode, fill, font) that
// stays as last set, from one call and one paint to the next.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "common/palette.h"

namespace ports {

// Colours are numbers 0..15 of the standard 16-colour palette.
inline constexpr const auto& kPaletteRgb = common::kPaletteRgb;

enum class LineStyle { Solid, Dotted };
enum class MixMode {
  Xor,   // each pixel drawn becomes pen XOR pixel: drawing twice erases
  Copy,  // the pen colour replaces the pixel
};
enum class FillStyle { Solid, Transparent, HorizontalLines, VerticalLines, DiagonalCross };

struct TwipPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

// Vertex buffer for one filled polygon: a block (up to 100 vertices) or a
// load symbol.
inline constexpr int kPolyBufSlots = 101;
using PolyBuf = std::array<TwipPoint, kPolyBufSlots>;

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void SetPenColour(int colour) = 0;  // also the colour of text
  virtual void SetPenWidth(int pixels) = 0;
  virtual void SetLineStyle(LineStyle style) = 0;
  virtual void SetMixMode(MixMode mode) = 0;
  virtual void SetFillColour(int colour) = 0;
  virtual void SetFillStyle(FillStyle style) = 0;
  virtual void SetFont(int points, bool bold) = 0;

  // Clears the picture to its black background.
  virtual void Clear() = 0;
  virtual void Line(int x1, int y1, int x2, int y2) = 0;
  // Outlined with the pen, filled with the fill.
  virtual void Circle(int x, int y, int radius) = 0;
  // Text in the pen colour with its top-left corner at (x, y).
  virtual void Text(int x, int y, std::string_view utf8) = 0;
  // Closed outline through the vertices with the pen, filled with the fill.
  virtual void Polygon(std::span<const TwipPoint> vertices) = 0;
};

}  // namespace ports
