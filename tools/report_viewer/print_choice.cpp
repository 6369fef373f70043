#include "tools/report_viewer/print_choice.h"

#include <algorithm>

namespace report_viewer {

std::vector<PrintPart> PartsToPrint(const PrintChoice& choice, int documents,
                                    const ShownReport& shown) {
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
      const int first = std::max(choice.from, 1);
      const int last = std::min(choice.to, shown.sheets);
      if (first <= last) parts.push_back({shown.document, first - 1, last - 1});
      break;
    }
  }
  return parts;
}

}  // namespace report_viewer
