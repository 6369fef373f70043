#pragma once
// Input from which the engine cannot compute a settlement ends the run
// before anything is written, naming the layer and what it lacks, where it
// would otherwise print 0 m (or a negative settlement) as if it had been
// found: a soil block whose settlement method reads a curve that has no
// points (e-LogP and Cc read the e-LogP curve for e0, Mv the LogMv-LogP
// curve, B.K.Hough the sand curve of its N value's class), and a reduction
// factor beta of 0 or below, which multiplies every settlement of its block.
// Only blocks that settle count: without immediate sand settlement the sand
// blocks, and every B.K.Hough and DeBeer block, settle by nothing.
//
// A missing LogCv-LogP curve is not checked here: such a position is
// computed without its time part, with a notice.
#include "setleng/input/input_model.h"

namespace setleng {

// Throws FatalError naming the first soil block (in table order) that lacks
// a curve its method reads, else the first that settles with beta <= 0.
void check_computable_input(const InputModel& model);

}  // namespace setleng
