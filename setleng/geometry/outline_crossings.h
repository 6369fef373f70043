#pragma once
// Where a block's outline crosses the vertical line at x (from y = +1000 to
// y = -1000 m), and the spans of the block along that line: pairs of
// neighbouring crossings whose middle lies inside the clockwise outline.
#include "setleng/geometry/soil_column.h"
#include "setleng/input/input_model.h"

namespace setleng {

// A block's outline may cross one vertical at most this often.
inline constexpr int kMaxCrossings = 40;

// The highest and lowest crossing of an outline with the vertical (m,
// rounded to 0.001); top -9999.99 and bottom 9999.99 when it has none.
struct span_t {
  double top = -9999.99;
  double bottom = 9999.99;
};

// Appends the sublayers of soil_blocks[block] at x to the column (top,
// bottom and block set, nothing sorted) and returns the block's span.
// A sublayer beyond the 40th, or an outline crossing the vertical more
// than 40 times, ends the run by FatalError with a message.
span_t add_soil_spans(const InputModel& model, int block, double x, soil_column_t& column);

// The same for cut_blocks[block] into the cut column.
span_t add_cut_spans(const InputModel& model, int block, double x, cut_column_t& column);

// The span of emb_blocks[block] at x; appends nothing.
span_t embankment_span_at(const InputModel& model, int block, double x);

}  // namespace setleng
