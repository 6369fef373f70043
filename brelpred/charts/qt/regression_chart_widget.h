#pragma once
// The regression chart box P2: paints the current station's regression
// points and the line of the α and β the result labels show, with the unit
// label "(日/ｍ)" inside it.
#include <functional>

#include "brelpred/charts/qt/chart_box.h"
#include "brelpred/charts/regression_chart.h"

namespace brelpred::charts {

class RegressionChartWidget : public ChartBox {
 public:
  using ControlsSource = std::function<RegressionChartControls()>;

  // data and controls are read at every paint and must outlive the widget.
  RegressionChartWidget(const ProjectData& data, ControlsSource controls,
                        QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const ProjectData& data_;
  ControlsSource controls_;
};

}  // namespace brelpred::charts
