#pragma once
// The widget that shows one page of a report: its heading, then each block
// in order with its form and plot names, its fields as a table of number
// and value, a check-list page's text, and the plot drawn to fit.
#include <QWidget>

#include "tools/report_viewer/report_book.h"

namespace report_viewer {

// Draws one plot scaled to fit the widget, on white.
class PlotView : public QWidget {
  Q_OBJECT

 public:
  explicit PlotView(reportdata::PzkFile plot, QWidget* parent = nullptr);
  const reportdata::PzkFile& Plot() const { return plot_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  reportdata::PzkFile plot_;
};

// A new widget for page (0-based) of doc; the caller owns it.
QWidget* BuildPageView(const ReportDocument& doc, int page);

}  // namespace report_viewer
