/*
 * Hosts the settlement-time chart and its two unit labels. Each paint reads the controls afresh
 * and paints through a twips canvas. When the paint names a time-axis caption, the paint event
 * puts it into the time unit label before reporting the outcome to PaintDone.
 */
#include "brelpred/charts/qt/time_settlement_chart_widget.h"

#include <QLabel>
#include <QPainter>

#include "brelpred/charts/qt/qt_chart_canvas.h"

namespace brelpred::charts {

TimeSettlementChartWidget::TimeSettlementChartWidget(const ProjectData& data,
                                                     ControlsSource controls, QWidget* parent)
    : ChartBox(kTimeChartHelp, parent), data_(data), controls_(std::move(controls)) {
  settle_unit_ = AddUnitLabel(kSettleUnitLabel);
  time_unit_ = AddUnitLabel(kTimeUnitLabel);
}

QString TimeSettlementChartWidget::UnitCaption() const {
  return time_unit_->text();
}

void TimeSettlementChartWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QtChartCanvas canvas(painter, size(), TwipsPerPixelX(), TwipsPerPixelY());
  const TimeChartControls controls = controls_ ? controls_() : TimeChartControls{};
  TimeChartOutcome out =
      PaintTimeSettlementChart(data_, controls, WidthTwips(), HeightTwips(), canvas);
  if (out.unit_caption) {
    time_unit_->setText(QString::fromUtf8(*out.unit_caption));
    // The label only grows to fit the new caption and never shrinks below its current size.
    time_unit_->resize(time_unit_->size().expandedTo(time_unit_->sizeHint()));
  }
  PaintDone(out.ok, out.message);
}

}  // namespace brelpred::charts
