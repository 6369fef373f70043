#pragma once
// Picture1 of the soil-constants dialog: the consolidation-curve chart on
// screen. Each paint erases the box to the window colour, paints the display
// list the chart builds from the screen's texts, then the fixed axis lines;
// the axis titles and the two axis boxes are child widgets on top.
#include <QWidget>
#include <functional>

#include "kosmcalc/dialogs/curve_chart.h"

class QLabel;
class QLineEdit;

namespace kosmcalc::dialogs::forms {

class CurveChartBox : public QWidget {
 public:
  // input: what the chart reads at each paint, except the box texts and the
  // label step, which the box fills in itself.
  using InputSource = std::function<CurveChartInput()>;

  CurveChartBox(InputSource input, QWidget* parent);

  // Repaints at once: the paint has run when this returns.
  void Redraw();

  QLineEdit* txt_x;  // pressure-axis maximum, kN/m2
  QLineEdit* txt_y;  // ordinate maximum
  QLabel* Label2;    // "LogP（kN/m2）"
  QLabel* lbl_1;     // ordinate title, upper line
  QLabel* lbl_2;     // ordinate title, lower line

  // The display list of the last paint, for tests.
  const CurveChartPicture& LastPicture() const { return last_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  InputSource input_;
  CurveChartPicture last_;
};

}  // namespace kosmcalc::dialogs::forms
