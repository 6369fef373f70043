#pragma once
// Input whose order carries no meaning, put in the one order the engine
// computes with. A condition file written by hand, or before the tables
// refused such input, may hold a strip load with its right end typed first
// or curve points typed from the high pressure down; both mean the same as
// the ordered input, so every later step (and the echo) sees them ordered
// and gives the ordered input's figures to the byte.
#include "setleng/input/input_model.h"

namespace setleng {

// Swaps the two ends (x with its y) of every strip load whose left x lies
// right of its right x, and sorts the points of every soil curve (e-LogP,
// LogMv-LogP, LogCv-LogP, B.K.Hough) by rising pressure; points of equal
// pressure keep the order read.
void put_input_in_order(InputModel& model);

}  // namespace setleng
