#pragma once
#include <optional>

namespace brelpred {

// Rounds x to a multiple of unit the way every fit result is rounded:
// q = x / unit, result = sign(q) * Int(|q| + 0.501) * unit with Int cutting
// towards zero. The addend is 0.501, not 0.5, so a fraction of 0.499 or more
// already rounds away from zero (3.499 units give 4, 3.4989 give 3).
// Nothing when unit is 0 or a step leaves the finite doubles.
std::optional<double> RoundValue(double x, double unit);

}  // namespace brelpred
