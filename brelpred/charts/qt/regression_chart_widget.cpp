/*
 * Hosts the regression chart. Each paint wraps the widget's painter in a twips canvas and reads
 * the controls afresh, using defaults when no source is set. It then paints the chart and passes
 * the outcome to PaintDone.
 */
#include "brelpred/charts/qt/regression_chart_widget.h"

#include <QPainter>

#include "brelpred/charts/qt/qt_chart_canvas.h"

namespace brelpred::charts {

RegressionChartWidget::RegressionChartWidget(const ProjectData& data, ControlsSource controls,
                                             QWidget* parent)
    : ChartBox(kRegressionChartHelp, parent), data_(data), controls_(std::move(controls)) {
  AddUnitLabel(kRegressionUnitLabel);  // Label5
}

void RegressionChartWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QtChartCanvas canvas(painter, size(), TwipsPerPixelX(), TwipsPerPixelY());
  const RegressionChartControls controls = controls_ ? controls_() : RegressionChartControls{};
  PaintOutcome out = PaintRegressionChart(data_, controls, WidthTwips(), HeightTwips(), canvas);
  PaintDone(out.ok, out.message);
}

}  // namespace brelpred::charts
