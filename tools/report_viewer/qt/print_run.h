#pragma once
// Printing whole reports or a range of their sheets, laying each document
// out as its turn comes, and telling the caller before every sheet so that
// it can show how far the print has come and stop it.
#include <functional>
#include <vector>

#include "tools/report_viewer/layout_cache.h"

class QPagedPaintDevice;

namespace report_viewer::qt {

// Sheets first..last (0-based) of one document; last -1 runs to its end.
struct PrintPart {
  int document = 0;
  int first = 0;
  int last = -1;
};

// Where the print stands when a sheet is about to be painted.
struct PrintStep {
  int part = 0;  // 0-based, of parts
  int parts = 0;
  int document = 0;
  int sheet = 0;   // 0-based sheet of the document
  int sheets = 0;  // of the document
};

struct PrintResult {
  int printed = 0;  // pages painted
  bool cancelled = false;
};

// Prints the parts on device in order, one sheet per page filling the
// paper. step is called before every sheet; when it returns false the print
// stops there and, on a printer, the job is aborted rather than sent half.
// printed is 0 when the device could not be painted on.
PrintResult PrintParts(QPagedPaintDevice& device, LayoutCache& layouts,
                       const std::vector<PrintPart>& parts,
                       const std::function<bool(const PrintStep&)>& step);

}  // namespace report_viewer::qt
