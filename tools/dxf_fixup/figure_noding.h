#pragma once
// Repairing a drawing's figures so that the section editor's DXF import gets
// segments that meet only at their ends: block recognition walks from line
// to line at shared end points, so a layer line that ends on the side of a
// closed polyline must split that side, and lines that cross must split
// each other (see segment_noding.h for the steps).
//
// Snap tolerance: 1e-6 of the larger side of the drawing's bounding box (all
// points of all figures), and never less than 1e-9 of the largest coordinate
// size, which keeps it above the rounding of the arithmetic. For a section
// 40 m wide that is 0.04 mm: the micrometres that CAD snapping leaves between
// ends that should meet are joined, while real features of a section are
// centimetres at least.
//
// The figures come back in their order, with z 0 (the drawing is split in
// its x-y plane, where the import takes it):
//  - a LINE as one LINE per piece;
//  - a polyline with its vertices and the split points inserted, of the same
//    kind; where a piece repeats an earlier one (or a zero-length step is
//    left out, the polyline simply goes on) the polyline is broken into
//    runs, each an open polyline; a closed polyline stays closed when no
//    piece of it was dropped;
//  - a piece that repeats a piece of an earlier figure or of the same figure
//    (either direction) is dropped, so where figures overlap the earlier one
//    keeps the common part.
#include <cstddef>
#include <vector>

#include "tools/dxf_fixup/figure.h"
#include "tools/dxf_fixup/segment_noding.h"

namespace dxf_fixup {

inline constexpr double kRelativeSnapTolerance = 1e-6;
inline constexpr double kRoundingShare = 1e-9;

// The snap tolerance of figures, as above; 0 without any point.
double SnapTolerance(const std::vector<Figure>& figures);

// The work a drawing of the given size (bytes) may take: enough for any
// drawing of a few hundred kilobytes whatever its shape, and beyond that a
// share of its size, which bounds both time and memory.
NodingLimits LimitsForDrawing(std::size_t bytes);

struct NodedFigures {
  std::vector<Figure> figures;
  bool over_budget = false;  // the drawing needs more work than the limits allow
};

NodedFigures NodeFigures(const std::vector<Figure>& figures, const NodingLimits& limits);

}  // namespace dxf_fixup
