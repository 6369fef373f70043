#pragma once
// The stress of a whole embankment or cut block at position x: its outline
// divided into strip pieces, the pieces' stress added to the column
// (embankments into stress, cut blocks into cut_stress). The division does
// not depend on x, so a caller that evaluates one block at many x may divide
// it once and call add_pieces_stress itself.
#include "setleng/geometry/soil_column.h"
#include "setleng/input/input_model.h"
#include "setleng/input/notices.h"

namespace setleng {

// The division may end the run (FatalError) when a block gives 100 pieces.
void add_embankment_stress(const InputModel& model, int index, double x, soil_column_t& column,
                           Notices* notices);
void add_cut_stress(const InputModel& model, int index, double x, soil_column_t& column,
                    Notices* notices);

}  // namespace setleng
