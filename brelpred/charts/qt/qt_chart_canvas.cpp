/*
 * Implements the chart canvas on a QPainter. Every coordinate arrives in twips and is divided by
 * the twips-per-pixel pair before drawing. The pen is rebuilt from the current colour and line
 * style whenever either changes, while the brush is set on its own. Text is placed by its top-left
 * corner, and TextInk reports where its glyphs land relative to that same corner, in twips.
 */
#include "brelpred/charts/qt/qt_chart_canvas.h"

#include <QFontMetricsF>
#include <QString>

#include "platform/qt_canvas.h"

namespace brelpred::charts {

QtChartCanvas::QtChartCanvas(QPainter& painter, QSize size, double twips_per_pixel_x,
                             double twips_per_pixel_y)
    : painter_(painter),
      size_(size),
      tpp_x_(twips_per_pixel_x),
      tpp_y_(twips_per_pixel_y),
      fore_(platform::PaletteColour(0)) {
  // Without antialiasing, one-pixel lines are drawn in the plain palette colour rather than
  // blended across neighbouring pixels.
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter_.setBrush(Qt::NoBrush);
  ApplyPen();
}

QPointF QtChartCanvas::Pixel(double x, double y) const {
  return {x / tpp_x_, y / tpp_y_};
}

void QtChartCanvas::ApplyPen() {
  QPen pen(fore_);
  pen.setWidth(1);
  // A cosmetic pen stays one pixel wide whatever transform the painter has.
  pen.setCosmetic(true);
  pen.setStyle(style_ == ChartLineStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
  painter_.setPen(pen);
}

void QtChartCanvas::Clear(int colour) {
  painter_.fillRect(QRect(QPoint(0, 0), size_), platform::PaletteColour(colour));
}

void QtChartCanvas::SetForeColour(int colour) {
  fore_ = platform::PaletteColour(colour);
  ApplyPen();
}

void QtChartCanvas::SetLineStyle(ChartLineStyle style) {
  style_ = style;
  ApplyPen();
}

void QtChartCanvas::SetFill(std::optional<int> colour) {
  if (colour)
    painter_.setBrush(platform::PaletteColour(*colour));
  else
    painter_.setBrush(Qt::NoBrush);
}

void QtChartCanvas::Line(double x1, double y1, double x2, double y2) {
  painter_.drawLine(Pixel(x1, y1), Pixel(x2, y2));
}

void QtChartCanvas::Circle(double x, double y, double radius) {
  // The radius is scaled separately across and down, so with unequal horizontal and vertical DPI
  // the circle is an ellipse in pixels.
  painter_.drawEllipse(Pixel(x, y), radius / tpp_x_, radius / tpp_y_);
}

void QtChartCanvas::Text(double x, double y, std::string_view utf8) {
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  const QPointF top_left = Pixel(x, y);
  // Qt draws text from its baseline, so adding the ascent puts the top of the line at y.
  painter_.drawText(QPointF(top_left.x(), top_left.y() + QFontMetricsF(painter_.font()).ascent()),
                    text);
}

ChartRect QtChartCanvas::TextInk(std::string_view utf8) const {
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  qsizetype blanks = 0;
  while (blanks < text.size() && text[blanks] == QChar(' ')) ++blanks;
  const QFontMetricsF fm(painter_.font());
  const QString glyphs = text.mid(blanks);
  // For empty or all-blank text there are no glyphs, so a default ChartRect is returned.
  if (glyphs.isEmpty()) return {};
  // Text puts the baseline at the top plus the ascent.
  const QRectF ink = fm.tightBoundingRect(glyphs);
  const double lead = fm.horizontalAdvance(text.left(blanks));
  // The tight rectangle is measured from the baseline, with a negative top. For example, ascent 12
  // and ink top -9 put the glyphs 3 pixels below the corner, which is 45 twips at 15 twips per
  // pixel.
  return {(lead + ink.left()) * tpp_x_, (fm.ascent() + ink.top()) * tpp_y_, ink.width() * tpp_x_,
          ink.height() * tpp_y_};
}

}  // namespace brelpred::charts
