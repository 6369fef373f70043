#pragma once
// Division of an embankment or cut block into strip pieces for the stress
// routines: vertical strips are clipped off the polygon one at a time at a
// convex corner that is locally leftmost or rightmost, each strip becomes at
// most three rectangle and triangle pieces, until the polygon is used up.
#include "setleng/geometry/block_outline.h"
#include "setleng/geometry/block_piece.h"

namespace setleng {

// Where v lies on the interval [a, b] (tolerance 0.0001): 1 at a, else 3 at
// b, else 0 before a, 4 after b, 2 inside.
int classify_on_interval(double a, double b, double v);

// Divides the clockwise (y up) outline into pieces sorted from left to
// right, the higher centroid first among pieces of one strip, and returns
// true. The outline is left unchanged; all working storage is on the stack.
//
// Returns false when the polygon comes to a state in which no corner can be
// cut (a counter-clockwise outline, say): the block cannot be divided, and
// the caller, which knows which block it is, ends the run naming it. Ends
// the run by FatalError when the block reaches 100 pieces
// (check_piece_limit).
[[nodiscard]] bool divide_block(const block_outline_t& outline, BlockPieces& pieces);

}  // namespace setleng
