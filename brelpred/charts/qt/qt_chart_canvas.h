#pragma once
// The chart canvas on a QPainter: twips become pixels at the device's
// twips per pixel (15 at 96 dpi), one-pixel lines, copy drawing.
#include <QColor>
#include <QPainter>

#include "brelpred/charts/chart_canvas.h"

namespace brelpred::charts {

class QtChartCanvas : public ChartCanvas {
 public:
  // painter draws on a box of size pixels; twips_per_pixel across and down.
  QtChartCanvas(QPainter& painter, QSize size, double twips_per_pixel_x, double twips_per_pixel_y);

  void Clear(int colour) override;
  void SetForeColour(int colour) override;
  void SetLineStyle(ChartLineStyle style) override;
  void SetFill(std::optional<int> colour) override;
  void Line(double x1, double y1, double x2, double y2) override;
  void Circle(double x, double y, double radius) override;
  void Text(double x, double y, std::string_view utf8) override;
  ChartRect TextInk(std::string_view utf8) const override;

 private:
  QPointF Pixel(double x, double y) const;
  void ApplyPen();

  QPainter& painter_;
  QSize size_;
  double tpp_x_, tpp_y_;
  QColor fore_;
  ChartLineStyle style_ = ChartLineStyle::Solid;
};

}  // namespace brelpred::charts
