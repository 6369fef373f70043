#pragma once
// Input that makes no sense, as a condition file written by hand or before
// the tables refused it may still hold. Each such input is named to the user
// (block, curve point, position or leave period); the run goes on where a
// figure can still be computed and ends where none can.
#include "setleng/geometry/soil_column.h"
#include "setleng/input/input_model.h"
#include "setleng/input/notices.h"

namespace setleng {

// One notice for each of: a soil, embankment or cut block whose unit weight
// is 0 or below (an empty cell is stored as 0); an e-LogP curve of an
// e-LogP or Cc block with a void ratio of 0 or below, or (e-LogP blocks)
// whose e rises with pressure; a Cc block whose Cc is 0 or below; a Mv
// block whose LogMv-LogP curve holds a Mv of 0 or below; a leave period of
// 0 days or less when the time results are asked for it. The figures are
// then computed as the input stands (a leave period counts from its own
// day). Run on the model the options have acted on and the curves ordered.
void tell_input_slips(const InputModel& model, Notices& notices);

// Throws FatalError naming the first calculation position that lies outside
// the soil blocks' x range: there is no ground to settle.
void check_positions_in_section(const InputModel& model);

// Throws FatalError for position p when no soil block lies under its x
// (a gap between blocks): column and ground_level as the column builder
// left and returned them (-9999.99 with no block at all).
void check_ground_at_position(const InputModel& model, int p, const soil_column_t& column,
                              double ground_level);

}  // namespace setleng
