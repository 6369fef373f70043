#include "tools/report_viewer/qt/sheet_printer.h"

#include <QFile>
#include <QPrinter>

#include "tools/report_viewer/qt/sheet_painter.h"

namespace report_viewer::qt {

bool SheetPrinter::Begin() {
  // A printer without a file would print straight to the print system,
  // where an aborted job still reaches the paper.
  if (printer_.outputFileName().isEmpty()) return false;
  printer_.setPageMargins(QMarginsF(0, 0, 0, 0));
  return painter_.begin(&printer_);
}

bool SheetPrinter::NewPage() {
  return printer_.newPage();
}

void SheetPrinter::Print(const Sheet& sheet) {
  PaintSheet(painter_, sheet, QRectF(0, 0, printer_.width(), printer_.height()));
}

void SheetPrinter::Abort() {
  // abort() tells the printer to drop the job. Qt's printers on Linux
  // cannot (it returns false), and ending the painter closes the job as it
  // stands (which is why a printer's print goes into a file first); a file
  // printed into holds only part of the print and goes.
  printer_.abort();
  if (painter_.isActive()) painter_.end();
  if (!printer_.outputFileName().isEmpty()) QFile::remove(printer_.outputFileName());
}

JobEnd SheetPrinter::End() {
  return painter_.end() ? JobEnd::Sent : JobEnd::Failed;
}

}  // namespace report_viewer::qt
