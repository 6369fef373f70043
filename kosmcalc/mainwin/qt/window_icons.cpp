/*
 * Draws small pictures at run time. A glyph is drawn as bold 13-pixel text centred on a
 * transparent 16 x 16 pixmap. The magnifying-glass cursor is built once, on first use, and kept in
 * a function-local static.
 */
#include "kosmcalc/mainwin/qt/window_icons.h"

#include <QPainter>
#include <QPixmap>

namespace kosmcalc::mainwin::qt {

QIcon GlyphIcon(const QString& glyph, const QColor& colour) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::TextAntialiasing);
  QFont font = painter.font();
  font.setPixelSize(13);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(colour);
  painter.drawText(pixmap.rect(), Qt::AlignCenter, glyph);
  return QIcon(pixmap);
}

const QCursor& ZoomCursor() {
  static const QCursor cursor = [] {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // White under black so the glass shows on the black picture too.
    for (const auto& [colour, width] : {std::pair{QColor(Qt::white), 4}, {QColor(Qt::black), 2}}) {
      painter.setPen(QPen(colour, width));
      painter.drawEllipse(QPointF(12, 12), 8, 8);
      painter.drawLine(QPointF(18, 18), QPointF(29, 29));
    }
    // The hot spot 12,12 is the centre of the lens drawn above, so the point under the glass is
    // the one reported.
    return QCursor(pixmap, 12, 12);
  }();
  return cursor;
}

}  // namespace kosmcalc::mainwin::qt
