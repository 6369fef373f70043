#include "setleng/driver/input_checks.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/format.h"
#include "setleng/driver/curve_texts.h"
#include "setleng/driver/weights_in_use.h"
#include "setleng/geometry/block_outline.h"
#include "setleng/settlement/curve_lookup.h"
#include "setleng/settlement/final_settlement.h"

namespace setleng {
namespace {

constexpr const char* kCaption = "沈下量計算注意";

// A unit weight of 0 or below (an empty cell is stored as 0) of block
// number b + 1 of a kind ('S' soil, 'M' embankment, 'K' cut), whose weight
// makes `what`.
void tell_unit_weight(double gamma, char kind, int b, const char* symbol, const char* what,
                      Notices& notices) {
  if (gamma > 0) return;
  notices.Notice(common::Format("%c%dの単位体積重量%sが0以下（%1.3lfkN/m3）です。"
                                "このまま計算しますが、%sが正しく求まりません。",
                                kind, b + 1, symbol, gamma, what),
                 kCaption);
}

// A soil block's weight only where a calculation uses it: a layer that
// nothing reads below may be left blank.
void tell_unit_weights(const InputModel& model, Notices& notices) {
  const int soils = within_table(model.soil_count, kMaxBlocks);
  bool look = false;
  for (int b = 0; b < soils; ++b) {
    const soil_block_t& block = model.soil_blocks[b];
    look = look || (block.unit_weight <= 0 && !reads_overburden(model, block));
  }
  std::array<bool, kMaxBlocks> in_use;
  in_use.fill(true);
  if (look) in_use = soil_weights_in_use(model);
  for (int b = 0; b < soils; ++b)
    if (in_use[b])
      tell_unit_weight(model.soil_blocks[b].unit_weight, 'S', b, "γ'", "土被り圧", notices);
  for (int b = 0; b < within_table(model.emb_count, kMaxBlocks); ++b)
    tell_unit_weight(model.emb_blocks[b].unit_weight, 'M', b, "γ", "盛土の荷重", notices);
  for (int b = 0; b < within_table(model.cut_count, kMaxBlocks); ++b)
    tell_unit_weight(model.cut_blocks[b].unit_weight, 'K', b, "γ", "切り土の荷重", notices);
}

int point_count(const soil_curve_t& curve) {
  return std::clamp(curve.count, 0, kMaxCurvePoints);
}

// The first point of soil block b's curve whose value is 0 or below (an
// empty cell is stored as 0) where a positive pressure reads it: a curve
// of one point is a constant whatever its pressure; of two points or more,
// a point at a pressure of 0 or below gives no figure (where a pressure
// reads the pair it starts, the run ends: position_checks.h). Whether it
// was told.
bool tell_nonpositive_value(const soil_curve_t& curve, int b, const curve_use_t& use,
                            Notices& notices) {
  const int n = point_count(curve);
  for (int k = 0; k < n; ++k) {
    if (n > 1 && curve.p[k] <= 0) continue;
    if (curve.value[k] > 0) continue;
    notices.Notice(nonpositive_value_text(curve, k, b, use), kCaption);
    return true;
  }
  return false;
}

// The first pair of points of soil block b's e-LogP curve whose e rises with
// pressure (a pair that starts at a pressure of 0 or below gives no figure).
void tell_rising_void_ratio(const soil_curve_t& curve, int b, Notices& notices) {
  for (int k = 0; k + 1 < point_count(curve); ++k) {
    if (curve.p[k] <= 0 || !(curve.value[k + 1] > curve.value[k])) continue;
    notices.Notice(
        common::Format("S%dのe-logP曲線で、圧力が増えると間隙比eが大きくなっています"
                       "（P=%1.3lfkN/m2でe=%1.3lf、P=%1.3lfkN/m2でe=%1.3lf）。"
                       "このまま計算しますが、沈下量が負になることがあります。",
                       b + 1, curve.p[k], curve.value[k], curve.p[k + 1], curve.value[k + 1]),
        kCaption);
    return;
  }
}

// The curves and Cc of each soil block, as far as its method reads them:
// e-LogP (e0 only for Cc) and LogMv-LogP. A Cv of 0 or below ends the run
// where a position reads it (position_checks.h), and is no cause where none
// does.
void tell_soil_parameters(const InputModel& model, Notices& notices) {
  for (int b = 0; b < within_table(model.soil_count, kMaxBlocks); ++b) {
    const soil_block_t& block = model.soil_blocks[b];
    const soil_curve_t& elogp = curve_number(model.elogp_curves, block.elogp_curve);
    switch (block.method) {
      case kMethodELogP:
        if (!tell_nonpositive_value(elogp, b, curve_use(CurveKind::kELogP), notices))
          tell_rising_void_ratio(elogp, b, notices);
        break;
      case kMethodCc:
        tell_nonpositive_value(elogp, b, curve_use(CurveKind::kELogP), notices);
        if (block.cc > 0) break;
        notices.Notice(common::Format("S%dの圧縮指数Ccが0以下（%1.3lf）です。"
                                      "このまま計算しますが、沈下量が0または負になります。",
                                      b + 1, block.cc),
                       kCaption);
        break;
      case kMethodMv:
        tell_nonpositive_value(curve_number(model.mv_curves, block.mv_curve), b,
                               curve_use(CurveKind::kMv), notices);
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
