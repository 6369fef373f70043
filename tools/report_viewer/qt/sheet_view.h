#pragma once
// The screen's sheet: one laid-out sheet drawn as paper on a grey ground,
// at a zoom the window sets, through the same painting as the printer.
#include <QWidget>

#include "tools/report_viewer/sheet.h"

namespace report_viewer::qt {

class SheetView : public QWidget {
  Q_OBJECT

 public:
  explicit SheetView(QWidget* parent = nullptr);

  // The sheet shown (nothing when null); the caller keeps it alive.
  void SetSheet(const Sheet* sheet);
  const Sheet* CurrentSheet() const { return sheet_; }

  // Pixels per 0.1 mm of the sheet; the widget takes the size of the paper
  // at that zoom plus a margin.
  void SetZoom(double zoom);
  double Zoom() const { return zoom_; }
  // The zoom at which the paper and its margin fill width pixels.
  static double ZoomForWidth(int width);

  // Where the paper lies in the widget.
  QRectF PaperRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Sheet* sheet_ = nullptr;
  double zoom_ = 0.3;
};

}  // namespace report_viewer::qt
