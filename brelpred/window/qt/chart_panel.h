#pragma once
// The charts P1 (time-settlement) and P2 (regression) with the boxes of the
// time chart's axis ends, txt_n (days) and txt_t (settlement).
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "brelpred/charts/qt/regression_chart_widget.h"
#include "brelpred/charts/qt/time_settlement_chart_widget.h"
#include "brelpred/core/project_data.h"

class QLineEdit;
class QObject;
class QWidget;

namespace brelpred::window::qt {

struct ChartPanel {
  QWidget* P1 = nullptr;
  QWidget* P2 = nullptr;
  QLineEdit* txt_n = nullptr;
  QLineEdit* txt_t = nullptr;
};

struct ChartPanelHooks {
  // What the charts read from the window's other controls at each paint.
  std::function<charts::TimeChartControls()> time_controls;
  std::function<charts::RegressionChartControls()> regression_controls;
  // The charts' own status help, shown in panel 1.
  std::function<void(const std::string&)> status_help;
  std::function<void()> days_axis_changed;    // txt_n edited
  std::function<void()> settle_axis_changed;  // txt_t edited
};

// Builds the charts over data (which must outlive them) on the client area;
// owner filters the focus events of txt_n.
ChartPanel BuildChartPanel(QWidget* client, QObject* owner, const ProjectData& data,
                           ChartPanelHooks hooks);

// Where the given controls, siblings of the chart, lie over it: twips from
// the chart's corner.
std::vector<charts::ChartRect> CoveredRegions(const QWidget* chart,
                                              std::initializer_list<const QWidget*> over);

// Repaints a chart from the model (it draws everything at each paint).
void RefreshChart(QWidget* chart);

}  // namespace brelpred::window::qt
