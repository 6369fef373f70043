#pragma once
// What a print prints, from the answer of the print dialog: every report
// whole, or of the report shown all its sheets, the sheet shown or a range
// of sheets. Standard library only.
#include <vector>

namespace report_viewer {

// Sheets first..last (0-based) of one document; last -1 runs to its end.
struct PrintPart {
  int document = 0;
  int first = 0;
  int last = -1;
  bool operator==(const PrintPart&) const = default;
};

enum class PrintRange { All, ShownSheet, Sheets };

struct PrintChoice {
  bool every_report = false;  // the print-all command: range does not apply
  PrintRange range = PrintRange::All;
  int from = 0;  // Sheets: the first and last sheet, 1-based as the dialog counts
  int to = 0;
};

// The report shown: its document, its sheet shown (0-based) and how many
// sheets it has.
struct ShownReport {
  int document = 0;
  int sheet = 0;
  int sheets = 1;
};

// The parts to print of documents reports, in order; nothing when the range
// holds none of the report's sheets.
std::vector<PrintPart> PartsToPrint(const PrintChoice& choice, int documents,
                                    const ShownReport& shown);

}  // namespace report_viewer
