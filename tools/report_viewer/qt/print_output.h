#pragma once
// Where the sheets of a print go, as the print dialog set it up: the PDF
// file chosen there, or a printer. Qt's printers on Linux cannot drop a job
// once begun (what was printed before an abort still reaches the paper), so
// for a printer the sheets go into a PDF file of the print's own, in a
// private temporary folder and on the paper chosen in the dialog, and that
// file goes to the printer only once the whole print has ended. For a file
// the sheets go into the chosen one through the save step, which puts them
// in its place only once the whole print has ended (ReplacingPrint), so
// that a print that does not end leaves an earlier file of that name as it
// was.
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "tools/report_viewer/qt/sheet_printer.h"
#include "tools/report_viewer/replacing_print.h"
#include "tools/report_viewer/spooled_print.h"

class QPrinter;
class QTemporaryDir;

namespace report_viewer::qt {

// The print for a printer that printer was set up for; nothing for a file.
std::optional<PrinterJob> PrinterJobOf(const QPrinter& printer);

class PrintOutput {
 public:
  // to_printer: the print goes to that printer through hand_over (which
  // outlives this); otherwise into printer's output file. Either way on
  // printer's paper and in its colours.
  PrintOutput(std::unique_ptr<QPrinter> printer, std::optional<PrinterJob> to_printer,
              PrintHandOver& hand_over);
  ~PrintOutput();
  PrintOutput(const PrintOutput&) = delete;
  PrintOutput& operator=(const PrintOutput&) = delete;

  PrintTarget& Target();
  // The printer a print for a printer goes to (empty for the default
  // printer); nothing for a file.
  std::optional<std::string> Printer() const;
  // Why a print did not reach the printer or the file, when more can be
  // said than that it did not; nothing otherwise.
  std::optional<std::string> Problem() const;

 private:
  // Of the printer's file, for a printer: goes last, once the file has been
  // handed over.
  std::unique_ptr<QTemporaryDir> folder_;
  std::filesystem::path file_;  // chosen, for a file
  SheetPrinter sheets_;
  std::unique_ptr<SpooledPrint> spooled_;      // for a printer
  std::unique_ptr<ReplacingPrint> replacing_;  // for a file
};

}  // namespace report_viewer::qt
