#pragma once
// Final settlement of every sublayer of a soil column by the settlement
// method of its soil block, and their sum. Pressures kN/m2, lengths and
// settlements m; a settlement (compression) is positive.
//
// Pressures of sublayer i, with pr the subtracted pressure (pc in the first
// twin, cut_stress[i] in the second):
//   P0' = P0 + pc                 (the cut overburden counts as preload)
//   P1  = P0 + pc + dsigma - pr
//   dP  = dsigma - pr,   H = top - bottom.
// A sublayer settles only when trunc(1000 dsigma) > trunc(1000 pr); when it
// does not, its pressure term (strain, log ratio, dP) and settlement are 0
// while e0, e1, Cc and Mv are still computed and stored.
// Every stored and summed sublayer settlement is the rounded settlement
// times the block's reduction factor beta.
#include <array>

#include "setleng/geometry/soil_column.h"
#include "setleng/input/input_model.h"
#include "setleng/input/notices.h"

namespace setleng {

// Settlement methods as the condition file numbers them.
enum SoilMethod : int {
  kMethodELogP = 0,
  kMethodCc = 1,
  kMethodMv = 2,
  kMethodHough = 3,
  kMethodNone = 4,  // non-consolidating
  kMethodDeBeer = 5,
};

struct elogp_row_t {  // e-LogP, Cc, B.K.Hough and DeBeer sublayers
  double e0 = 0;
  double e1 = 0;
  double strain = 0;      // (e0 - e1) / (1 + e0); DeBeer: log10(P1 / P0')
  double settlement = 0;  // m, times beta
};

struct cc_row_t {  // e-LogP and Cc sublayers
  double e0 = 0;
  double cc = 0;
  double log_ratio = 0;   // log10(P1 / P0')
  double settlement = 0;  // m, times beta
};

struct mv_row_t {         // Mv sublayers
  double mv = 0;          // m2/kN
  double delta_p = 0;     // kN/m2
  double settlement = 0;  // m, times beta
};

// The per-sublayer results of the last call, indexed like the column. A call
// writes a row only for a sublayer whose method fills that table; other rows
// keep what they held.
struct settlement_rows_t {
  std::array<elogp_row_t, kMaxSublayers> elogp_rows{};
  std::array<cc_row_t, kMaxSublayers> cc_rows{};
  std::array<mv_row_t, kMaxSublayers> mv_rows{};
};

// B.K.Hough density class 1..5 of an N value: below 4.001, 10.001, 30.001,
// 50.001, above.
int hough_class(double n_value);

// The N values of density class 1..5 as the sand curves' table heads them
// ("N=0～4" .. "N>50"), for messages that name a sand curve.
const char* hough_class_name(int hough_class);

// The two twins: pr = pc (opt_cut_stress 0) and pr = cut_stress[i]
// (opt_cut_stress 1). They return the sum of the sublayer settlements (m).
//
// Where a term has no finite value the sublayer's settlement is 0 and
// notices, when given, hear of it once per call: a log ratio with P0' <= 0
// (Cc and DeBeer) and a DeBeer block with N <= 0, the latter under a caption
// of its own (kDeBeerNoticeCaption). A void ratio e0 <= -1 gives strain and
// Cc settlement 0.
inline constexpr const char* kDeBeerNoticeCaption = "DeBeer法注意";
double compute_final_settlement(const InputModel& model, const soil_column_t& column, double pc,
                                settlement_rows_t& rows, Notices* notices);
double compute_final_settlement_cut_stress(const InputModel& model, const soil_column_t& column,
                                           double pc, settlement_rows_t& rows, Notices* notices);

// Whether a sublayer with stress increase dsigma settles when pr is
// subtracted: trunc(1000 dsigma) > trunc(1000 pr).
bool sublayer_settles(double stress, double subtracted);

// The pressure at which Mv and Cv are read (kN/m2), before rounding:
// rule 1 sqrt(P1 P0') (0 when the product is not positive), rule 0
// P0' + (dsigma - pr) / 2.
double mean_pressure(int rule, double p0_initial, double p1, double delta_p);

}  // namespace setleng
