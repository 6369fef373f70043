/*
 * Checks calculation positions and the curve readings of each stage or profile point, ending the
 * run with FatalError where no figure can be computed. check_positions_in_section looks at the
 * model alone, before any column is built. check_stage_readings and check_profile_readings take
 * the reads that curves_read reports for a computed column and pass each one to check_log_scale;
 * stage reads also go to check_cv_read. curves_reach_below_log_scale lets a caller skip the
 * profile checks when no curve has a point at P <= 0. Reads beyond a curve's last point only give
 * a NoticeGreatest, which a gathering Notices merges per layer and curve.
 */
#include "setleng/driver/position_checks.h"

#include <algorithm>
#include <string>

#include "common/format.h"
#include "setleng/driver/curve_texts.h"
#include "setleng/geometry/block_outline.h"
#include "setleng/geometry/column_builder.h"
#include "setleng/input/condition_reader.h"
#include "setleng/results/result_limits.h"
#include "setleng/settlement/curve_ends.h"
#include "setleng/settlement/curve_lookup.h"
#include "setleng/settlement/curve_reads.h"
#include "setleng/settlement/final_settlement.h"

namespace setleng {
namespace {

// "計算位置「中央」(x=50.000m)の1段目で、S1のe-logP曲線を…": the run ends
// where read interpolates from point k at P <= 0.
[[noreturn]] void below_log_scale(const InputModel& model, const std::string& where,
                                  const curve_read_t& read, double pressure, int k) {
  const soil_curve_t& curve = *read.curve;
  const std::string name = curve_name(model, read.block, read.kind);
  // The message names the point at P <= 0, the pressure of the point after it, and the curve to
  // mend.
  throw FatalError{
      common::Format("%s、S%dの%sを圧力P=%1.3lfkN/m2で読みますが、この圧力は圧力が0以下の点"
                     "（%s）と次の点（P=%1.3lfkN/m2）の間にあります。0以下の圧力は対数目盛に"
                     "とれないため、この間の値は求まりません。計算を終了します。\n"
                     "%sの圧力Pには0より大きな値を入力してください。",
                     where.c_str(), read.block + 1, name.c_str(), pressure,
                     point_text(curve, k, curve_use(read.kind)).c_str(), curve.p[k + 1],
                     name.c_str()),
      "error"};
}

// Ends the run where read takes a pressure on a log scale from a point at
// P <= 0; where() names the place, only then.
template <typename Where>
void check_log_scale(const InputModel& model, const Where& where, const curve_read_t& read) {
  // Each pressure of the read is looked up in turn; the first that falls below the log scale
  // throws, and where() is built only then.
  for (int k = 0; k < read.pressures; ++k) {
    const double pressure = read.pressure[k];
    const curve_reading_t reading = curve_reading(*read.curve, pressure);
    if (reads_below_log_scale(*read.curve, pressure, reading))
      below_log_scale(model, where(), read, pressure, reading.point);
  }
}

// Ends the run where a LogCv-LogP curve gives a Cv of 0 or below, naming the
// point whose value made it so (an empty curve has its own notice). A Cv
// that the units kept above 0 (rounded) was above 0 as read.
void check_cv_read(const soil_column_t& column, const curve_read_t& read) {
  // Only Cv reads are checked, and only when the unit's stored Cv is not above 0; a positive
  // stored Cv returns at once.
  if (read.kind != CurveKind::kCv || column.cv[read.sublayer] > 0) return;
  const soil_curve_t& curve = *read.curve;
  // Only the read's first pressure is used to find the point.
  const double pressure = read.pressure[0];
  // An empty curve, or a value at this pressure above 0 (or NaN), is no cause here.
  if (curve.count <= 0 || !(curve_value_log_log(curve, pressure) <= 0)) return;
  const curve_reading_t reading = curve_reading(curve, pressure);
  int k = reading.point;
  // Between two points the value is 0 where either is; at the upper point's
  // own pressure it is that point's.
  if (reading.between && !(curve.value[k] <= 0 && pressure != curve.p[k + 1])) ++k;
  throw FatalError{nonpositive_value_text(curve, k, read.block, curve_use(CurveKind::kCv)),
                   "error"};
}

}  // namespace

void check_positions_in_section(const InputModel& model) {
  const common::SectionXRange range = soil_x_range(model);
  for (int p = 0; p < within_table(model.position_count, kMaxPositions); ++p) {
    const double x = model.positions[p].x;
    // An empty range skips the range check, but a position must still have soil under it.
    if (!range.Empty() && !range.Contains(x)) {
      throw FatalError{
          common::Format("%sは土層の範囲（x=%1.3lf～%1.3lfm）の外にあるため、"
                         "沈下量を計算できません。\n"
                         "計算位置を土層の範囲内に指定してください。",
                         position_name(model, p).c_str(), range.Least(), range.Greatest()),
          "error"};
    }
    if (has_soil_at(model, x)) continue;
    throw FatalError{common::Format("%sの鉛直断面に土層がないため、沈下量を計算できません。\n"
                                    "計算位置を土層のある位置に指定してください。",
                                    position_name(model, p).c_str()),
                     "error"};
  }
}

bool curves_reach_below_log_scale(const InputModel& model) {
  auto reaches = [](const std::array<soil_curve_t, kMaxCurves>& curves) {
    return std::any_of(curves.begin(), curves.end(), [](const soil_curve_t& curve) {
      // The count is clamped to the table size; a one-point curve is a constant, so its pressure
      // never matters.
      return std::min(curve.count, kMaxCurvePoints) > 1 && curve.p[0] <= 0;
    });
  };
  return reaches(model.elogp_curves) || reaches(model.mv_curves) || reaches(model.hough_curves);
}

void check_profile_readings(const InputModel& model, const soil_column_t& column, double pc,
                            double x) {
  // Cut stress is taken into the reads only when the option is 1.
  const curve_reads_t reads = curves_read(model, column, pc, model.opt_cut_stress == 1);
  auto where = [x] { return common::Format("沈下量分布の計算（x=%1.3lfm）で", x); };
  for (int r = 0; r < reads.count; ++r) {
    const curve_read_t& read = reads.read[r];
    // Profile points skip Cv reads and reads of sublayers that do not settle, since those settle 0
    // whatever they read.
    if (read.kind != CurveKind::kCv && read.settles) check_log_scale(model, where, read);
  }
}

void check_stage_readings(const EngineRun& run, int p, int s, double pc, Notices& notices) {
  const curve_reads_t reads = curves_read(run.model, run.column, pc, run.model.opt_cut_stress == 1);
  // The position's name is built only when a check throws.
  auto where = [&] { return position_name(run.model, p) + common::Format("の%d段目で", s); };
  for (int r = 0; r < reads.count; ++r) {
    check_log_scale(run.model, where, reads.read[r]);
    check_cv_read(run.column, reads.read[r]);
  }
  const beyond_curves_t beyond = beyond_curves(reads);
  for (int k = 0; k < beyond.count; ++k) {
    const beyond_curve_t& curve = beyond.curve[k];
    // The figure sits between "最大P=" and "kN/m2）", so the gatherer keeps one cause per layer and
    // curve, naming the greatest pressure read beyond the last point.
    notices.NoticeGreatest(
        common::Format("S%dの圧力（最大P=", curve.block + 1), curve.pressure,
        common::Format("kN/m2）が%sの最後の点（P=%1.3lfkN/m2）を超えています。\n"
                       "最後の点より大きな圧力では最後の点の値のまま計算します。",
                       curve_name(run.model, curve.block, curve.kind).c_str(), curve.last_pressure),
        "沈下量計算注意");
  }
}

}  // namespace setleng
