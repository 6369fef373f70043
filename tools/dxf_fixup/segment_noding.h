#pragma once
// Splitting a drawing's segments so that they meet only at their ends, with
// a snap tolerance tol (drawing units):
//
//  1. Ends: every segment end, in order, becomes the vertex within tol of it
//     (the nearest, met first on a tie) or a new vertex where it lies, so
//     ends a little off one another become one point, at the place of the
//     end met first. A segment whose two ends became one vertex has no
//     length and is left out.
//  2. Crossings: two segments that cross in their interiors, at a point
//     farther than tol from all four of their ends, are both split there;
//     the crossing point too becomes the vertex within tol of it, if any.
//  3. Touches: a vertex within tol of the interior of a segment (an end
//     standing on it, a crossing point beside it) splits the segment at that
//     vertex; the segment bends by at most tol to pass through it. Where
//     segments overlap along a line this splits both at each other's ends,
//     so the overlap becomes the same piece in both.
//  4. A bend can carry a piece across another piece that leaves the same
//     point at a shallow angle, or within tol of another point; steps 2 and
//     3 are therefore repeated on the pieces that the round before made and
//     the points it added, up to 4 rounds in all (a drawing needs a second
//     round only where lines run within tol of each other; the fourth is
//     never reached in practice).
//
// Vertices are more than tol apart, so no piece is shorter than tol. Pieces
// that repeat one another are for the caller to drop (FigureNoding).
//
// Segments and points are compared only within the cells of a SegmentGrid,
// and the work is bounded: a drawing that needs more pair tests or split
// points than its NodingLimits allow is given up (over_budget).
#include <cstddef>
#include <span>
#include <vector>

#include "tools/dxf_fixup/plane.h"

namespace dxf_fixup {

struct NodingLimits {
  std::size_t max_pair_tests = 0;    // segment pairs and segment-vertex pairs tested, all rounds
  std::size_t max_split_points = 0;  // split points recorded on segments, all rounds
};

struct NodedSegments {
  std::vector<PlanePoint> vertices;
  // Segment i runs through chain[chain_start[i]] .. chain[chain_start[i + 1]
  // - 1]: its start vertex, its split points in order, its end vertex; a
  // segment without length has its one vertex only.
  std::vector<std::size_t> chain_start;
  std::vector<int> chain;
  bool over_budget = false;  // then the chains are empty
};

NodedSegments NodeSegments(std::span<const PlaneSegment> segments, double tol,
                           const NodingLimits& limits);

}  // namespace dxf_fixup
