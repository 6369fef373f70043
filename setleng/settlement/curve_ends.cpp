#include "setleng/settlement/curve_ends.h"

#include <algorithm>

#include "setleng/geometry/round_to.h"
#include "setleng/settlement/curve_lookup.h"
#include "setleng/settlement/final_settlement.h"

namespace setleng {
namespace {

// The greatest of the pressures, when it lies past the last point of a
// curve of two points or more; 0 when none does.
double beyond(const soil_curve_t& curve, double p) {
  const int n = std::min(curve.count, kMaxCurvePoints);
  if (n < 2 || p <= curve.p[n - 1]) return 0;
  return p;
}

double last_pressure(const soil_curve_t& curve) {
  return curve.p[std::min(curve.count, kMaxCurvePoints) - 1];
}

}  // namespace

beyond_curve_t first_beyond_curve(const InputModel& model, const soil_column_t& column, double pc,
                                  bool subtract_cut_stress) {
  const int count = std::clamp(column.count, 0, kMaxSublayers);
  for (int i = 0; i < count; ++i) {
    const int b = column.block[i];
    const soil_block_t& block = model.soil_blocks[b];
    const double pr = subtract_cut_stress ? column.cut_stress[i] : pc;
    const double ds = column.stress[i];
    const double p0_initial = column.p0[i] + pc;  // P0', kN/m2
    const double p1 = p0_initial + ds - pr;       // P1, kN/m2
    beyond_curve_t found{b, CurveKind::kELogP, 0, 0};
    const soil_curve_t* curve = nullptr;
    switch (block.method) {
      case kMethodELogP:
        curve = &curve_number(model.elogp_curves, block.elogp_curve);
        found.pressure = beyond(*curve, std::max(p0_initial, p1));
        break;
      case kMethodCc:
        curve = &curve_number(model.elogp_curves, block.elogp_curve);
        found.pressure = beyond(*curve, p0_initial);
        break;
      case kMethodMv:
        found.kind = CurveKind::kMv;
        curve = &curve_number(model.mv_curves, block.mv_curve);
        found.pressure = beyond(
            *curve, round_to(mean_pressure(model.opt_mv_pressure, p0_initial, p1, ds - pr), 0.001));
        break;
      default:
        break;
    }
    if (found.pressure == 0 && block.soil_type == 0 && block.method != kMethodNone) {
      found.kind = CurveKind::kCv;
      curve = &curve_number(model.cv_curves, block.cv_curve);
      found.pressure = beyond(*curve, column.p_cv[i]);
    }
    if (found.pressure != 0) {
      found.last_pressure = last_pressure(*curve);
      return found;
    }
  }
  return {};
}

}  // namespace setleng
