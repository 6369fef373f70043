#include "setleng/settlement/final_settlement.h"

#include <algorithm>
#include <cmath>

#include "common/format.h"
#include "setleng/geometry/round_to.h"
#include "setleng/settlement/curve_lookup.h"

namespace setleng {
namespace {

// The pressures and thickness of one sublayer (see the header).
struct sublayer_load_t {
  double p0_initial = 0;  // P0', kN/m2
  double p1 = 0;          // kN/m2
  double delta_p = 0;     // dsigma - pr, kN/m2
  double thickness = 0;   // m
  bool settles = false;
};

// Blocks (0-based) whose settlement had no finite value; -1 for none.
struct undefined_terms_t {
  int no_initial_pressure = -1;
  int no_n_value = -1;
};

// trunc(1000 v) of the exact product, toward zero. The product rounded to a
// double can land on the next whole number: 10.001 is stored a hair below
// 10.001, 1000 times it rounds to 10001.0, yet it is below 10001 and gives
// 10000. Only a product that rounds to a whole number can be off, and then
// the sign of its rounding error (exact with fma) tells which side it lies.
double trunc_thousandths(double v) {
  const double p = 1000 * v;
  const double t = std::trunc(p);
  if (p != t || p == 0) return t;
  const double error = std::fma(1000.0, v, -p);
  if (p > 0 && error < 0) return t - 1;
  if (p < 0 && error > 0) return t + 1;
  return t;
}

// R(log10(P1 / P0'), 0.00001); 0 when the sublayer does not settle or P0' is
// not positive.
double log_ratio(const sublayer_load_t& s) {
  if (!s.settles || s.p0_initial <= 0) return 0;
  return round_to(std::log10(s.p1 / s.p0_initial), 0.00001);
}

// The e-LogP path on a curve: e0 at P0', e1 at P1, strain, settlement (not
// yet times beta).
elogp_row_t elogp_path(const soil_curve_t& curve, const sublayer_load_t& s) {
  elogp_row_t row;
  row.e0 = round_to(curve_value_semi_log(curve, s.p0_initial), 0.001);
  row.e1 = round_to(curve_value_semi_log(curve, s.p1), 0.001);
  if (s.settles && 1 + row.e0 > 0) {
    row.strain = round_to((row.e0 - row.e1) / (1 + row.e0), 0.0001);
  }
  row.settlement = round_to(s.thickness * row.strain, 0.001);
  return row;
}

double by_elogp_or_cc(const InputModel& model, const soil_block_t& block, int block_index, int i,
                      const sublayer_load_t& s, settlement_rows_t& rows,
                      undefined_terms_t& undefined) {
  const double beta = block.reduction_factor;
  elogp_row_t e = elogp_path(curve_number(model.elogp_curves, block.elogp_curve), s);

  cc_row_t c;
  c.e0 = e.e0;
  c.cc = block.cc;
  c.log_ratio = log_ratio(s);
  if (1 + c.e0 > 0) {
    c.settlement = round_to(block.cc / (1 + c.e0) * s.thickness * c.log_ratio, 0.001);
  }
  if (block.method == kMethodCc && s.settles && s.p0_initial <= 0 &&
      undefined.no_initial_pressure < 0) {
    undefined.no_initial_pressure = block_index;
  }

  e.settlement *= beta;
  c.settlement *= beta;
  rows.elogp_rows[i] = e;
  rows.cc_rows[i] = c;
  return block.method == kMethodCc ? c.settlement : e.settlement;
}

double by_mv(const InputModel& model, const soil_block_t& block, int i, const sublayer_load_t& s,
             settlement_rows_t& rows) {
  const double p =
      round_to(mean_pressure(model.opt_mv_pressure, s.p0_initial, s.p1, s.delta_p), 0.001);
  mv_row_t row;
  row.mv =
      round_to(curve_value_log_log(curve_number(model.mv_curves, block.mv_curve), p), 0.000001);
  row.delta_p = s.settles ? round_to(s.delta_p, 0.0001) : 0;
  row.settlement = round_to(s.thickness * row.mv * row.delta_p, 0.001) * block.reduction_factor;
  rows.mv_rows[i] = row;
  return row.settlement;
}

double by_hough(const InputModel& model, const soil_block_t& block, int i, const sublayer_load_t& s,
                settlement_rows_t& rows) {
  elogp_row_t row = elogp_path(model.hough_curves[hough_class(block.n_value)], s);
  row.settlement *= block.reduction_factor;
  rows.elogp_rows[i] = row;
  return row.settlement;
}

// DeBeer: S = P0' / N * 0.004 * H * log10(P1 / P0'). As P0' goes to 0 the
// product goes to 0, so a non-positive P0' settles 0.
double by_debeer(const soil_block_t& block, int block_index, int i, const sublayer_load_t& s,
                 settlement_rows_t& rows, undefined_terms_t& undefined) {
  elogp_row_t& row = rows.elogp_rows[i];
  row.strain = log_ratio(s);
  double settlement = 0;
  if (block.n_value > 0) {
    settlement = round_to(s.p0_initial / block.n_value * 0.004 * s.thickness * row.strain, 0.001);
  } else if (s.settles && undefined.no_n_value < 0) {
    undefined.no_n_value = block_index;
  }
  row.settlement = settlement * block.reduction_factor;
  return row.settlement;
}

void tell_undefined(const undefined_terms_t& undefined, Notices* notices) {
  if (notices == nullptr) return;
  if (undefined.no_initial_pressure >= 0) {
    notices->Notice(common::Format("S%dの初期土被り圧が0以下のため、Cc法の沈下量を0とします。",
                                   undefined.no_initial_pressure + 1),
                    "沈下量計算注意");
  }
  if (undefined.no_n_value >= 0) {
    notices->Notice(common::Format("S%dのN値が0以下のため、DeBeer法の沈下量を0とします。",
                                   undefined.no_n_value + 1),
                    kDeBeerNoticeCaption);
  }
}

double final_settlement(const InputModel& model, const soil_column_t& column, double pc,
                        bool subtract_cut_stress, settlement_rows_t& rows, Notices* notices) {
  const bool sand_settles = model.opt_sand_immediate == 1;
  undefined_terms_t undefined;
  double total = 0;
  const int count = std::clamp(column.count, 0, kMaxSublayers);
  for (int i = 0; i < count; ++i) {
    const int block_index = column.block[i];
    const soil_block_t& block = model.soil_blocks[block_index];
    const double pr = subtract_cut_stress ? column.cut_stress[i] : pc;
    const double ds = column.stress[i];
    sublayer_load_t s;
    s.p0_initial = column.p0[i] + pc;
    s.p1 = column.p0[i] + pc + ds - pr;
    s.delta_p = ds - pr;
    s.thickness = column.top[i] - column.bottom[i];
    s.settles = sublayer_settles(ds, pr);

    switch (block.method) {
      case kMethodELogP:
      case kMethodCc:
        total += by_elogp_or_cc(model, block, block_index, i, s, rows, undefined);
        break;
      case kMethodMv:
        total += by_mv(model, block, i, s, rows);
        break;
      case kMethodHough:
        if (sand_settles) total += by_hough(model, block, i, s, rows);
        break;
      case kMethodDeBeer:
        if (sand_settles) total += by_debeer(block, block_index, i, s, rows, undefined);
        break;
      default:  // non-consolidating
        break;
    }
  }
  tell_undefined(undefined, notices);
  return total;
}

}  // namespace

int hough_class(double n_value) {
  if (n_value < 4.001) return 1;
  if (n_value < 10.001) return 2;
  if (n_value < 30.001) return 3;
  if (n_value < 50.001) return 4;
  return 5;
}

const char* hough_class_name(int hough_class) {
  static constexpr const char* kNames[] = {"N=0～4", "N=4～10", "N=10～30", "N=30～50", "N>50"};
  return kNames[std::clamp(hough_class, 1, 5) - 1];
}

bool sublayer_settles(double stress, double subtracted) {
  // Compared at 0.001 kN/m2, cut toward zero, on the doubles as stored.
  return trunc_thousandths(stress) > trunc_thousandths(subtracted);
}

double mean_pressure(int rule, double p0_initial, double p1, double delta_p) {
  if (rule == 1) {
    const double product = p1 * p0_initial;
    return product > 0 ? std::sqrt(product) : 0;
  }
  return p0_initial + delta_p / 2;
}

double compute_final_settlement(const InputModel& model, const soil_column_t& column, double pc,
                                settlement_rows_t& rows, Notices* notices) {
  return final_settlement(model, column, pc, false, rows, notices);
}

double compute_final_settlement_cut_stress(const InputModel& model, const soil_column_t& column,
                                           double pc, settlement_rows_t& rows, Notices* notices) {
  return final_settlement(model, column, pc, true, rows, notices);
}

}  // namespace setleng
