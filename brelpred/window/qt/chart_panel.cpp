/*
 * Builds the two charts and the axis-end boxes txt_n and txt_t on the window's client area, each
 * placed by twips, and connects the boxes' text changes to the owner's hooks. CoveredRegions and
 * RefreshChart take the widget passed to them to be a charts::ChartBox.
 */
#include "brelpred/window/qt/chart_panel.h"

#include <QLineEdit>

#include "brelpred/window/main_layout.h"
#include "brelpred/window/qt/twips.h"

namespace brelpred::window::qt {

using window::kP1Left;
using window::kP1Top;

ChartPanel BuildChartPanel(QWidget* client, QObject* owner, const ProjectData& data,
                           ChartPanelHooks hooks) {
  ChartPanel panel;
  auto* p1 = new charts::TimeSettlementChartWidget(data, hooks.time_controls, client);
  panel.P1 = p1;
  panel.P1->setObjectName("P1");
  panel.P1->setGeometry(TwipsRect(kP1Left, kP1Top, 7155, 3285));
  p1->SetStatusHelp(hooks.status_help);
  panel.txt_n = new QLineEdit(client);
  panel.txt_n->setGeometry(TwipsRect(11160, 1380, 615, 270));
  // Only txt_n gets the owner's event filter; txt_t is connected for its text changes alone.
  panel.txt_n->installEventFilter(owner);
  QObject::connect(panel.txt_n, &QLineEdit::textChanged, owner, hooks.days_axis_changed);
  panel.txt_t = new QLineEdit(client);
  panel.txt_t->setGeometry(TwipsRect(4740, 4260, 615, 270));
  QObject::connect(panel.txt_t, &QLineEdit::textChanged, owner, hooks.settle_axis_changed);

  auto* p2 = new charts::RegressionChartWidget(data, hooks.regression_controls, client);
  panel.P2 = p2;
  panel.P2->setObjectName("P2");
  panel.P2->setGeometry(TwipsRect(4680, 4620, 3285, 3285));
  p2->SetStatusHelp(hooks.status_help);
  return panel;
}

std::vector<charts::ChartRect> CoveredRegions(const QWidget* chart,
                                              std::initializer_list<const QWidget*> over) {
  const auto* box = static_cast<const charts::ChartBox*>(chart);
  std::vector<charts::ChartRect> regions;
  for (const QWidget* w : over) {
    // The sibling's geometry is in the client's coordinates, so shifting it by the chart's
    // position gives chart-local pixels, clipped to the chart: a box at (100,50) sized 40x20 over
    // a chart at (90,40) gives (10,10,40,20).
    const QRect r = w->geometry().translated(-chart->pos()).intersected(chart->rect());
    // A control not over the chart adds no rectangle, so there can be fewer regions than controls.
    if (r.isEmpty()) continue;
    // Pixels become twips at the chart's own scale: at 15 twips per pixel, x 10 becomes 150.
    regions.push_back({r.x() * box->TwipsPerPixelX(), r.y() * box->TwipsPerPixelY(),
                       r.width() * box->TwipsPerPixelX(), r.height() * box->TwipsPerPixelY()});
  }
  return regions;
}

void RefreshChart(QWidget* chart) {
  static_cast<charts::ChartBox*>(chart)->Refresh();
}

}  // namespace brelpred::window::qt
