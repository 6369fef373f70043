#pragma once
// The rounding the engine computes with, here so that the section editor
// can check a value the way the engine will take it.

namespace common {

// Rounds value to a multiple of unit, symmetric about zero, to the nearest
// multiple with ties to the even multiple. A tie is a fraction within
// 0.4999..0.5001 of a unit, and about one part in 1e15 of the quotient is
// added before each floor, so values that are a hair below a multiple in
// binary still round as their decimal text suggests.
// NaN and infinities come back unchanged; a quotient at or beyond 2^53 is
// already a whole multiple and comes back as value.
double round_to(double value, double unit);

}  // namespace common
