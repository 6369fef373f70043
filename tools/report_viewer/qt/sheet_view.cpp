/*
 * Shows one sheet as white paper with a darker offset shadow on a grey ground. The widget is fixed
 * to the paper's size at the current zoom plus a margin on every side, so a scroll area around it
 * scrolls whenever the paper is larger.
 */
#include "tools/report_viewer/qt/sheet_view.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "tools/report_viewer/qt/sheet_painter.h"

namespace report_viewer::qt {
namespace {

constexpr int kMargin = 12;  // pixels of grey round the paper
constexpr double kMinZoom = 0.1;
constexpr double kMaxZoom = 2.0;

}  // namespace

SheetView::SheetView(QWidget* parent) : QWidget(parent) {
  // Applying the default zoom gives the widget its fixed size from the start.
  SetZoom(zoom_);
}

void SheetView::SetSheet(const Sheet* sheet) {
  sheet_ = sheet;
  update();
}

void SheetView::SetZoom(double zoom) {
  // Out-of-range zooms are pulled to 0.1 or 2.0, both here and in ZoomForWidth.
  zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
  setFixedSize(static_cast<int>(std::ceil(kSheetWidth * zoom_)) + 2 * kMargin,
               static_cast<int>(std::ceil(kSheetHeight * zoom_)) + 2 * kMargin);
  update();
}

double SheetView::ZoomForWidth(int width) {
  // The inverse of the width SetZoom sets: taking both margins off the width leaves the paper's
  // width, which is divided by the sheet width.
  return std::clamp((width - 2.0 * kMargin) / kSheetWidth, kMinZoom, kMaxZoom);
}

QRectF SheetView::PaperRect() const {
  return QRectF(kMargin, kMargin, kSheetWidth * zoom_, kSheetHeight * zoom_);
}

void SheetView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(128, 128, 128));
  const QRectF paper = PaperRect();
  painter.fillRect(paper.translated(3, 3), QColor(90, 90, 90));
  painter.fillRect(paper, Qt::white);
  if (sheet_) PaintSheet(painter, *sheet_, paper);
}

}  // namespace report_viewer::qt
