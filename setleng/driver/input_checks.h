#pragma once
// Input that makes no sense, as a condition file written by hand or before
// the tables refused it may still hold. Each such input is named to the user
// (block, curve point or leave period) and the run goes on, since a figure
// can still be computed. Positions outside the section, which end the run,
// and the curves a position's stages read past their end are told in
// position_checks.h.
#include "setleng/input/input_model.h"
#include "setleng/input/notices.h"

namespace setleng {

// One notice for each of: an embankment or cut block whose unit weight is
// 0 or below (an empty cell is stored as 0), and a soil block's where a
// calculation uses it (weights_in_use.h); a curve that the block's method
// reads for its settlement (e-LogP for e-LogP and Cc blocks, LogMv-LogP for
// Mv blocks) with a value of 0 or below that a positive pressure reads (a
// curve of one point is a constant whatever its pressure); an e-LogP
// block's curve whose e rises with pressure; a Cc block whose Cc is 0 or
// below; a leave period of 0 days or less when the time results are asked
// for it. Each text says what the figures then are, computed as the input
// stands (a leave period counts from its own day). Run on the model the
// options have acted on, with the curves in order. A curve point that no
// figure can be read from (a pressure of 0 or below on a log scale, a Cv of
// 0 or below) is no cause here: the run ends where a position reads it
// (position_checks.h).
void tell_input_slips(const InputModel& model, Notices& notices);

}  // namespace setleng
