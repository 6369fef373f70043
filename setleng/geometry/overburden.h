#pragma once
// Effective overburden pressure at the middle of every sublayer of a soil
// column.
#include "setleng/geometry/soil_column.h"
#include "setleng/input/input_model.h"

namespace setleng {

// Sets p0 (kN/m2) of every sublayer: half its own weight plus the whole
// weight of every other sublayer whose top lies at or above its top,
//   P0(i) = R(H(i) * g'(i) * 0.5) + sum over j of R(H(j) * g'(j)),
// with H = top - bottom (m), g' the effective unit weight of the sublayer's
// soil block (kN/m3; below the water table the user enters the submerged
// weight) and R rounding to 0.001. Embankments add nothing here; they act
// through the stress increase.
void compute_overburden(const InputModel& model, soil_column_t& column);

}  // namespace setleng
