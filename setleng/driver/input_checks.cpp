#include "setleng/driver/input_checks.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/format.h"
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

// How a curve is named in a notice, and what a point of 0 or below does.
struct curve_use_t {
  const char* curve;        // "e-logP曲線"
  const char* value;        // "間隙比e"
  const char* symbol;       // "e"
  const char* format;       // of the value as the user typed it
  double scale;             // from the model's unit to the user's
  const char* lead;         // "このまま計算しますが、" where the run goes on
  const char* consequence;  // what the figures, or the run, then are
};

constexpr curve_use_t kELogPUse{"e-logP曲線",
                                "間隙比e",
                                "e",
                                "%1.3lf",
                                1,
                                "このまま計算しますが、",
                                "沈下量が正しく求まりません。"};
constexpr curve_use_t kMvUse{"LogMv-LogP曲線",
                             "Mv",
                             "Mv",
                             "%1.6lfm2/kN",
                             1,
                             "このまま計算しますが、",
                             "沈下量が0または負になります。"};
constexpr curve_use_t kCvUse{"LogCv-LogP曲線",
                             "Cv",
                             "Cv",
                             "%1.3lfcm2/日",
                             10000,
                             "",
                             "圧密日数が求まらないため、計算を終了します。"};

// "P=10.000～100.000kN/m2の圧力では、": the positive pressures whose value
// point k of a curve of n points enters (empty: all of them). Below the
// first point its value holds, above the last point the last value; a
// point at a pressure of 0 or below lies at the far end of the log scale,
// so the next point's value holds down to 0.
std::string pressures_read(const soil_curve_t& curve, int k, int n) {
  const bool from_zero = k == 0 || curve.p[k - 1] <= 0;
  const bool to_end = k == n - 1;
  if (from_zero && to_end) return "";
  if (from_zero) return common::Format("P=%1.3lfkN/m2以下の圧力では、", curve.p[k + 1]);
  if (to_end) return common::Format("P=%1.3lfkN/m2以上の圧力では、", curve.p[k - 1]);
  return common::Format("P=%1.3lf～%1.3lfkN/m2の圧力では、", curve.p[k - 1], curve.p[k + 1]);
}

// The first point of soil block b's curve that makes its figures wrong: on
// a curve of two points or more, no point with a positive pressure, or a
// pressure below 0; a value of 0 or below (an empty cell is stored as 0)
// that a positive pressure reads. A curve of one point is a constant
// whatever its pressure, and a first pressure of 0 is sound (a pressure
// above it reads the next point's value). Whether it was told.
bool tell_point_without_meaning(const soil_curve_t& curve, int b, const curve_use_t& use,
                                Notices& notices) {
  const int n = point_count(curve);
  if (n > 1 && curve.p[n - 1] <= 0) {
    notices.Notice(common::Format("S%dの%sに圧力Pが正の点がありません（最後の点P=%1.3lfkN/m2）。"
                                  "このまま計算しますが、0より大きな圧力では最後の点の値のまま"
                                  "計算します。",
                                  b + 1, use.curve, curve.p[n - 1]),
                   kCaption);
    return true;
  }
  for (int k = 0; k < n; ++k) {
    if (n > 1 && curve.p[k] < 0) {
      notices.Notice(
          common::Format("S%dの%sの圧力Pが負です（P=%1.3lfkN/m2）。このまま計算しますが、"
                         "負の圧力は対数目盛にとれないため、0より大きな圧力ではこの点を"
                         "使いません。",
                         b + 1, use.curve, curve.p[k]),
          kCaption);
      return true;
    }
    if (n > 1 && curve.p[k] <= 0) continue;  // read by no positive pressure
    if (curve.value[k] > 0) continue;
    const std::string value = common::Format(use.format, curve.value[k] * use.scale);
    notices.Notice(common::Format("S%dの%sの%sが0以下です（P=%1.3lfkN/m2で%s=%s）。%s%s%s", b + 1,
                                  use.curve, use.value, curve.p[k], use.symbol, value.c_str(),
                                  use.lead, pressures_read(curve, k, n).c_str(), use.consequence),
                   kCaption);
    return true;
  }
  return false;
}

// The first pair of points of soil block b's e-LogP curve whose e rises with
// pressure (a point at a pressure of 0 is read by no positive pressure).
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
// e-LogP (e0 only for Cc), LogMv-LogP, and LogCv-LogP for consolidating
// clay.
void tell_soil_parameters(const InputModel& model, Notices& notices) {
  for (int b = 0; b < within_table(model.soil_count, kMaxBlocks); ++b) {
    const soil_block_t& block = model.soil_blocks[b];
    const soil_curve_t& elogp = curve_number(model.elogp_curves, block.elogp_curve);
    switch (block.method) {
      case kMethodELogP:
        if (!tell_point_without_meaning(elogp, b, kELogPUse, notices))
          tell_rising_void_ratio(elogp, b, notices);
        break;
      case kMethodCc:
        tell_point_without_meaning(elogp, b, kELogPUse, notices);
        if (block.cc > 0) break;
        notices.Notice(common::Format("S%dの圧縮指数Ccが0以下（%1.3lf）です。"
                                      "このまま計算しますが、沈下量が0または負になります。",
                                      b + 1, block.cc),
                       kCaption);
        break;
      case kMethodMv:
        tell_point_without_meaning(curve_number(model.mv_curves, block.mv_curve), b, kMvUse,
                                   notices);
        break;
      default:
        break;
    }
    if (block.soil_type == 0 && block.method != kMethodNone)
      tell_point_without_meaning(curve_number(model.cv_curves, block.cv_curve), b, kCvUse, notices);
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
