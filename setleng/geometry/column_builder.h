#pragma once
// The soil column and the cut column at one x of the section: the stacks of
// sublayers that the vertical line at x cuts from the soil-layer blocks and
// from the cut blocks, from the top down, with nested and doubled layers
// left out.
#include "setleng/geometry/soil_column.h"
#include "setleng/input/input_model.h"
#include "setleng/input/notices.h"

namespace setleng {

// Rebuilds the column at x (m) and returns the ground level there: the
// highest soil or embankment surface, -9999.99 when no block crosses x.
// Sublayers are sorted by the depth of their middle below the ground;
// p0, stress, cut_stress, cv and p_cv are left 0. A layer lying inside
// another is left out, with a notice when notices is not null; of layers
// sharing a boundary the thicker one stays, silently.
double build_soil_column(const InputModel& model, double x, soil_column_t& column,
                         Notices* notices);

// Whether the soil column at x holds a sublayer: whether some soil block's
// outline gives a span at x (nested and doubled layers never leave a
// column empty). Answers at the first such block, without building the
// column.
bool has_soil_at(const InputModel& model, double x);

// Rebuilds the cut column at x (empty when opt_cut_preload is 0), sorted by
// the level of each sublayer's middle from the top down, each with its
// pressure gamma * H (kN/m2, rounded to 0.001); returns their sum, the cut
// overburden pc (kN/m2). Nested and doubled layers as for the soil column.
double build_cut_column(const InputModel& model, double x, cut_column_t& column, Notices* notices);

}  // namespace setleng
