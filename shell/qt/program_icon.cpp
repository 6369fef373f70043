#include "shell/qt/program_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace shell::qt {

namespace {

// Both pictures are drawn on a 64 x 64 grid and scaled to each size.
constexpr double kGrid = 64;
constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

void DrawSection(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0));
  p.drawRoundedRect(QRectF(2, 2, 60, 60), 8, 8);
  p.setBrush(QColor(128, 128, 0));  // sand
  p.drawRect(QRectF(4, 46, 56, 12));
  p.setBrush(QColor(128, 0, 0));  // soft clay
  p.drawRect(QRectF(4, 32, 56, 14));
  p.setBrush(QColor(192, 192, 192));  // the embankment
  p.drawPolygon(QPolygonF({QPointF(10, 32), QPointF(22, 16), QPointF(42, 16), QPointF(54, 32)}));
  // The settled ground surface, sagging under the embankment.
  QPainterPath settled(QPointF(4, 33));
  settled.cubicTo(QPointF(20, 34), QPointF(22, 41), QPointF(32, 41));
  settled.cubicTo(QPointF(42, 41), QPointF(44, 34), QPointF(60, 33));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0, 255, 255), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(settled);
}

void DrawSettlementCurve(QPainter& p) {
  p.setPen(QPen(QColor(0, 0, 128), 2));
  p.setBrush(QColor(255, 255, 255));
  p.drawRoundedRect(QRectF(3, 3, 58, 58), 8, 8);
  // Axes: time to the right, settlement downwards.
  p.setPen(QPen(QColor(64, 64, 64), 2, Qt::SolidLine, Qt::SquareCap));
  p.drawLine(QPointF(12, 12), QPointF(54, 12));
  p.drawLine(QPointF(12, 12), QPointF(12, 54));
  // The fitted hyperbola: fast at first, levelling off.
  QPainterPath curve(QPointF(12, 14));
  curve.cubicTo(QPointF(20, 40), QPointF(30, 46), QPointF(54, 48));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0, 0, 255), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(curve);
  // Observed readings.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 0, 0));
  for (const QPointF at : {QPointF(17, 27), QPointF(23, 36), QPointF(31, 42)}) {
    p.drawEllipse(at, 3.5, 3.5);
  }
}

QPixmap Draw(IconPicture picture, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / kGrid, size / kGrid);
  switch (picture) {
    case IconPicture::Section:
      DrawSection(p);
      break;
    case IconPicture::SettlementCurve:
      DrawSettlementCurve(p);
      break;
  }
  return pixmap;
}

}  // namespace

QIcon ProgramIcon(const ShellProfile& profile) {
  QIcon icon;
  for (int size : kSizes) icon.addPixmap(Draw(profile.Icon, size));
  return icon;
}

}  // namespace shell::qt
