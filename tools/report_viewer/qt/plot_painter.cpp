#include "tools/report_viewer/qt/plot_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>

#include "common/cp932.h"
#include "tools/report_viewer/plot_extent.h"
#include "tools/report_viewer/qt/viewer_fonts.h"

namespace report_viewer::qt {
namespace {

using reportdata::PlotCommand;
using reportdata::PlotCommandKind;

// Line types as the writers number them; others draw solid.
constexpr std::array<Qt::PenStyle, 5> kLineStyles{Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                                  Qt::DashDotLine, Qt::DashDotDotLine};

// A CJK em box reaches 0.12 em below the baseline: the baseline sits that
// far above the lower edge of the character cell.
constexpr double kBaselineRaise = 0.12;

QPointF At(const PlotCommand& c, int i) {
  return QPointF(static_cast<double>(c.numbers[i]), static_cast<double>(c.numbers[i + 1]));
}

QPen PlotPen(std::int64_t type, std::int64_t pen, double device_per_unit) {
  QPen p(Qt::black);
  // A cosmetic width in device pixels keeps dash patterns in proportion on
  // screen and on a printer alike; at least one pixel stays visible.
  p.setWidthF(std::max(1.0, PenWidth(pen) * device_per_unit));
  p.setCosmetic(true);
  const bool known = type >= 0 && type < static_cast<std::int64_t>(kLineStyles.size());
  p.setStyle(known ? kLineStyles[static_cast<std::size_t>(type)] : Qt::SolidLine);
  return p;
}

void PaintText(QPainter& painter, const PlotCommand& c) {
  const double width = static_cast<double>(c.numbers[2]);
  const double height = static_cast<double>(c.numbers[3]);
  if (c.text.empty() || width <= 0 || height <= 0) return;
  QFont font = SansFont();
  font.setPixelSize(std::max(1, static_cast<int>(height)));
  const QString text = QString::fromStdString(c.text);
  const double advance = QFontMetricsF(font).horizontalAdvance(text);
  if (advance <= 0) return;
  const double wanted = width * 0.5 * static_cast<double>(common::Cp932Length(c.text));
  painter.save();
  painter.setFont(font);
  painter.translate(At(c, 0));
  painter.rotate(-static_cast<double>(c.numbers[4]));
  painter.scale(wanted / advance, 1.0);
  painter.drawText(QPointF(0, -kBaselineRaise * height), text);
  painter.restore();
}

}  // namespace

QRectF PlotBounds(const reportdata::PzkFile& plot) {
  const PlotExtent e = PlotExtentOf(plot);
  return QRectF(QPointF(e.x0, e.y0), QPointF(e.x1, e.y1));
}

void PaintPlot(QPainter& painter, const reportdata::PzkFile& plot, const QRectF& target) {
  const QRectF bounds = PlotBounds(plot);
  if (target.width() <= 0 || target.height() <= 0) return;
  const double scale = std::min(target.width() / bounds.width(), target.height() / bounds.height());
  // Cosmetic pens are sized in device pixels of the painter's device.
  const double device_per_unit =
      scale * std::hypot(painter.transform().m11(), painter.transform().m12());
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  painter.translate(target.center());
  painter.scale(scale, scale);
  painter.translate(-bounds.center());
  // What lies beyond the frame stays off the sheet. A pen is at least a
  // device pixel wide, which may be more than its width in plot units.
  if (const auto clip = PlotClip(plot)) {
    const double pixel = device_per_unit > 0 ? 1.0 / device_per_unit : 0.0;
    painter.setClipRect(QRectF(QPointF(clip->x0 - pixel, clip->y0 - pixel),
                               QPointF(clip->x1 + pixel, clip->y1 + pixel)),
                        Qt::IntersectClip);
  }
  for (const PlotCommand& c : plot.commands) {
    // Markers carry a style and no pen; they draw with pen 1.
    const std::int64_t pen = c.kind == PlotCommandKind::Marker ? 1 : c.numbers[5];
    const std::int64_t type =
        c.kind == PlotCommandKind::Line || c.kind == PlotCommandKind::Box ? c.numbers[4] : 0;
    painter.setPen(PlotPen(type, pen, device_per_unit));
    switch (c.kind) {
      case PlotCommandKind::Line:
        painter.drawLine(At(c, 0), At(c, 2));
        break;
      case PlotCommandKind::Box:
        painter.drawRect(QRectF(At(c, 0), At(c, 2)).normalized());
        break;
      case PlotCommandKind::Marker:
        painter.drawEllipse(At(c, 2), MarkerRadius(c), MarkerRadius(c));
        break;
      case PlotCommandKind::Text:
        PaintText(painter, c);
        break;
    }
  }
  painter.restore();
}

}  // namespace report_viewer::qt
