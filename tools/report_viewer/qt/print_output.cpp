/*
 * Builds the output a print goes to from the printer that the print dialog set up. When
 * PrinterJobOf yields a job, the sheets go into print.pdf inside a fresh temporary folder and a
 * SpooledPrint hands that file over; otherwise a ReplacingPrint writes the chosen output file.
 * Both wrap the one SheetPrinter, and Target, Printer and Problem pick whichever of the two was
 * made. Declaration order matters here: folder_ and file_ are initialised before sheets_, whose
 * constructor needs the path that PrintedFile derives from them.
 */
#include "tools/report_viewer/qt/print_output.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <utility>

namespace report_viewer::qt {
namespace {

// Any duplex mode not listed below, such as none, prints on one side.
PaperSides SidesOf(const QPrinter& printer) {
  switch (printer.duplex()) {
    case QPrinter::DuplexLongSide:
      return PaperSides::TwoLongEdge;
    case QPrinter::DuplexShortSide:
      return PaperSides::TwoShortEdge;
    case QPrinter::DuplexAuto:
      // Both sides, turned over as the pages stand.
      return printer.pageLayout().orientation() == QPageLayout::Landscape ? PaperSides::TwoShortEdge
                                                                          : PaperSides::TwoLongEdge;
    default:
      return PaperSides::One;
  }
}

// The file the sheets are printed into: in folder for a printer (none when
// the folder could not be made), the chosen file for a file.
std::filesystem::path PrintedFile(const QTemporaryDir* folder, const std::filesystem::path& file) {
  // An invalid folder yields an empty path, which SheetPrinter::Begin refuses, so the print fails
  // rather than writing anywhere else.
  if (folder) {
    if (!folder->isValid()) return {};
    return folder->filePath(QStringLiteral("print.pdf")).toStdString();
  }
  return file;
}

}  // namespace

// Only the native format means a real printer; a PDF output format yields nothing, so the print
// goes to a file.
std::optional<PrinterJob> PrinterJobOf(const QPrinter& printer) {
  if (printer.outputFormat() != QPrinter::NativeFormat) return std::nullopt;
  PrinterJob job;
  job.printer = printer.printerName().toStdString();
  job.title = printer.docName().toStdString();
  job.copies = printer.copyCount();
  job.collate = printer.collateCopies();
  job.sides = SidesOf(printer);
  job.media = printer.pageLayout().pageSize().key().toStdString();
  return job;
}

// PrintedFile gives the same path for sheets_ and for the SpooledPrint, so the file handed to the
// printer is the one the sheets were written into.
PrintOutput::PrintOutput(std::unique_ptr<QPrinter> printer, std::optional<PrinterJob> to_printer,
                         PrintHandOver& hand_over)
    : folder_(to_printer ? std::make_unique<QTemporaryDir>() : nullptr),
      file_(to_printer ? std::string() : printer->outputFileName().toStdString()),
      sheets_(*printer, PrintedFile(folder_.get(), file_)) {
  if (to_printer) {
    spooled_ = std::make_unique<SpooledPrint>(sheets_, PrintedFile(folder_.get(), file_),
                                              std::move(*to_printer), hand_over);
  } else {
    replacing_ = std::make_unique<ReplacingPrint>(sheets_, file_);
  }
}

PrintOutput::~PrintOutput() = default;

// The constructor always sets exactly one of spooled_ and replacing_, so falling through to
// replacing_ is sound.
PrintTarget& PrintOutput::Target() {
  if (spooled_) return *spooled_;
  return *replacing_;
}

std::optional<std::string> PrintOutput::Printer() const {
  if (spooled_) return spooled_->Job().printer;
  return std::nullopt;
}

std::optional<std::string> PrintOutput::Problem() const {
  if (spooled_) return spooled_->Problem();
  return replacing_->Problem();
}

}  // namespace report_viewer::qt
