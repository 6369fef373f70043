#pragma once
// Paints laid-out sheets: the one drawing path of the screen and the
// printer, so that a print shows what the screen shows.
#include <QRectF>
#include <vector>

#include "tools/report_viewer/sheet.h"

class QPainter;
class QPagedPaintDevice;

namespace report_viewer::qt {

// The colours a sheet is painted in: its own, or their greys for a print in
// greys (chosen in the print dialog).
enum class Ink { Colour, Grey };

// Paints sheet into target (device units), scaled alike in both directions
// to fit and centred; the sheet's ground is left to the caller.
void PaintSheet(QPainter& painter, const Sheet& sheet, const QRectF& target, Ink ink = Ink::Colour);

// Prints the sheets on device, one per page, each filling the whole paper
// (margins set to 0; the sheet keeps its own). Returns the pages printed, 0
// when the device could not be painted on or there is no sheet.
int PrintSheets(QPagedPaintDevice& device, const std::vector<const Sheet*>& sheets);

}  // namespace report_viewer::qt
