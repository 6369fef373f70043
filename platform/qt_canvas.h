#pragma once
// The section picture's canvas on a QImage with a black background.
// Positions and radii come in twips and become whole pixels by the screen's
// twips per pixel, rounded with halves to the even neighbour; pen widths are
// pixels. XOR mode combines the pen and fill colours with the pixels
// (drawing the same thing twice restores them); text is always drawn over
// the picture in the pen colour, unaffected by the mix mode.
#include <QFont>
#include <QImage>
#include <QPolygon>

#include "ports/canvas.h"

namespace platform {

class QtCanvas : public ports::Canvas {
 public:
  // size in pixels; twips per pixel across and down (the screen's by
  // default). The picture starts black, the state as the recording canvas
  // of the tests: pen 0, width 1, solid, copy, fill 0 transparent, 9 points.
  explicit QtCanvas(QSize pixels);
  QtCanvas(QSize pixels, double twips_per_pixel_x, double twips_per_pixel_y);

  // A new black picture of the given size; the drawing state stays.
  void Resize(QSize pixels);
  const QImage& image() const { return image_; }
  int WidthTwips() const;
  int HeightTwips() const;

  void SetPenColour(int colour) override { pen_colour_ = colour; }
  void SetPenWidth(int pixels) override { pen_width_ = pixels; }
  void SetLineStyle(ports::LineStyle style) override { line_style_ = style; }
  void SetMixMode(ports::MixMode mode) override { mix_mode_ = mode; }
  void SetFillColour(int colour) override { fill_colour_ = colour; }
  void SetFillStyle(ports::FillStyle style) override { fill_style_ = style; }
  void SetFont(int points, bool bold) override;

  void Clear() override;
  void Line(int x1, int y1, int x2, int y2) override;
  void Circle(int x, int y, int radius) override;
  void Text(int x, int y, std::string_view utf8) override;
  void Polygon(std::span<const ports::TwipPoint> vertices) override;

 private:
  int PixelX(double twips) const;
  int PixelY(double twips) const;
  // A painter on the picture with the pen, fill and mix mode set.
  void SetUpShapePainter(class QPainter& painter) const;

  QImage image_;
  double twips_per_pixel_x_;
  double twips_per_pixel_y_;
  int pen_colour_ = 0;
  int pen_width_ = 1;
  ports::LineStyle line_style_ = ports::LineStyle::Solid;
  ports::MixMode mix_mode_ = ports::MixMode::Copy;
  int fill_colour_ = 0;
  ports::FillStyle fill_style_ = ports::FillStyle::Transparent;
  QFont font_;
  QPolygon polygon_;  // vertices in pixels, kept to spare an allocation per call
};

// The colour of a palette number (numbers outside 0..15 wrap into it).
QColor PaletteColour(int colour);

}  // namespace platform
