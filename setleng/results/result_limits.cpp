/*
 * Checks computed figures against kMaxResultMagnitude and turns each out-of-range value or
 * unusable input into a FatalError whose message names the position (or the profile's x), the
 * stage and the layer. The check functions scan the figures in a fixed order and throw at the
 * first failure, so the message names the first failing layer in that order. position_text and
 * layer_text build the shared parts of every message, and beyond_text is reused by
 * cv_rounds_to_zero so both decile-day failures open with the same sentence.
 */
#include "setleng/results/result_limits.h"

#include <cmath>
#include <string>

#include "common/cp932.h"
#include "common/format.h"
#include "setleng/input/notices.h"
#include "setleng/settlement/consolidation_degree.h"

namespace setleng {
namespace {

// NaN compares false and an infinity exceeds the bound, so both fail; a value of exactly 1e15
// still passes.
bool within(double value) {
  return std::fabs(value) <= kMaxResultMagnitude;  // false for NaN too
}

// "S3 層" for a soil block index, "K2 層" for a cut block, "全層" for the
// column as a whole (no single sublayer's figures are out of bounds).
std::string layer_text(char kind, int block) {
  // A negative block stands for the whole column, used when no single sublayer's figures account
  // for the overflow.
  if (block < 0) return "全層";
  // Block indices are 0-based, so block 2 of kind 'S' prints as S3.
  return common::Format("%c%d 層", kind, block + 1);
}

[[noreturn]] void overflow_at_profile(double x, const std::string& layer) {
  throw FatalError{
      common::Format("沈下量分布の計算で、x=%1.3lfm の%sの計算値が扱える範囲を超えました。", x,
                     layer.c_str()),
      "error"};
}

// "計算位置「No.1」(x=2.500m)の2段目で、" (no stage for stage 0).
std::string position_text(const EngineRun& run, int p, int stage) {
  // Stage 0 marks a figure not tied to a loaded stage, such as a cut pressure or an overburden, so
  // the stage phrase is left out.
  const std::string where = stage > 0 ? common::Format("の%d段目で、", stage) : std::string("で、");
  return position_name(run.model, p) + where;
}

// "計算位置「No.1」(x=2.500m)の1段目で、S2 層の圧密日数が扱える範囲（3652500日）を超えました。"
std::string beyond_text(const EngineRun& run, int p, int stage, int block, int max_day) {
  return common::Format("%s%sの圧密日数が扱える範囲（%d日）を超えました。",
                        position_text(run, p, stage).c_str(), layer_text('S', block).c_str(),
                        max_day);
}

[[noreturn]] void overflow_at_position(const EngineRun& run, int p, int stage,
                                       const std::string& layer) {
  throw FatalError{common::Format("%s%sの計算値が扱える範囲を超えました。",
                                  position_text(run, p, stage).c_str(), layer.c_str()),
                   "error"};
}

// The settlement of sublayer i that the column's total took from the rows.
double row_settlement(const InputModel& model, const soil_column_t& column,
                      const settlement_rows_t& rows, int i) {
  // Dispatches on the sublayer's soil-block method to the row array that method's settlement was
  // written to.
  switch (model.soil_blocks[column.block[i]].method) {
    case kMethodCc:
      return rows.cc_rows[i].settlement;
    case kMethodMv:
      return rows.mv_rows[i].settlement;
    // e-LogP, B.K.Hough and DeBeer all keep their figures in the e-LogP rows.
    case kMethodELogP:
    case kMethodHough:
    case kMethodDeBeer:
      return rows.elogp_rows[i].settlement;
    // Other methods add no settlement, so their settlement term never fails the check.
    default:
      return 0;
  }
}

// Every figure of sublayer i of stage index m that the position report
// prints.
bool sublayer_within(const position_snapshot_t& sn, const stage_results_t& r, int m, int i) {
  // stress and cut_stress come from the snapshot, the other eight figures from the stage results;
  // all ten must be within the bound.
  return within(sn.stress[m][i]) && within(sn.cut_stress[i]) && within(r.e0[m][i]) &&
         within(r.e1[m][i]) && within(r.mv[m][i]) && within(r.cc[m][i]) &&
         within(r.method_term[m][i]) && within(r.settlement[m][i]) && within(r.p_cv[m][i]) &&
         within(r.cv[m][i]);
}

// Every figure of unit j of stage index m that the consolidation report
// prints or the time curves sum, the drain factors included.
bool unit_within(const InputModel& model, const stage_units_t& su, int m, int j) {
  // The stored unit figures are checked first; the drain factors are not stored, so they are
  // derived below.
  if (!(within(su.cv[m][j]) && within(su.h_eq[m][j]) && within(su.drain_length[m][j]) &&
        within(su.settlement[m][j]) && within(su.cum_settlement[m][j])))
    return false;
  const soil_block_t& block = model.soil_blocks[su.block[j]];
  // Derived from the block's improvement, spacing, diameter and kc/kw with this stage's equivalent
  // thickness, so f and l are checked for the same inputs.
  const drain_factors_t df = drain_factors(block.improvement, block.drain_spacing,
                                           block.drain_diameter, block.kc_kw, su.h_eq[m][j]);
  return within(df.f) && within(df.l);
}

}  // namespace

std::string position_name(const InputModel& model, int p) {
  const calc_position_t& position = model.positions[p];
  return common::Format("計算位置「%s」(x=%1.3lfm)", common::FromCp932(position.name).c_str(),
                        position.x);
}

void check_profile_point(const InputModel& model, const soil_column_t& column,
                         const settlement_rows_t& rows, const profile_row_t& row) {
  // The usual case returns here; the sublayer scan runs only to choose which layer the message
  // names.
  if (within(row.ground_level) && within(row.settlement)) return;
  // Clamped so a count above the array size never indexes past kMaxSublayers.
  const int count = column.count < kMaxSublayers ? column.count : kMaxSublayers;
  for (int i = 0; i < count; ++i) {
    if (!within(column.p0[i]) || !within(column.stress[i]) || !within(column.cut_stress[i]) ||
        !within(row_settlement(model, column, rows, i)))
      overflow_at_profile(row.x, layer_text('S', column.block[i]));
  }
  // Every sublayer passed yet the row failed, so the message names the whole column.
  overflow_at_profile(row.x, layer_text('S', -1));
}

void check_position_results(const EngineRun& run, int p, const profile_row_t& row) {
  const position_snapshot_t& sn = run.snapshot;
  const int layers = sn.layer_count < kMaxSublayers ? sn.layer_count : kMaxSublayers;
  const cut_column_t& cut = run.cut_column;
  const int cuts = cut.count < kMaxSublayers ? cut.count : kMaxSublayers;
  // The order of checks fixes which layer a message names: cut pressures, the position's pc, each
  // sublayer's overburden, then stage by stage, and the profile row last.
  for (int i = 0; i < cuts; ++i) {
    if (!within(cut.pressure[i])) overflow_at_position(run, p, 0, layer_text('K', cut.block[i]));
  }
  // The position's cut overburden is reported against the cut layers as a whole (K with block -1).
  if (!within(run.model.positions[p].pc)) overflow_at_position(run, p, 0, layer_text('K', -1));
  for (int i = 0; i < layers; ++i) {
    if (!within(sn.p0[i]) || !within(sn.pc[i]))
      overflow_at_position(run, p, 0, layer_text('S', sn.block[i]));
  }
  const stage_results_t& r = run.stage_results;
  const stage_units_t& su = run.stage_units;
  const int units = su.unit_count < kMaxUnits ? su.unit_count : kMaxUnits;
  const int stages = sn.stage_count < kMaxStages ? sn.stage_count : kMaxStages;
  // Stage index m is printed as stage m + 1, since stored stages have no gaps.
  for (int m = 0; m < stages; ++m) {
    for (int i = 0; i < layers; ++i) {
      if (!sublayer_within(sn, r, m, i))
        overflow_at_position(run, p, m + 1, layer_text('S', sn.block[i]));
    }
    for (int j = 0; j < units; ++j) {
      if (!unit_within(run.model, su, m, j))
        overflow_at_position(run, p, m + 1, layer_text('S', su.block[j]));
    }
    // The stage total sums the sublayers, so it can pass the bound even when each of them is
    // within it.
    if (!within(r.stage_total[m])) overflow_at_position(run, p, m + 1, layer_text('S', -1));
  }
  // The position's row is checked last and reported without a stage.
  if (!within(row.ground_level) || !within(row.settlement))
    overflow_at_position(run, p, 0, layer_text('S', -1));
}

void decile_day_beyond(const EngineRun& run, int p, int stage, int block, int max_day) {
  throw FatalError{beyond_text(run, p, stage, block, max_day), "error"};
}

void cv_rounds_to_zero(const EngineRun& run, int p, int stage, int block, int max_day,
                       double pressure, double cv) {
  const std::string layer = layer_text('S', block);
  // cv is in m2/day and times 10000 gives cm2/day: 2e-7 m2/day prints as 0.002 cm2/day.
  const std::string read = common::Format("%sの圧密係数Cv（P=%1.3lfkN/m2で%.6gcm2/日）",
                                          layer.c_str(), pressure, cv * 10000);
  // A positive Cv reaches here only by rounding to 0 in 0.000001 m2/day units; zero or negative Cv
  // gets the other wording.
  const char* why =
      cv > 0 ? "は、計算に使う0.000001m2/日の単位に丸めると0になり、" : "が0以下のため、";
  throw FatalError{
      beyond_text(run, p, stage, block, max_day) + "\n" + read + why + "圧密が進みません。",
      "error"};
}

void unusable_drains(const EngineRun& run, int p, int block, common::DrainFault fault) {
  // Drain faults are not tied to a stage, so stage 0 leaves the stage phrase out.
  const std::string where = position_text(run, p, 0) + layer_text('S', block);
  const soil_block_t& b = run.model.soil_blocks[block];
  switch (fault) {
    case common::DrainFault::kAlpha:
      throw FatalError{
          common::Format("%sのドレーンの係数α（%.6g）が0以下のため、圧密を計算できません。"
                         "促進工法の入力で係数αに0より大きい値を指定してください。",
                         where.c_str(), b.ch_ratio),
          "error"};
    case common::DrainFault::kKcKw:
      throw FatalError{
          common::Format("%sのドレーンの係数Kc/kw（%.6g）が負のため、圧密を計算できません。"
                         "促進工法の入力で係数Kc/kwに0以上の値を指定してください。",
                         where.c_str(), b.kc_kw),
          "error"};
    // Any fault other than kAlpha and kKcKw gets the spacing-and-diameter message, which prints no
    // value.
    default:
      throw FatalError{where +
                           "のドレーンは打設間隔と直径から係数Fが求まらず、圧密を計算できません。"
                           "促進工法の入力で打設間隔 d と直径 dw（m）を確かめてください。",
                       "error"};
  }
}

void unknown_improvement(const EngineRun& run, int p, int block, int code) {
  throw FatalError{
      common::Format("%s%sの促進工法のコード %d は扱えません。促進工法のコードは 0（無処理）、"
                     "1（ドレーン工法（三角形））、2（ドレーン工法（四角形））のいずれかです。",
                     position_text(run, p, 0).c_str(), layer_text('S', block).c_str(), code),
      "error"};
}

}  // namespace setleng
