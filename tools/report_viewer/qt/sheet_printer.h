#pragma once
// The printer of a print run on Qt: a QPrinter, each sheet filling the
// whole paper (the sheet keeps its own margins). The viewer prints on PDF
// files only: a new one beside the file chosen in the print dialog or, for
// a printer, one of the print's own (see PrintOutput).
#include <QPainter>

#include "tools/report_viewer/print_run.h"

class QPrinter;

namespace report_viewer::qt {

class SheetPrinter : public PrintTarget {
 public:
  // printer outlives this.
  explicit SheetPrinter(QPrinter& printer) : printer_(printer) {}

  // False also when the printer has no output file.
  bool Begin() override;
  bool NewPage() override;
  void Print(const Sheet& sheet) override;
  // Aborts the printer's job and removes the file it was writing, if any.
  void Abort() override;
  // Closes the file: Sent once it holds every page.
  JobEnd End() override;

 private:
  QPrinter& printer_;
  QPainter painter_;
};

}  // namespace report_viewer::qt
