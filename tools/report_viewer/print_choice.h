#pragma once
// What a print prints, from the answer of the print dialog: every report
// whole, or of the report shown all its sheets, the sheet shown or a range
// of sheets; as many copies as were asked for when the print itself has
// to hold them. Standard library only.
#include <vector>

namespace report_viewer {

// Sheets first..last (0-based) of one document; last -1 runs to its end.
// Each sheet is printed copies times, one after another.
struct PrintPart {
  int document = 0;
  int first = 0;
  int last = -1;
  int copies = 1;
  bool operator==(const PrintPart&) const = default;
};

enum class PrintRange { All, ShownSheet, Sheets };

struct PrintChoice {
  bool every_report = false;  // the print-all command: range does not apply
  PrintRange range = PrintRange::All;
  int from = 0;  // Sheets: the first and last sheet, 1-based as the dialog counts
  int to = 0;
  // Copies the print holds (a printer that makes its own copies is asked
  // for one): collated, the whole print again after itself; otherwise each
  // sheet so often in a row.
  int copies = 1;
  bool collate = false;
};

// The report shown: its document, its sheet shown (0-based) and how many
// sheets it has.
struct ShownReport {
  int document = 0;
  int sheet = 0;
  int sheets = 1;
};

// The parts to print of documents reports, in order, with their copies;
// nothing when the range holds none of the report's sheets.
std::vector<PrintPart> PartsToPrint(const PrintChoice& choice, int documents,
                                    const ShownReport& shown);

}  // namespace report_viewer
