/*
 * Reads each sublayer's Cv at the pressure the option selects, then groups the consolidating
 * sublayers from top to bottom into units and writes each unit into the unit table. read_cv runs
 * first because close_unit weighs the thicknesses by column.cv. A unit starts only at a
 * consolidating sublayer and ends after any sublayer that unit_ends_after marks, so every member
 * consolidates. The two public twins share prepare and differ only in where pr comes from.
 */
#include "setleng/settlement/consolidation_units.h"

#include <algorithm>
#include <cmath>

#include "setleng/geometry/round_to.h"
#include "setleng/settlement/consolidation_degree.h"
#include "setleng/settlement/curve_lookup.h"

namespace setleng {
namespace {

bool is_sand(const soil_block_t& b) {
  return b.soil_type == 1;
}

// First pass: Cv of each sublayer at the pressure the option selects.
void read_cv(const InputModel& model, double pc, bool subtract_cut_stress, soil_column_t& column,
             int count, int& time_curve_missing, Notices* notices) {
  for (int i = 0; i < count; ++i) {
    const soil_block_t& block = model.soil_blocks[column.block[i]];
    // pr is the relief taken off the load. Example: p0 50, pc 10, ds 30 and pr 10 give p0_initial
    // 60 and p1 80 kN/m2.
    const double pr = subtract_cut_stress ? column.cut_stress[i] : pc;
    const double ds = column.stress[i];
    const double p0_initial = column.p0[i] + pc;
    const double p1 = column.p0[i] + pc + ds - pr;
    const double p = round_to(mean_pressure(model.opt_cv_pressure, p0_initial, p1, ds - pr), 0.001);
    column.p_cv[i] = p;
    // These sublayers keep their p_cv but read no curve and get Cv 0.
    if (!is_consolidating(block)) {
      column.cv[i] = 0;
      continue;
    }
    const soil_curve_t& curve = curve_number(model.cv_curves, block.cv_curve);
    double cv = 0;
    if (curve.count <= 0) {
      // The notice shows only while the caller's flag is still 0, so a flag kept across calls
      // gives it once.
      if (time_curve_missing != 1 && notices != nullptr) {
        notices->Notice("未登録の土層があります。時間曲線を作成できません。", "LogCv-LogP曲線");
      }
      time_curve_missing = 1;
    } else {
      cv = curve_value_log_log(curve, p);
    }
    column.cv[i] = round_to(cv, 0.000001);
  }
}

// The member's settlement row of its method, rounded to 0.001 m.
double member_settlement(int method, int i, const settlement_rows_t& rows) {
  // Only the row of the member's own method counts; any other method adds 0.
  switch (method) {
    case kMethodELogP:
      return round_to(rows.elogp_rows[i].settlement, 0.001);
    case kMethodCc:
      return round_to(rows.cc_rows[i].settlement, 0.001);
    case kMethodMv:
      return round_to(rows.mv_rows[i].settlement, 0.001);
    default:
      return 0;
  }
}

// Closes the unit of members[0..n) whose last member is the deepest.
void close_unit(const InputModel& model, const soil_column_t& column, const settlement_rows_t& rows,
                const int* members, int n, unit_table_t& units) {
  const int last = members[n - 1];
  const soil_block_t& block = model.soil_blocks[column.block[last]];
  const double cv_last = column.cv[last];

  // A Cv of 0 would make cv_last / column.cv[m] divide by zero or weigh a member by zero, so the
  // ratio needs every Cv positive.
  bool ratio_defined = cv_last > 0;
  for (int k = 0; k < n && ratio_defined; ++k) ratio_defined = column.cv[members[k]] > 0;

  double h_sum = 0;
  double settlement = 0;
  for (int k = 0; k < n; ++k) {
    const int m = members[k];
    const double h = column.top[m] - column.bottom[m];
    // Example: members of 2 m at Cv 0.01 and 1 m at Cv 0.04 (the last) give 2 sqrt(4) + 1 = 5 m.
    h_sum += ratio_defined ? h * std::sqrt(cv_last / column.cv[m]) : h;
    settlement += member_settlement(model.soil_blocks[column.block[m]].method, m, rows);
  }

  const int u = units.count;
  units.settlement[u] = settlement;
  units.block[u] = column.block[last];
  units.cv[u] = has_drains(block) ? cv_last * block.ch_ratio : cv_last;
  units.h_eq[u] = round_to(h_sum, 0.001);
  // Drainage 0 halves the rounded H' (5 m gives 2.5 m); any other value takes the unrounded sum.
  // With drains the length becomes the pattern's influence diameter.
  double length = block.drainage == 0 ? round_to(units.h_eq[u] / 2, 0.001) : h_sum;
  if (has_drains(block)) {
    length = drain_influence_diameter(block.improvement, block.drain_spacing, length);
  }
  units.drain_length[u] = round_to(length, 0.001);
  ++units.count;
}

// Whether the unit ends after sublayer i.
bool unit_ends_after(const InputModel& model, const soil_column_t& column, int i, int count) {
  if (i == count - 1) return true;
  const soil_block_t& here = model.soil_blocks[column.block[i]];
  const soil_block_t& next = model.soil_blocks[column.block[i + 1]];
  // Drains on either side end the unit, so a drained sublayer stands alone. A sand or non-settling
  // next sublayer, or a change of drainage, also ends it.
  return has_drains(here) || has_drains(next) || is_sand(next) || next.drainage != here.drainage ||
         next.method == kMethodNone;
}

void prepare(const InputModel& model, double pc, bool subtract_cut_stress,
             const settlement_rows_t& rows, soil_column_t& column, unit_table_t& units,
             int& time_curve_missing, Notices* notices) {
  // Clamped so the loops never index past the column's arrays.
  const int count = std::clamp(column.count, 0, kMaxSublayers);
  read_cv(model, pc, subtract_cut_stress, column, count, time_curve_missing, notices);

  // Only count, settlement and drain_length are reset; the other fields of slots beyond count keep
  // their earlier values.
  units.count = 0;
  units.settlement.fill(0);
  units.drain_length.fill(0);
  std::array<int, kMaxSublayers> members;
  int n = 0;
  for (int i = 0; i < count; ++i) {
    if (n == 0 && !is_consolidating(model.soil_blocks[column.block[i]])) continue;
    members[n++] = i;
    if (unit_ends_after(model, column, i, count)) {
      close_unit(model, column, rows, members.data(), n, units);
      n = 0;
    }
  }
}

}  // namespace

bool is_consolidating(const soil_block_t& b) {
  return !is_sand(b) && b.method != kMethodNone;
}

void prepare_consolidation(const InputModel& model, double pc, const settlement_rows_t& rows,
                           soil_column_t& column, unit_table_t& units, int& time_curve_missing,
                           Notices* notices) {
  prepare(model, pc, false, rows, column, units, time_curve_missing, notices);
}

void prepare_consolidation_cut_stress(const InputModel& model, double pc,
                                      const settlement_rows_t& rows, soil_column_t& column,
                                      unit_table_t& units, int& time_curve_missing,
                                      Notices* notices) {
  prepare(model, pc, true, rows, column, units, time_curve_missing, notices);
}

}  // namespace setleng
