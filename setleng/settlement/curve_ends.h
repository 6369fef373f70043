#pragma once
// Pressures beyond the last point of a soil curve. The lookup holds the
// last point's value for any pressure above it (curve_lookup.h), so a load
// that carries a sublayer past the end of its e-LogP, LogMv-LogP,
// LogCv-LogP or sand (B.K.Hough) curve gets a settlement or a Cv read off a
// flat line that the user never drew: the engine keeps that rule and tells
// the user.
#include <array>

#include "setleng/settlement/curve_reads.h"

namespace setleng {

// One curve read beyond its end.
struct beyond_curve_t {
  int block = -1;  // soil-block index, 0-based
  CurveKind kind = CurveKind::kELogP;
  double pressure = 0;       // the greatest pressure read past the end, kN/m2
  double last_pressure = 0;  // the curve's last point, kN/m2
};

// Every curve a column read beyond its end, in the order of curves_read.
struct beyond_curves_t {
  int count = 0;
  std::array<beyond_curve_t, 2 * kMaxSublayers> curve{};
};

// The curves a column reads (curves_read, curve_reads.h) whose greatest
// pressure lies past the last point. A curve of one point is a constant by
// intent and never beyond; an empty curve has its own notice. A pressure
// that is not finite is left to the check of the results' range.
beyond_curves_t beyond_curves(const curve_reads_t& reads);

}  // namespace setleng
