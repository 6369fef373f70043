#include "kosmcalc/model/round_off.h"

#include <cmath>

namespace kosmcalc::model {

double RoundOff(double value, double unit, std::int16_t /*mode*/) {
  double q = value / unit;
  double sign = 1;
  if (q < 0) {
    sign = -1;
    q = -q;
  }
  const double k = std::trunc(q + 0.501);
  if (k == 0) return 0.0;  // no negative zero, which would print as "-0.000"
  // 1 / 0.001 is 1000 within one ulp; dividing the whole count by 1000 gives
  // the correctly rounded decimal, where k * 0.001 can be one ulp off.
  const double per_unit = 1.0 / unit;
  const double whole = std::round(per_unit);
  if (whole >= 1 && std::fabs(per_unit - whole) <= 1e-9 * whole) return sign * k / whole;
  return sign * k * unit;
}

}  // namespace kosmcalc::model
