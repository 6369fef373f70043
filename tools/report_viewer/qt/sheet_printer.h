#pragma once
// The printer of a print run on Qt: a PDF file, each sheet filling the whole
// paper (the sheet keeps its own margins), on the paper and in the colours
// chosen in the print dialog. The viewer prints on PDF files only: the file
// chosen in the print dialog or, for a printer, one of the print's own (see
// PrintOutput). Qt's PDF writer writes through a device of ours into a
// PrintFile, so the job has ended only when that file is known whole, and
// the file takes the print only then.
#include <QPageLayout>
#include <QPainter>
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>

#include "tools/report_viewer/print_file.h"
#include "tools/report_viewer/print_run.h"
#include "tools/report_viewer/qt/sheet_painter.h"

class QPdfWriter;
class QPrinter;

namespace report_viewer::qt {

class PrintFileDevice;

class SheetPrinter : public PrintTarget {
 public:
  // Prints into file on the paper, colours and document name that chosen
  // was set up with in the print dialog.
  SheetPrinter(const QPrinter& chosen, std::filesystem::path file);
  ~SheetPrinter() override;

  // False also when there is no file to print into or it cannot be opened.
  bool Begin() override;
  // False once the file could not be written.
  bool NewPage() override;
  void Print(const Sheet& sheet) override;
  // Drops the job: the file stays as it was.
  void Abort() override;
  // Closes the file: Sent once it is known to hold every page.
  JobEnd End() override;
  std::optional<FileFailure> WriteFailure() const override;

 private:
  // Ends the painter and lets go of the writer and its device.
  bool EndPainting();

  std::filesystem::path file_;
  QPageLayout layout_;
  Ink ink_;
  QString title_;
  std::unique_ptr<PrintFile> out_;
  std::unique_ptr<PrintFileDevice> device_;  // writes into out_
  std::unique_ptr<QPdfWriter> writer_;       // on device_
  QPainter painter_;                         // on writer_
};

}  // namespace report_viewer::qt
