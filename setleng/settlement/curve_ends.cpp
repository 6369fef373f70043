/*
 * Checks each curve read of a column and records it when its greatest read pressure, the larger of
 * two if two were read, lies past the curve's last point. Curves of fewer than two points and
 * pressures that are not finite are skipped.
 */
#include "setleng/settlement/curve_ends.h"

#include <algorithm>
#include <cmath>

namespace setleng {

beyond_curves_t beyond_curves(const curve_reads_t& reads) {
  beyond_curves_t found;
  for (int r = 0; r < reads.count; ++r) {
    const curve_read_t& read = reads.read[r];
    const soil_curve_t& curve = *read.curve;
    const int n = std::min(curve.count, kMaxCurvePoints);
    const double p =
        read.pressures == 2 ? std::max(read.pressure[0], read.pressure[1]) : read.pressure[0];
    if (n < 2 || !std::isfinite(p) || !(p > curve.p[n - 1])) continue;
    found.curve[found.count++] = {read.block, read.kind, p, curve.p[n - 1]};
  }
  return found;
}

}  // namespace setleng
