/*
 * Shared base of both chart widgets. It converts the pixel size to twips from the logical DPI and
 * places click-through unit labels over the chart. It forwards the help text on every mouse move
 * and reports a failed paint at most once per arming. Subclasses call PaintDone at the end of each
 * paintEvent, and Refresh or a successful paint re-arms the report.
 */
#include "brelpred/charts/qt/chart_box.h"

#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include "brelpred/core/prediction.h"

namespace brelpred::charts {

ChartBox::ChartBox(std::string help, QWidget* parent) : QWidget(parent), help_(std::move(help)) {
  setMouseTracking(true);
  // Each paint begins by filling the whole box through the canvas's Clear, so Qt skips erasing the
  // background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartBox::Refresh() {
  // Re-arms the report, so a failure after this refresh is shown even if an earlier one already
  // was.
  error_armed_ = true;
  if (isVisible())
    repaint();
  else
    update();
}

double ChartBox::TwipsPerPixelX() const {
  // 1440 twips to the inch, and a zero or negative DPI falls back to 96; at 96 dpi that is 1440 /
  // 96 = 15 twips per pixel.
  return 1440.0 / (logicalDpiX() > 0 ? logicalDpiX() : 96);
}
double ChartBox::TwipsPerPixelY() const {
  return 1440.0 / (logicalDpiY() > 0 ? logicalDpiY() : 96);
}

QLabel* ChartBox::AddUnitLabel(const UnitLabel& unit) {
  auto* label = new QLabel(QString::fromUtf8(unit.caption), this);
  // 555 x 375 twips as designed, or as wide as the caption needs.
  const QSize design(qRound(555 / TwipsPerPixelX()), qRound(375 / TwipsPerPixelY()));
  label->setGeometry(
      QRect(QPoint(qRound(unit.left / TwipsPerPixelX()), qRound(unit.top / TwipsPerPixelY())),
            design.expandedTo(label->sizeHint())));
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

void ChartBox::PaintDone(bool ok, const std::string& message) {
  if (ok) {
    error_armed_ = true;
    return;
  }
  // Disarming before posting stops the repaint that the message box causes from queueing a second
  // report.
  if (!error_armed_) return;
  error_armed_ = false;
  // Not from inside the paint event: a modal box there would paint anew.
  QTimer::singleShot(0, this, [this, message] {
    if (error_sink_) {
      error_sink_(message);
      return;
    }
    QMessageBox::warning(window(), QString::fromUtf8(kProgramTitle), QString::fromUtf8(message));
  });
}

void ChartBox::mouseMoveEvent(QMouseEvent* event) {
  if (status_help_) status_help_(help_);
  QWidget::mouseMoveEvent(event);
}

}  // namespace brelpred::charts
