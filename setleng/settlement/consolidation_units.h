#pragma once
// Cv of every sublayer and the consolidation units of one loaded stage at a
// calculation position. A unit is a run of consolidating sublayers that
// drains towards the same faces, or one sublayer with vertical drains; it
// gets the Cv of its last (deepest) sublayer, an equivalent thickness
//   H' = sum over members of H_m sqrt(Cv_last / Cv_m)       (m)
// a drainage length (H'/2 both faces, H' one face, de with drains) and the
// sum of its members' settlements (m).
#include <array>

#include "setleng/geometry/soil_column.h"
#include "setleng/input/input_model.h"
#include "setleng/input/notices.h"
#include "setleng/settlement/final_settlement.h"

namespace setleng {

inline constexpr int kMaxUnits = 40;

struct unit_table_t {
  int count = 0;
  std::array<int, kMaxUnits> block{};            // soil-block index of the last member
  std::array<double, kMaxUnits> cv{};            // Cv, or alpha Cv (= Ch) with drains, m2/day
  std::array<double, kMaxUnits> h_eq{};          // equivalent thickness H', m
  std::array<double, kMaxUnits> drain_length{};  // length in the time factor, m
  std::array<double, kMaxUnits>
      settlement{};  // all stages so far; the driver makes it the increment, m
  std::array<double, kMaxUnits> cum_settlement{};  // kept by the driver, never touched here, m
};

// Whether a sublayer of the block consolidates and so reads its Cv: not
// sand, and of a method other than non-consolidating.
bool is_consolidating(const soil_block_t& block);

// Both twins set column.cv (m2/day, 0 for sand, non-consolidating sublayers
// and a missing curve) and column.p_cv (kN/m2) for every sublayer, then
// rebuild count, block, cv, h_eq, drain_length and settlement of the units
// from the rows of the same stage's final settlement.
//
// A consolidating sublayer whose LogCv-LogP curve has no points gets Cv 0;
// the first such sublayer while time_curve_missing is 0 shows the notice
// (when notices are given) and sets time_curve_missing to 1. A unit with a
// member of Cv 0 has no defined H' ratio; its H' is the plain sum of the
// thicknesses.
//
// pr = pc (opt_cut_stress 0) in the first twin, cut_stress[i] in the second.
void prepare_consolidation(const InputModel& model, double pc, const settlement_rows_t& rows,
                           soil_column_t& column, unit_table_t& units, int& time_curve_missing,
                           Notices* notices);
void prepare_consolidation_cut_stress(const InputModel& model, double pc,
                                      const settlement_rows_t& rows, soil_column_t& column,
                                      unit_table_t& units, int& time_curve_missing,
                                      Notices* notices);

}  // namespace setleng
