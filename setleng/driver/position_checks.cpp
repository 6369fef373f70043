#include "setleng/driver/position_checks.h"

#include <string>

#include "common/format.h"
#include "setleng/geometry/block_outline.h"
#include "setleng/geometry/column_builder.h"
#include "setleng/input/condition_reader.h"
#include "setleng/results/result_limits.h"
#include "setleng/settlement/curve_ends.h"
#include "setleng/settlement/final_settlement.h"

namespace setleng {
namespace {

std::string curve_name(const InputModel& model, const beyond_curve_t& beyond) {
  switch (beyond.kind) {
    case CurveKind::kMv:
      return "LogMv-LogP曲線";
    case CurveKind::kCv:
      return "LogCv-LogP曲線";
    case CurveKind::kHough:
      return common::Format("砂層のe-LogP曲線（%s）",
                            hough_class_name(hough_class(model.soil_blocks[beyond.block].n_value)));
    default:
      return "e-logP曲線";
  }
}

}  // namespace

void check_positions_in_section(const InputModel& model) {
  const common::SectionXRange range = soil_x_range(model);
  for (int p = 0; p < within_table(model.position_count, kMaxPositions); ++p) {
    const double x = model.positions[p].x;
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

void tell_beyond_curves(const EngineRun& run, double pc, Notices& notices) {
  const beyond_curves_t beyond =
      beyond_curves(run.model, run.column, pc, run.model.opt_cut_stress == 1);
  for (int k = 0; k < beyond.count; ++k) {
    const beyond_curve_t& curve = beyond.curve[k];
    notices.Notice(
        common::Format("S%dの圧力が%sの最後の点（P=%1.3lfkN/m2）を超えています。\n"
                       "最後の点より大きな圧力では最後の点の値のまま計算します。",
                       curve.block + 1, curve_name(run.model, curve).c_str(), curve.last_pressure),
        "沈下量計算注意");
  }
}

}  // namespace setleng
