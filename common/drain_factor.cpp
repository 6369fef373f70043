#include "common/drain_factor.h"

#include <cmath>

#include "common/round_to.h"

namespace common {

double drain_influence_diameter(int pattern, double spacing, double otherwise) {
  if (pattern == 1) return round_to(1.05 * spacing, 0.001);
  if (pattern == 2) return round_to(1.128 * spacing, 0.001);
  return otherwise;
}

double drain_factor_f(int pattern, double spacing, double diameter) {
  if (pattern == 0 || !(diameter > 0)) return 0;
  const double de = drain_influence_diameter(pattern, spacing, 0);
  const double n = round_to(de / diameter, 0.001);
  if (!(n > 1)) return 0;
  const double n2 = n * n;
  return round_to(n2 / (n2 - 1) * std::log(n) - (3 * n2 - 1) / (4 * n2), 0.001);
}

}  // namespace common
