#include "setleng/settlement/curve_ends.h"

#include <algorithm>
#include <cmath>

#include "setleng/geometry/round_to.h"
#include "setleng/settlement/curve_lookup.h"
#include "setleng/settlement/final_settlement.h"

namespace setleng {
namespace {

// Adds the curve when the pressure lies past the last point of a curve of
// two points or more.
void add_if_beyond(const soil_curve_t& curve, double p, int block, CurveKind kind,
                   beyond_curves_t& found) {
  const int n = std::min(curve.count, kMaxCurvePoints);
  if (n < 2 || !std::isfinite(p) || !(p > curve.p[n - 1])) return;
  found.curve[found.count++] = {block, kind, p, curve.p[n - 1]};
}

}  // namespace

beyond_curves_t beyond_curves(const InputModel& model, const soil_column_t& column, double pc,
                              bool subtract_cut_stress) {
  beyond_curves_t found;
  const int count = std::clamp(column.count, 0, kMaxSublayers);
  for (int i = 0; i < count; ++i) {
    const int b = column.block[i];
    const soil_block_t& block = model.soil_blocks[b];
    const double pr = subtract_cut_stress ? column.cut_stress[i] : pc;
    const double ds = column.stress[i];
    const double p0_initial = column.p0[i] + pc;  // P0', kN/m2
    const double p1 = p0_initial + ds - pr;       // P1, kN/m2
    switch (block.method) {
      case kMethodELogP:
        add_if_beyond(curve_number(model.elogp_curves, block.elogp_curve), std::max(p0_initial, p1),
                      b, CurveKind::kELogP, found);
        break;
      case kMethodCc:
        add_if_beyond(curve_number(model.elogp_curves, block.elogp_curve), p0_initial, b,
                      CurveKind::kELogP, found);
        break;
      case kMethodMv:
        add_if_beyond(
            curve_number(model.mv_curves, block.mv_curve),
            round_to(mean_pressure(model.opt_mv_pressure, p0_initial, p1, ds - pr), 0.001), b,
            CurveKind::kMv, found);
        break;
      case kMethodHough:
        if (model.opt_sand_immediate == 1) {
          add_if_beyond(model.hough_curves[hough_class(block.n_value)], std::max(p0_initial, p1), b,
                        CurveKind::kHough, found);
        }
        break;
      default:
        break;
    }
    if (block.soil_type == 0 && block.method != kMethodNone)
      add_if_beyond(curve_number(model.cv_curves, block.cv_curve), column.p_cv[i], b,
                    CurveKind::kCv, found);
  }
  return found;
}

}  // namespace setleng
