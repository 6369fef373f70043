/*
 * Paints a fixed picture of two-stage loading on a white pixmap: load against time, each stage a
 * filled, hatched band that rises to a level and then holds it, the second stacked on the first.
 * Axes, a dashed start marker and construction-day brackets are drawn over the bands. The picture
 * takes no input and is the same on every call.
 */
#include "kosmcalc/dialogs/qt/stage_sketch.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace kosmcalc::dialogs::forms {

namespace {

// Places in pixels: the origin of the axes, the end of the time axis, the
// top of the load axis, and where the stages start, end their rise and
// stand.
constexpr double kLeft = 40;
constexpr double kAxisY = 180;
constexpr double kRight = 425;
constexpr double kTop = 18;
constexpr double kStage1Risen = 130;
constexpr double kStage2Start = 215;
constexpr double kStage2Risen = 295;
constexpr double kBandEnd = 405;
constexpr double kLevel1 = 125;
// y grows downwards, so kLevel2 at 78 lies above kLevel1 at 125 and the second stage shows the
// higher load.
constexpr double kLevel2 = 78;

// Fills with whatever brush is set; the axes set a black one first.
void Arrow(QPainter& p, QPointF tip, QPointF back1, QPointF back2) {
  p.drawPolygon(QPolygonF({tip, back1, back2}));
}

// A bracket over [x1, x2] at height y, with its label centred above.
void Bracket(QPainter& p, double x1, double x2, double y, const QString& label) {
  p.drawLine(QPointF(x1, y), QPointF(x2, y));
  p.drawLine(QPointF(x1, y - 4), QPointF(x1, y + 4));
  p.drawLine(QPointF(x2, y - 4), QPointF(x2, y + 4));
  // The label box is 40 px wider than the bracket on each side and ends 4 px above it; over y =
  // 111 it spans 91 to 107.
  const QRectF box(x1 - 40, y - 20, x2 - x1 + 80, 16);
  p.drawText(box, Qt::AlignCenter, label);
}

void Band(QPainter& p, const QPolygonF& outline, const QColor& fill, const QString& label,
          QPointF at) {
  p.setBrush(fill);
  p.drawPolygon(outline);
  // The grey hatch goes over the solid fill on the same outline; drawn first, it would be covered.
  p.setBrush(QBrush(QColor(90, 90, 90), Qt::BDiagPattern));
  p.drawPolygon(outline);
  p.setBrush(Qt::NoBrush);
  const QRectF box(at.x() - 60, at.y() - 9, 120, 18);
  // A patch of the fill colour, 16 px narrower on each side, clears the hatch behind the label.
  p.fillRect(box.adjusted(16, 0, -16, 0), fill);
  p.drawText(box, Qt::AlignCenter, label);
}

}  // namespace

QPixmap StageSketch() {
  QPixmap sketch(kStageSketchWidth, kStageSketchHeight);
  sketch.fill(Qt::white);
  QPainter p(&sketch);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));

  Band(p,
       QPolygonF({QPointF(kLeft, kAxisY), QPointF(kStage1Risen, kLevel1),
                  QPointF(kBandEnd, kLevel1), QPointF(kBandEnd, kAxisY)}),
       QColor(215, 225, 240), QStringLiteral("第1段階載荷"), QPointF(290, 155));
  // Its lower edge runs along the first band's top at kLevel1, from x = 215 to 405.
  Band(p,
       QPolygonF({QPointF(kStage2Start, kLevel1), QPointF(kStage2Risen, kLevel2),
                  QPointF(kBandEnd, kLevel2), QPointF(kBandEnd, kLevel1)}),
       QColor(240, 220, 200), QStringLiteral("第2段階載荷"), QPointF(345, 102));

  // Axes: time to the right from 0, load upwards.
  p.setBrush(Qt::black);
  p.drawLine(QPointF(kLeft, kAxisY), QPointF(kRight, kAxisY));
  Arrow(p, QPointF(kRight + 8, kAxisY), QPointF(kRight, kAxisY - 4), QPointF(kRight, kAxisY + 4));
  p.drawLine(QPointF(kLeft, kAxisY), QPointF(kLeft, kTop));
  Arrow(p, QPointF(kLeft, kTop - 8), QPointF(kLeft - 4, kTop), QPointF(kLeft + 4, kTop));
  p.setBrush(Qt::NoBrush);
  p.drawText(QRectF(kLeft - 20, kAxisY + 2, 16, 16), Qt::AlignCenter, QStringLiteral("0"));
  p.drawText(QRectF(kRight - 30, kAxisY + 4, 50, 16), Qt::AlignCenter, QStringLiteral("時間"));
  p.drawText(QRectF(kLeft + 6, kTop - 12, 40, 16), Qt::AlignLeft, QStringLiteral("荷重"));

  // The second stage's start day on the time axis.
  p.setPen(QPen(Qt::black, 1, Qt::DashLine));
  p.drawLine(QPointF(kStage2Start, kLevel1), QPointF(kStage2Start, kAxisY));
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(kStage2Start, kAxisY), 3, 3);
  p.setBrush(Qt::NoBrush);
  p.drawText(QRectF(kStage2Start - 110, kAxisY + 18, 220, 18), Qt::AlignCenter,
             QStringLiteral("第2段階の載荷開始日数"));

  // Each bracket sits 14 px above its level: y = 111 over 40 to 130, and y = 64 over 215 to 295.
  Bracket(p, kLeft, kStage1Risen, kLevel1 - 14, QStringLiteral("施工日数"));
  Bracket(p, kStage2Start, kStage2Risen, kLevel2 - 14, QStringLiteral("施工日数"));
  return sketch;
}

}  // namespace kosmcalc::dialogs::forms
