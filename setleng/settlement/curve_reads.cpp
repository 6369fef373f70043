/*
 * For each sublayer of a column it lists which soil curve the settlement method and the
 * consolidation units read, and at which pressures. The pressures are worked out the same way
 * final_settlement works them, P0' = p0 + pc and P1 = P0' + dsigma - pr, so a check on these reads
 * sees the figures the settlement takes. Each sublayer adds at most one settlement-curve read,
 * then one Cv read.
 */
#include "setleng/settlement/curve_reads.h"

#include <algorithm>

#include "setleng/geometry/round_to.h"
#include "setleng/settlement/consolidation_units.h"
#include "setleng/settlement/curve_lookup.h"
#include "setleng/settlement/final_settlement.h"

namespace setleng {
namespace {

void add(curve_reads_t& reads, int i, int b, CurveKind kind, const soil_curve_t& curve,
         double first, double second, int pressures, bool settles) {
  // count grows without a bound here; the array holds 2 * kMaxSublayers reads and a clamped
  // sublayer adds at most two, so it cannot pass the end.
  reads.read[reads.count++] = {i, b, kind, &curve, {first, second}, pressures, settles};
}

}  // namespace

curve_reads_t curves_read(const InputModel& model, const soil_column_t& column, double pc,
                          bool subtract_cut_stress) {
  curve_reads_t reads;
  const int count = std::clamp(column.count, 0, kMaxSublayers);
  for (int i = 0; i < count; ++i) {
    const int b = column.block[i];
    const soil_block_t& block = model.soil_blocks[b];
    const double pr = subtract_cut_stress ? column.cut_stress[i] : pc;
    const double ds = column.stress[i];
    const double p0_initial = column.p0[i] + pc;  // P0', kN/m2
    const double p1 = p0_initial + ds - pr;       // P1, kN/m2
    const bool settles = sublayer_settles(ds, pr);
    switch (block.method) {
      case kMethodELogP:
        add(reads, i, b, CurveKind::kELogP, curve_number(model.elogp_curves, block.elogp_curve),
            p0_initial, p1, 2, settles);
        break;
      case kMethodCc:
        add(reads, i, b, CurveKind::kELogP, curve_number(model.elogp_curves, block.elogp_curve),
            p0_initial, 0, 1, settles);
        break;
      case kMethodMv:
        add(reads, i, b, CurveKind::kMv, curve_number(model.mv_curves, block.mv_curve),
            round_to(mean_pressure(model.opt_mv_pressure, p0_initial, p1, ds - pr), 0.001), 0, 1,
            settles);
        break;
      case kMethodHough:
        if (model.opt_sand_immediate == 1) {
          add(reads, i, b, CurveKind::kHough, model.hough_curves[hough_class(block.n_value)],
              p0_initial, p1, 2, settles);
        }
        break;
      // DeBeer blocks read no curve, and neither do non-consolidating ones.
      default:
        break;
    }
    if (is_consolidating(block)) {
      add(reads, i, b, CurveKind::kCv, curve_number(model.cv_curves, block.cv_curve),
          column.p_cv[i], 0, 1, settles);
    }
  }
  return reads;
}

}  // namespace setleng
