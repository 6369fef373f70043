#pragma once
// Drawing of a plot file on any paint device (screen, image, printer).
// Plot units run with x to the right and y down the page, as the writers
// place their frames, titles and labels. A text's anchor is the lower left
// corner of its first character cell; the direction turns the text about
// the anchor counter-clockwise as seen on the page (90 reads upwards). The
// character width is that of a full-width character, so every CP932 byte
// takes half of it.
#include <QRectF>

#include "reportdata/pzk_file.h"

class QPainter;

namespace report_viewer::qt {

// The rectangle the plot is scaled to, in plot units: the points of its
// commands that lie within its frame (PlotExtentOf).
QRectF PlotBounds(const reportdata::PzkFile& plot);

// Draws the plot scaled uniformly so that PlotBounds fits target (device
// units), centred in it, clipped to its frame (PlotClip, and a device pixel
// more, which a pen is at least). Every device clips alike: the screen, an
// image and the printer. Lines, boxes and markers are outlines in black.
void PaintPlot(QPainter& painter, const reportdata::PzkFile& plot, const QRectF& target);

}  // namespace report_viewer::qt
