/*
 * Turns the print dialog's choice into sheet ranges of documents. OneCopy picks the ranges for a
 * single copy, and PartsToPrint either repeats them for collated copies or gives each part its
 * copy count.
 */
#include "tools/report_viewer/print_choice.h"

#include <algorithm>

namespace report_viewer {
namespace {

// The parts of one copy.
std::vector<PrintPart> OneCopy(const PrintChoice& choice, int documents, const ShownReport& shown) {
  std::vector<PrintPart> parts;
  if (choice.every_report) {
    for (int d = 0; d < documents; ++d) parts.push_back({d, 0, -1});
    return parts;
  }
  if (shown.document < 0 || shown.document >= documents) return parts;
  switch (choice.range) {
    case PrintRange::All:
      parts.push_back({shown.document, 0, -1});
      break;
    case PrintRange::ShownSheet:
      parts.push_back({shown.document, shown.sheet, shown.sheet});
      break;
    case PrintRange::Sheets: {
      // The 1-based dialog range is clamped to the report and made 0-based. From 0 to 9 on 5
      // sheets gives sheets 0 to 4; from 6 on 5 sheets gives nothing.
      const int first = std::max(choice.from, 1);
      const int last = std::min(choice.to, shown.sheets);
      if (first <= last) parts.push_back({shown.document, first - 1, last - 1});
      break;
    }
  }
  return parts;
}

}  // namespace

std::vector<PrintPart> PartsToPrint(const PrintChoice& choice, int documents,
                                    const ShownReport& shown) {
  std::vector<PrintPart> parts = OneCopy(choice, documents, shown);
  const int copies = std::max(choice.copies, 1);
  if (!choice.collate) {
    for (PrintPart& part : parts) part.copies = copies;
    return parts;
  }
  const std::vector<PrintPart> one = parts;
  // Collated, three copies of parts A and B give A, B, A, B, A, B, each with copies 1.
  for (int c = 1; c < copies; ++c) parts.insert(parts.end(), one.begin(), one.end());
  return parts;
}

}  // namespace report_viewer
