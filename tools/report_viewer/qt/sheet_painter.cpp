/*
 * Draws one laid-out sheet with a QPainter, mapping sheet units onto a target rectangle. Shades
 * are drawn first, then lines over them, then texts, then plots. Each text style resolves to a
 * size, weight, font kind and colour, and grey ink turns each text colour into its grey.
 * PrintSheets begins a painter on a paged device, puts one sheet on each page and ends the painter
 * before it returns.
 */
#include "tools/report_viewer/qt/sheet_painter.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QString>
#include <algorithm>

#include "tools/report_viewer/qt/plot_painter.h"
#include "tools/report_viewer/qt/viewer_fonts.h"

namespace report_viewer::qt {
namespace {

const QColor kShade(232, 232, 232);
const QColor kGrey(70, 70, 70);
const QColor kRed(190, 0, 0);

// Sizes are in sheet units and are set as pixel sizes, because the painter is already scaled so
// that one unit is 0.1 mm of the sheet.
struct StyleLook {
  int size;  // 0.1 mm
  bool bold;
  bool mono;
  QColor colour;
};

StyleLook LookOf(TextStyle style) {
  switch (style) {
    case TextStyle::Title:
      return {40, true, false, Qt::black};
    case TextStyle::Body:
      return {32, false, false, Qt::black};
    case TextStyle::Note:
      return {28, false, false, Qt::black};
    case TextStyle::Cell:
      return {30, false, false, Qt::black};
    case TextStyle::HeadCell:
      return {28, false, false, Qt::black};
    case TextStyle::Mono:
      return {30, false, true, Qt::black};
    case TextStyle::Header:
      return {34, true, false, Qt::black};
    case TextStyle::Footer:
      return {26, false, false, kGrey};
    case TextStyle::Problem:
      return {30, false, false, kRed};
  }
  // Reached only by a value outside the listed styles; it looks like Body.
  return {32, false, false, Qt::black};
}

QFont FontOf(const StyleLook& look) {
  QFont font = look.mono ? MonoFont() : SansFont();
  font.setPixelSize(look.size);
  font.setBold(look.bold);
  return font;
}

// The text on its box's middle line; narrowed, never cut, when it would
// not fit the box's width.
void PaintText(QPainter& painter, const SheetText& t, Ink ink) {
  // Empty text or a box with no width draws nothing. A zero advance below is skipped too, which
  // also keeps the squeeze division from dividing by zero.
  if (t.text.empty() || t.box.w <= 0) return;
  StyleLook look = LookOf(t.style);
  if (ink == Ink::Grey) {
    const int grey = qGray(look.colour.rgb());
    look.colour = QColor(grey, grey, grey);
  }
  const QFont font = FontOf(look);
  const QFontMetricsF metrics(font);
  const QString text = QString::fromStdString(t.text);
  const double advance = metrics.horizontalAdvance(text);
  if (advance <= 0) return;
  // A horizontal scale below 1 narrows the text instead of cutting it. An advance of 300 units in
  // a 240-unit box gives 0.8, so the text spans exactly 240.
  const double squeeze = std::min(1.0, t.box.w / advance);
  const double width = advance * squeeze;
  double x = t.box.x;
  if (t.align == Align::Centre) x += (t.box.w - width) / 2;
  if (t.align == Align::Right) x += t.box.w - width;
  // Puts the span from ascent to descent in the middle of the box: the baseline lies half of
  // (height + ascent − descent) below the box top.
  const double baseline = t.box.y + (t.box.h + metrics.ascent() - metrics.descent()) / 2;
  painter.save();
  painter.setFont(font);
  painter.setPen(look.colour);
  painter.translate(x, baseline);
  painter.scale(squeeze, 1.0);
  painter.drawText(QPointF(0, 0), text);
  painter.restore();
}

}  // namespace

void PaintSheet(QPainter& painter, const Sheet& sheet, const QRectF& target, Ink ink) {
  if (target.width() <= 0 || target.height() <= 0) return;
  // One scale for both axes keeps the sheet's shape, and the smaller ratio fits it whole. Moving
  // to the target's centre and then back by half the sheet centres it, leaving equal bands on the
  // longer side.
  const double scale = std::min(target.width() / kSheetWidth, target.height() / kSheetHeight);
  painter.save();
  painter.translate(target.center());
  painter.scale(scale, scale);
  painter.translate(-kSheetWidth / 2, -kSheetHeight / 2);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  for (const SheetShade& s : sheet.shades) {
    painter.fillRect(QRectF(s.box.x, s.box.y, s.box.w, s.box.h), kShade);
  }
  for (const SheetLine& l : sheet.lines) {
    QPen pen(Qt::black);
    pen.setWidthF(l.width);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    painter.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
  }
  // Texts are the only ink in colour; lines, shades and plots are black
  // and grey.
  for (const SheetText& t : sheet.texts) PaintText(painter, t, ink);
  for (const SheetPlot& p : sheet.plots) {
    if (p.plot) PaintPlot(painter, *p.plot, QRectF(p.box.x, p.box.y, p.box.w, p.box.h));
  }
  painter.restore();
}

int PrintSheets(QPagedPaintDevice& device, const std::vector<const Sheet*>& sheets) {
  if (sheets.empty()) return 0;
  device.setPageMargins(QMarginsF(0, 0, 0, 0));
  QPainter painter;
  if (!painter.begin(&device)) return 0;
  const QRectF paper(0, 0, device.width(), device.height());
  int printed = 0;
  for (const Sheet* sheet : sheets) {
    // Each sheet after the first needs a new page; a failed newPage stops the loop, and the count
    // returned is the number of pages painted so far.
    if (printed > 0 && !device.newPage()) break;
    PaintSheet(painter, *sheet, paper);
    ++printed;
  }
  painter.end();
  return printed;
}

}  // namespace report_viewer::qt
