#pragma once
// What both chart widgets share: the box's size in twips, the status help
// on mouse moves, and the error message of a paint that failed.
#include <QWidget>
#include <functional>
#include <string>

#include "brelpred/charts/chart_texts.h"

class QLabel;

namespace brelpred::charts {

class ChartBox : public QWidget {
 public:
  using TextSink = std::function<void(const std::string&)>;

  // Receives the chart's status help on every mouse move over it (the
  // window puts it in panel 1 of its status bar).
  void SetStatusHelp(TextSink sink) { status_help_ = std::move(sink); }
  // Shows the error message of a failed paint; by default a message box
  // with the exclamation icon and an OK button under the program's title.
  void SetErrorSink(TextSink sink) { error_sink_ = std::move(sink); }

  // Redraws the whole chart from the model now (when shown).
  void Refresh();

  // Twips per pixel at the box's logical resolution (15 at 96 dpi).
  double TwipsPerPixelX() const;
  double TwipsPerPixelY() const;
  // Outer width and height in twips.
  double WidthTwips() const { return width() * TwipsPerPixelX(); }
  double HeightTwips() const { return height() * TwipsPerPixelY(); }

 protected:
  ChartBox(std::string help, QWidget* parent);

  // A label inside the box at its place, 555 x 375 twips or as wide as its
  // caption needs.
  QLabel* AddUnitLabel(const UnitLabel& unit);
  // After each paint: a failure is shown once, after the paint has
  // returned, until a paint succeeds or the box is refreshed again; so a
  // repaint the message box itself causes does not show it anew.
  void PaintDone(bool ok, const std::string& message);

  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  std::string help_;
  TextSink status_help_;
  TextSink error_sink_;
  bool error_armed_ = true;
};

}  // namespace brelpred::charts
