/*
 * Draws the section picture into a QImage. The Set* calls only record state in members, so they
 * must come before the drawing they should affect. Each shape call opens its own QPainter on
 * image_, sets pen, brush and composition through SetUpShapePainter, and turns twip coordinates
 * into pixels with PixelX and PixelY, which use the twips per pixel fixed at construction. Text
 * takes only font_ and the pen colour. Resize replaces the image and clears it to palette colour
 * 0.
 */
#include "platform/qt_canvas.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPolygon>
#include <algorithm>

#include "platform/screen_twips.h"

namespace platform {

using ports::FillStyle;
using ports::kPaletteRgb;
using ports::LineStyle;
using ports::MixMode;
using ports::TwipPoint;

namespace {

// 1440 twips per inch over 72 points per inch gives 20.
constexpr double kTwipsPerPoint = 20.0;

// Japanese text needs a font that has its glyphs; the default otherwise.
QString PictureFontFamily() {
  // Computed once, on the first call, and kept for the rest of the process, so the font database
  // is asked only then.
  static const QString family = [] {
    const QString japanese = QStringLiteral("Noto Sans CJK JP");
    return QFontDatabase::families().contains(japanese) ? japanese : QFont().family();
  }();
  return family;
}

Qt::BrushStyle BrushStyleOf(FillStyle style) {
  switch (style) {
    case FillStyle::Solid:
      return Qt::SolidPattern;
    case FillStyle::Transparent:
      return Qt::NoBrush;
    case FillStyle::HorizontalLines:
      return Qt::HorPattern;
    case FillStyle::VerticalLines:
      return Qt::VerPattern;
    case FillStyle::DiagonalCross:
      return Qt::DiagCrossPattern;
  }
  // Reached only for a value outside the listed enumerators.
  return Qt::NoBrush;
}

}  // namespace

QColor PaletteColour(int colour) {
  // The mask keeps the low four bits, so 17 gives 1 and -1 gives 15; the index never leaves the
  // 16-entry palette.
  const auto& rgb = kPaletteRgb[static_cast<std::size_t>(colour & 15)];
  return QColor(rgb[0], rgb[1], rgb[2]);
}

QtCanvas::QtCanvas(QSize pixels) : QtCanvas(pixels, TwipsPerPixelX(), TwipsPerPixelY()) {}

// The twips per pixel are set in the initializer list before the body runs, because SetFont and
// Resize both depend on them.
QtCanvas::QtCanvas(QSize pixels, double twips_per_pixel_x, double twips_per_pixel_y)
    : twips_per_pixel_x_(twips_per_pixel_x), twips_per_pixel_y_(twips_per_pixel_y) {
  font_.setFamily(PictureFontFamily());
  // At 15 twips per pixel, 9 points is 180 twips, which gives a 12-pixel font.
  SetFont(9, false);
  Resize(pixels);
}

void QtCanvas::Resize(QSize pixels) {
  // The new image's pixels are undefined until filled, so Clear must follow.
  image_ = QImage(pixels, QImage::Format_RGB32);
  Clear();
}

int QtCanvas::WidthTwips() const {
  // The product is truncated toward zero; 640 pixels at 15 twips per pixel give 9600.
  return static_cast<int>(image_.width() * twips_per_pixel_x_);
}

int QtCanvas::HeightTwips() const {
  return static_cast<int>(image_.height() * twips_per_pixel_y_);
}

int QtCanvas::PixelX(double twips) const { return TwipsToPixels(twips, twips_per_pixel_x_); }
int QtCanvas::PixelY(double twips) const { return TwipsToPixels(twips, twips_per_pixel_y_); }

void QtCanvas::SetFont(int points, bool bold) {
  // Points to pixels at the screen's resolution: 20 twips per point.
  font_.setPixelSize(std::max(1, PixelY(points * kTwipsPerPoint)));
  font_.setBold(bold);
}

void QtCanvas::Clear() { image_.fill(PaletteColour(0)); }

void QtCanvas::SetUpShapePainter(QPainter& painter) const {
  QPen pen(PaletteColour(pen_colour_));
  pen.setWidth(std::max(1, pen_width_));
  // A cosmetic pen keeps its width in pixels whatever transform the painter has.
  pen.setCosmetic(true);
  pen.setStyle(line_style_ == LineStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  painter.setPen(pen);
  painter.setBrush(QBrush(PaletteColour(fill_colour_), BrushStyleOf(fill_style_)));
  // XOR is a raster operation on the pixels, so drawing the same shape twice restores what was
  // there.
  painter.setCompositionMode(mix_mode_ == MixMode::Xor ? QPainter::RasterOp_SourceXorDestination
                                                       : QPainter::CompositionMode_SourceOver);
}

void QtCanvas::Line(int x1, int y1, int x2, int y2) {
  QPainter painter(&image_);
  SetUpShapePainter(painter);
  painter.drawLine(PixelX(x1), PixelY(y1), PixelX(x2), PixelY(y2));
}

void QtCanvas::Circle(int x, int y, int radius) {
  QPainter painter(&image_);
  SetUpShapePainter(painter);
  // The radius is converted on each axis separately, so unequal twips per pixel give an ellipse:
  // 300 twips at 15 and 12 give 20 by 25 pixels.
  painter.drawEllipse(QPoint(PixelX(x), PixelY(y)), PixelX(radius), PixelY(radius));
}

void QtCanvas::Text(int x, int y, std::string_view utf8) {
  QPainter painter(&image_);
  painter.setFont(font_);
  painter.setPen(PaletteColour(pen_colour_));
  // y names the top of the text; adding the ascent moves the baseline down so the glyphs start at
  // y.
  const int ascent = painter.fontMetrics().ascent();
  painter.drawText(QPoint(PixelX(x), PixelY(y) + ascent),
                   QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

void QtCanvas::Polygon(std::span<const TwipPoint> vertices) {
  // A single point or no points draws nothing.
  if (vertices.size() < 2) return;
  // Resizing the kept polygon reuses its storage when the count shrinks or stays the same.
  polygon_.resize(static_cast<qsizetype>(vertices.size()));
  for (std::size_t i = 0; i < vertices.size(); ++i)
    polygon_.setPoint(static_cast<int>(i), PixelX(vertices[i].x), PixelY(vertices[i].y));
  QPainter painter(&image_);
  SetUpShapePainter(painter);
  painter.drawPolygon(polygon_);
}

}  // namespace platform
