#pragma once
// How far a print has come, shown in the window's status bar beside a
// button that cancels it: unlike a dialog, it leaves the window usable.
#include <QWidget>
#include <string>

#include "tools/report_viewer/print_run.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace report_viewer::qt {

class PrintProgress : public QWidget {
  Q_OBJECT

 public:
  explicit PrintProgress(QWidget* parent = nullptr);

  // Shows where the run stands; file names the report being printed.
  void Show(const PrintStep& at, const std::string& file);
  // Shows that the print, every sheet printed, goes to printer (empty for
  // the default printer), for as long as that takes: it can no longer be
  // cancelled.
  void ShowSending(const std::string& printer);
  QPushButton* CancelButton() const { return cancel_; }
  QString Text() const;

 private:
  QLabel* label_ = nullptr;
  QProgressBar* bar_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace report_viewer::qt
