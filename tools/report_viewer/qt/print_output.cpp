#include "tools/report_viewer/qt/print_output.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <utility>

namespace report_viewer::qt {
namespace {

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

// A PDF printer into folder, on chosen's paper.
std::unique_ptr<QPrinter> FilePrinterFor(const QPrinter& chosen, const QTemporaryDir& folder) {
  auto file = std::make_unique<QPrinter>(QPrinter::HighResolution);
  file->setOutputFormat(QPrinter::PdfFormat);
  file->setOutputFileName(folder.filePath(QStringLiteral("print.pdf")));
  file->setPageLayout(chosen.pageLayout());
  file->setFullPage(chosen.fullPage());
  file->setColorMode(chosen.colorMode());
  file->setDocName(chosen.docName());
  return file;
}

}  // namespace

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

PrintOutput::PrintOutput(std::unique_ptr<QPrinter> printer, std::optional<PrinterJob> to_printer,
                         PrintHandOver& hand_over)
    : folder_(to_printer ? std::make_unique<QTemporaryDir>() : nullptr),
      printer_(folder_ ? FilePrinterFor(*printer, *folder_) : std::move(printer)),
      sheets_(*printer_) {
  // A folder that could not be made leaves no file name, and a PDF printer
  // without one cannot begin.
  if (to_printer) {
    spooled_ = std::make_unique<SpooledPrint>(sheets_, printer_->outputFileName().toStdString(),
                                              std::move(*to_printer), hand_over);
  }
}

PrintOutput::~PrintOutput() = default;

PrintTarget& PrintOutput::Target() {
  if (spooled_) return *spooled_;
  return sheets_;
}

std::optional<std::string> PrintOutput::Printer() const {
  if (spooled_) return spooled_->Job().printer;
  return std::nullopt;
}

std::optional<std::string> PrintOutput::Problem() const {
  if (spooled_) return spooled_->Problem();
  return std::nullopt;
}

}  // namespace report_viewer::qt
