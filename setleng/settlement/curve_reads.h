#pragma once
// The soil curves a column's sublayers read in one stage, and the pressures
// they read them at, as the final settlement and the consolidation units
// read them: the e-LogP curve at P0' and P1 (e-LogP method) or at P0' (Cc
// method), the LogMv-LogP curve at the pressure for Mv (Mv method), the sand
// curve of the block's N-value class at P0' and P1 (B.K.Hough method with
// immediate sand settlement), the LogCv-LogP curve at the pressure the units
// read Cv at (consolidating clay). What the run tells or refuses about a
// curve it reads (curve_ends.h, the driver's position checks) is decided
// on these.
#include <array>

#include "setleng/geometry/soil_column.h"
#include "setleng/input/input_model.h"

namespace setleng {

enum class CurveKind { kELogP, kMv, kCv, kHough };

// One curve one sublayer reads.
struct curve_read_t {
  int sublayer = 0;
  int block = -1;  // soil-block index, 0-based
  CurveKind kind = CurveKind::kELogP;
  const soil_curve_t* curve = nullptr;
  std::array<double, 2> pressure{};  // kN/m2, in the order read
  int pressures = 0;                 // 1 or 2
  // Whether the sublayer settles, so that the figure of the settlement curve
  // depends on what is read (a sublayer that does not settle settles 0).
  bool settles = false;
};

// Every curve a column reads, sublayers from the top: for each sublayer its
// settlement curve first, then its LogCv-LogP curve (column.p_cv as the
// units set it).
struct curve_reads_t {
  int count = 0;
  std::array<curve_read_t, 2 * kMaxSublayers> read{};
};

// The column with cut overburden pc as the final settlement and the units
// of one stage read it (pr = pc, or each sublayer's cut stress when
// subtract_cut_stress).
curve_reads_t curves_read(const InputModel& model, const soil_column_t& column, double pc,
                          bool subtract_cut_stress);

}  // namespace setleng
