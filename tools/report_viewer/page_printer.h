#pragma once
// Printing of report pages on a printer or into a PDF file.
#include "tools/report_viewer/report_book.h"

class QPagedPaintDevice;

namespace report_viewer {

// Prints pages first .. last (0-based, inclusive, clamped to the report) of
// doc on device. Each page starts a sheet with its heading, block captions,
// fields and check-list text, running on to further sheets as needed; every
// plot then takes a sheet of its own, scaled to fit. Returns the number of
// sheets, 0 when the device could not be painted on or no page was chosen.
int PrintReportPages(QPagedPaintDevice& device, const ReportDocument& doc, int first, int last);

}  // namespace report_viewer
