#pragma once
// Rounding of coordinates and factors to a unit (every caller uses 0.001).
#include <cstdint>

namespace kosmcalc::model {

// value rounded to a multiple of unit: the magnitude plus 0.501 units,
// truncated, with the sign put back, so 0.499 units and more round away from
// zero. The multiple is formed as count / (1 / unit) when 1 / unit is whole,
// so RoundOff(x, 0.001, 0) is exactly the double that its three-decimal text
// reads back as. mode is 0 in every call. unit must not be 0.
double RoundOff(double value, double unit, std::int16_t mode = 0);

}  // namespace kosmcalc::model
