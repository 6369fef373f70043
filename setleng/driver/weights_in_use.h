#pragma once
// Which soil blocks' unit weights a calculation uses. A block's weight
// enters the overburden P0 of its own sublayers and of every sublayer whose
// top lies at or below the top of one of its sublayers; only the settlement
// methods and the Cv curves read P0. A layer that nothing reads and that
// lies above nothing that is read (a non-consolidating bottom layer) may
// have any weight, a blank one (0) included.
#include <array>

#include "setleng/input/input_model.h"

namespace setleng {

// Whether a calculation reads the overburden of the block's sublayers: its
// settlement (e-LogP, Cc, Mv; B.K.Hough and DeBeer with immediate sand
// settlement) or its Cv (a layer that consolidates and is not sand). Run on
// the model the options have acted on.
bool reads_overburden(const InputModel& model, const soil_block_t& block);

// For each soil block, whether its weight enters an overburden that is
// read, at some profile point or calculation position. Blocks that read
// their own overburden need no look at the section; when some block does
// not, the columns at those x are built to look for it above a layer that
// is read (as long as a tenth of a profile takes).
std::array<bool, kMaxBlocks> soil_weights_in_use(const InputModel& model);

}  // namespace setleng
