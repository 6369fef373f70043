#include "setleng/driver/input_checks.h"

#include <algorithm>
#include <string>

#include "common/format.h"
#include "setleng/geometry/block_outline.h"
#include "setleng/settlement/curve_lookup.h"
#include "setleng/settlement/final_settlement.h"

namespace setleng {
namespace {

constexpr const char* kCaption = "沈下量計算注意";

void tell_unit_weights(const InputModel& model, Notices& notices) {
  for (int b = 0; b < within_table(model.soil_count, kMaxBlocks); ++b) {
    const double gamma = model.soil_blocks[b].unit_weight;
    if (gamma > 0) continue;
    notices.Notice(common::Format("S%dの単位体積重量γ'が0以下（%1.3lfkN/m3）です。"
                                  "このまま計算しますが、土被り圧が正しく求まりません。",
                                  b + 1, gamma),
                   kCaption);
  }
  for (int b = 0; b < within_table(model.emb_count, kMaxBlocks); ++b) {
    const double gamma = model.emb_blocks[b].unit_weight;
    if (gamma > 0) continue;
    notices.Notice(common::Format("M%dの単位体積重量γが0以下（%1.3lfkN/m3）です。"
                                  "このまま計算しますが、盛土の荷重が正しく求まりません。",
                                  b + 1, gamma),
                   kCaption);
  }
  for (int b = 0; b < within_table(model.cut_count, kMaxBlocks); ++b) {
    const double gamma = model.cut_blocks[b].unit_weight;
    if (gamma > 0) continue;
    notices.Notice(common::Format("K%dの単位体積重量γが0以下（%1.3lfkN/m3）です。"
                                  "このまま計算しますが、切り土の荷重が正しく求まりません。",
                                  b + 1, gamma),
                   kCaption);
  }
}

int point_count(const soil_curve_t& curve) {
  return std::clamp(curve.count, 0, kMaxCurvePoints);
}

// The e-LogP curve of soil block b: a void ratio of 0 or below, else (when
// rising counts) the first pair of points whose e rises with pressure.
void tell_elogp_curve(const soil_curve_t& curve, int b, bool rising_counts, Notices& notices) {
  const int n = point_count(curve);
  for (int k = 0; k < n; ++k) {
    if (curve.value[k] > 0) continue;
    notices.Notice(common::Format("S%dのe-logP曲線の間隙比eが0以下です（P=%1.3lfkN/m2でe=%1.3lf）。"
                                  "このまま計算しますが、沈下量が正しく求まりません。",
                                  b + 1, curve.p[k], curve.value[k]),
                   kCaption);
    return;
  }
  if (!rising_counts) return;
  for (int k = 0; k + 1 < n; ++k) {
    if (!(curve.value[k + 1] > curve.value[k])) continue;
    notices.Notice(
        common::Format("S%dのe-logP曲線で、圧力が増えると間隙比eが大きくなっています"
                       "（P=%1.3lfkN/m2でe=%1.3lf、P=%1.3lfkN/m2でe=%1.3lf）。"
                       "このまま計算しますが、沈下量が負になることがあります。",
                       b + 1, curve.p[k], curve.value[k], curve.p[k + 1], curve.value[k + 1]),
        kCaption);
    return;
  }
}

void tell_mv_curve(const soil_curve_t& curve, int b, Notices& notices) {
  for (int k = 0; k < point_count(curve); ++k) {
    if (curve.value[k] > 0) continue;
    notices.Notice(
        common::Format("S%dのLogMv-LogP曲線のMvが0以下です（P=%1.3lfkN/m2でMv=%1.6lfm2/kN）。"
                       "このまま計算しますが、沈下量が0または負になります。",
                       b + 1, curve.p[k], curve.value[k]),
        kCaption);
    return;
  }
}

void tell_soil_parameters(const InputModel& model, Notices& notices) {
  for (int b = 0; b < within_table(model.soil_count, kMaxBlocks); ++b) {
    const soil_block_t& block = model.soil_blocks[b];
    switch (block.method) {
      case kMethodELogP:
        tell_elogp_curve(curve_number(model.elogp_curves, block.elogp_curve), b, true, notices);
        break;
      case kMethodCc:
        tell_elogp_curve(curve_number(model.elogp_curves, block.elogp_curve), b, false, notices);
        if (block.cc > 0) break;
        notices.Notice(common::Format("S%dの圧縮指数Ccが0以下（%1.3lf）です。"
                                      "このまま計算しますが、沈下量が0または負になります。",
                                      b + 1, block.cc),
                       kCaption);
        break;
      case kMethodMv:
        tell_mv_curve(curve_number(model.mv_curves, block.mv_curve), b, notices);
        break;
      default:
        break;
    }
  }
}

void tell_leave_period(const InputModel& model, Notices& notices) {
  if (model.opt_time_mode != 0 || model.leave_days > 0) return;
  notices.Notice(common::Format("放置期間が0日以下（%d日）です。"
                                "指定日の沈下量と残留沈下量は%d日目の値として計算します。",
                                model.leave_days, model.leave_days),
                 "放置期間注意");
}

}  // namespace

void tell_input_slips(const InputModel& model, Notices& notices) {
  tell_unit_weights(model, notices);
  tell_soil_parameters(model, notices);
  tell_leave_period(model, notices);
}

}  // namespace setleng
