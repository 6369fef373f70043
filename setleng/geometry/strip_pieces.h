#pragma once
// Splitting one vertical strip of a block into load pieces: uniform
// rectangles and right triangles whose load grows linearly from zero, some of
// them subtracted, whose signed sum equals the strip at every x.
#include "setleng/geometry/block_piece.h"

namespace setleng {

// A strip clipped off a block, in mm: it runs from x_left to x_right, its
// bottom edge from (x_left, y_bl) to (x_right, y_br) and its top edge from
// (x_left, y_tl) to (x_right, y_tr). Either end may be a single point.
struct strip_t {
  double x_left = 0;
  double x_right = 0;
  double y_bl = 0;
  double y_br = 0;
  double y_tl = 0;
  double y_tr = 0;
};

// Appends the strip's pieces (in m) after the pieces already held, in the
// order that ties of the later left-to-right sort rely on. Every piece goes
// through check_piece_limit.
void add_strip_pieces(const strip_t& strip, BlockPieces& pieces);

// Ends the run (FatalError) once a block has reached 100 pieces, so a block
// gives at most 99 and the table of 100 never overflows. The message names
// embankment blocks also for cut blocks.
void check_piece_limit(int count);

}  // namespace setleng
