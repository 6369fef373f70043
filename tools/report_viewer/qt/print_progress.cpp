/*
 * A status-bar row with a label, a bar and a cancel button, refreshed by the window on every print
 * step; it switches to a busy bar with the button disabled once the print is on its way to the
 * printer.
 */
#include "tools/report_viewer/qt/print_progress.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "tools/report_viewer/qt/viewer_texts.h"

namespace report_viewer::qt {
namespace {

// The bar's steps per report.
constexpr int kStepsPerReport = 1000;

}  // namespace

PrintProgress::PrintProgress(QWidget* parent) : QWidget(parent) {
  label_ = new QLabel;
  bar_ = new QProgressBar;
  bar_->setTextVisible(false);
  bar_->setFixedWidth(160);
  cancel_ = new QPushButton(QStringLiteral("中止"));
  cancel_->setToolTip(QStringLiteral("印刷を中止します"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(label_);
  row->addWidget(bar_);
  row->addWidget(cancel_);
}

void PrintProgress::Show(const PrintStep& at, const std::string& file) {
  // at.sheet is 0-based; the label shows it 1-based but never past sheets.
  const int sheet = std::min(at.sheet + 1, at.sheets);
  label_->setText(PrintProgressText(file, sheet, at.sheets, at.part + 1, at.parts));
  // Each report gets 1000 steps. At part 2 of 5 and sheet 30 of 60, the value is 2*1000 +
  // 30*1000/60 = 2500 of 5000. The max keeps the range nonzero when parts is 0, and a report with
  // no known sheets counts from its start.
  bar_->setRange(0, std::max(at.parts, 1) * kStepsPerReport);
  bar_->setValue(at.part * kStepsPerReport +
                 (at.sheets > 0 ? at.sheet * kStepsPerReport / at.sheets : 0));
  cancel_->setEnabled(true);
  show();
}

void PrintProgress::ShowSending(const std::string& printer) {
  label_->setText(SendingToPrinterText(QString::fromStdString(printer)));
  // No measure of how far the print system has come: a busy bar.
  bar_->setRange(0, 0);
  cancel_->setEnabled(false);
  show();
}

QString PrintProgress::Text() const {
  return label_->text();
}

}  // namespace report_viewer::qt
