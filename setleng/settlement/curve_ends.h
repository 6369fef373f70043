#pragma once
// Pressures beyond the last point of a soil curve. The lookup holds the
// last point's value for any pressure above it (curve_lookup.h), so a load
// that carries a sublayer past the end of its e-LogP, LogMv-LogP or
// LogCv-LogP curve gets a settlement or a Cv read off a flat line that the
// user never drew: the engine keeps that rule and tells the user.
#include "setleng/geometry/soil_column.h"
#include "setleng/input/input_model.h"

namespace setleng {

enum class CurveKind { kELogP, kMv, kCv };

// The first sublayer (from the top) read beyond its curve's end; block -1
// when none is.
struct beyond_curve_t {
  int block = -1;  // soil-block index, 0-based
  CurveKind kind = CurveKind::kELogP;
  double pressure = 0;       // the pressure read, kN/m2
  double last_pressure = 0;  // the curve's last point, kN/m2
};

// The column as the final settlement and the units of one stage have just
// read it (pr = pc, or each sublayer's cut stress when subtract_cut_stress),
// after the units have set column.p_cv. Looked at: the e-LogP curve at P0'
// and P1 (e-LogP method) or P0' (Cc method), the LogMv-LogP curve at the
// pressure for Mv (Mv method), the LogCv-LogP curve at p_cv (consolidating
// clay). A curve of one point is a constant by intent and never beyond; an
// empty curve has its own notice.
beyond_curve_t first_beyond_curve(const InputModel& model, const soil_column_t& column, double pc,
                                  bool subtract_cut_stress);

}  // namespace setleng
