#pragma once
// The results of one run that the result tables and the report writers read:
// the settlement profile along the section, and, rewritten for every
// calculation position, the position's snapshot, its stage results and its
// consolidation units stage by stage. Stage-indexed tables hold stage number
// s at index s - 1; the engine refuses stage numbers with gaps, so index
// m = 0 .. stage_count - 1 is always stage number m + 1.
//
// Units: m, kN/m2, m2/kN (Mv), m2/day (Cv), days.
#include <array>

#include "setleng/geometry/soil_column.h"
#include "setleng/input/input_model.h"
#include "setleng/settlement/consolidation_units.h"
#include "setleng/settlement/final_settlement.h"

namespace setleng {

inline constexpr int kProfilePoints = 1000;
inline constexpr int kMaxStages = 10;

// One point of the profile, every block and load acting at once.
struct profile_row_t {
  double x = 0;             // m along the section
  double ground_level = 0;  // m; -9999.99 where no block crosses x
  double settlement = 0;    // final settlement, m
};

using profile_t = std::array<profile_row_t, kProfilePoints>;

// Per stage index and sublayer (or unit).
using stage_table_t = std::array<std::array<double, kMaxSublayers>, kMaxStages>;

// The position's column as the stage loop left it.
struct position_snapshot_t {
  int layer_count = 0;                             // sublayers of the position's column
  int stage_count = 0;                             // loaded stages stored so far
  std::array<int, kMaxSublayers> block{};          // soil-block index
  std::array<double, kMaxSublayers> p0{};          // overburden at the middle, kN/m2
  std::array<double, kMaxSublayers> pc{};          // the position's cut overburden, kN/m2
  stage_table_t stress{};                          // stress increase after each stage, kN/m2
  std::array<double, kMaxSublayers> cut_stress{};  // from cut blocks, last stored stage, kN/m2
  std::array<int, kMaxSublayers> method{};         // settlement method after the sand option
  std::array<double, kMaxSublayers> thickness{};   // top - bottom, m
};

// The final-settlement figures of every sublayer after every stage.
struct stage_results_t {
  stage_table_t e0{};           // void ratio before loading (e-LogP, Cc, B.K.Hough)
  stage_table_t e1{};           // after loading (e-LogP, B.K.Hough)
  stage_table_t mv{};           // m2/kN (Mv)
  stage_table_t cc{};           // compression index (Cc)
  stage_table_t method_term{};  // strain; log pressure ratio (Cc, DeBeer); dP' kN/m2 (Mv)
  stage_table_t settlement{};   // m, times the block's reduction factor
  std::array<double, kMaxStages> stage_total{};  // settlement of the position, m
  stage_table_t p_cv{};                          // pressure at which Cv was read, kN/m2
  stage_table_t cv{};                            // m2/day, 0 where none applies
};

// The consolidation units of every stage; the unit list is the same in every
// stage of a position.
struct stage_units_t {
  int unit_count = 0;
  std::array<int, kMaxStages> start_day{};   // of each loaded stage, days
  std::array<int, kMaxStages> build_days{};  // construction days of each loaded stage
  std::array<int, kMaxUnits> block{};        // soil-block index of each unit
  stage_table_t cv{};                        // m2/day (alpha Cv with drains)
  stage_table_t h_eq{};                      // equivalent thickness H', m
  stage_table_t drain_length{};              // m
  stage_table_t settlement{};                // this stage alone, m
  stage_table_t cum_settlement{};            // all stages so far, m
};

// The time results of one position (filled by the settlement-time part of
// the position report; zeros where it did not run).
struct position_result_t {
  double settlement_at_day = 0;  // at the leave period, m
  double residual = 0;           // final minus settlement_at_day, m
  double final_settlement = 0;   // m
  int days_90 = 0;               // first day with 90 % of the final settlement
};

struct decile_row_t {
  std::array<int, 9> days{};           // first day with 10 % .. 90 %
  std::array<double, 9> settlement{};  // 10 % .. 90 % of the final settlement, m
};

struct time_results_t {
  std::array<position_result_t, kMaxPositions> position{};
  std::array<decile_row_t, kMaxPositions> decile{};
  int leave_days = 0;  // the leave period the time curves used; 0 when none ran
};

// Empties the unit table: no units, every field 0.
void clear_units(unit_table_t& units);

// Empties the column's sublayers but keeps its stress sums.
void clear_column(soil_column_t& column);

// Zeroes stress and cut_stress of all 40 sublayers.
void clear_stress(soil_column_t& column);

// Starts the snapshot of a position from its freshly built column: no
// stored stage yet, every field of the record reset first.
void store_column_snapshot(const InputModel& model, const soil_column_t& column, double pc,
                           position_snapshot_t& snapshot);

// Stores the column's stress of loaded stage index s and counts the stage.
void store_stage_stress(const soil_column_t& column, int s, position_snapshot_t& snapshot);

// Stores the final-settlement rows of stage index s by each sublayer's method,
// each element cleared first, with the column's Cv, and the total (m).
void store_stage_settlement(const InputModel& model, const soil_column_t& column,
                            const settlement_rows_t& rows, int s, double total,
                            stage_results_t& results);

// Stores the units of stage index s with the stage's start day and
// construction days.
void store_stage_units(const unit_table_t& units, int s, int start_day, int build_days,
                       stage_units_t& stage_units);

}  // namespace setleng
