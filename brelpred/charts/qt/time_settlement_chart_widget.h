#pragma once
// The settlement-time chart box P1: paints the current station of the
// project, with the control values it asks for at each paint, and the unit
// labels "(ｍ)" and "(日)" inside it (the latter becomes "（日）" or "（年）"
// by the time-axis notation).
#include <functional>

#include "brelpred/charts/qt/chart_box.h"
#include "brelpred/charts/time_settlement_chart.h"

class QLabel;

namespace brelpred::charts {

class TimeSettlementChartWidget : public ChartBox {
 public:
  using ControlsSource = std::function<TimeChartControls()>;

  // data and controls are read at every paint and must outlive the widget.
  TimeSettlementChartWidget(const ProjectData& data, ControlsSource controls,
                            QWidget* parent = nullptr);

  // The caption of the time-axis unit label.
  QString UnitCaption() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const ProjectData& data_;
  ControlsSource controls_;
  QLabel* settle_unit_;  // Label3
  QLabel* time_unit_;    // Label4
};

}  // namespace brelpred::charts
