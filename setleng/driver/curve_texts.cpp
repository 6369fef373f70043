#include "setleng/driver/curve_texts.h"

#include <algorithm>

#include "common/format.h"
#include "setleng/settlement/final_settlement.h"

namespace setleng {
namespace {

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
constexpr curve_use_t kHoughUse{"砂層のe-LogP曲線",
                                "間隙比e",
                                "e",
                                "%1.3lf",
                                1,
                                "このまま計算しますが、",
                                "沈下量が正しく求まりません。"};

// "P=10.000～100.000kN/m2の圧力では、": the positive pressures whose value
// point k of a curve of n points enters (empty: all of them). Below the
// first point its value holds, above the last point the last value; from
// a point at a pressure of 0 or below no value follows (the run ends
// there), so a point after it enters from its own pressure on.
std::string pressures_read(const soil_curve_t& curve, int k, int n) {
  const bool from_zero = k == 0;
  const bool to_end = k == n - 1;
  const double lower = k > 0 && curve.p[k - 1] <= 0 ? curve.p[k] : curve.p[std::max(k - 1, 0)];
  if (from_zero && to_end) return "";
  if (from_zero) return common::Format("P=%1.3lfkN/m2以下の圧力では、", curve.p[k + 1]);
  if (to_end) return common::Format("P=%1.3lfkN/m2以上の圧力では、", lower);
  return common::Format("P=%1.3lf～%1.3lfkN/m2の圧力では、", lower, curve.p[k + 1]);
}

}  // namespace

const curve_use_t& curve_use(CurveKind kind) {
  switch (kind) {
    case CurveKind::kMv:
      return kMvUse;
    case CurveKind::kCv:
      return kCvUse;
    case CurveKind::kHough:
      return kHoughUse;
    default:
      return kELogPUse;
  }
}

std::string curve_name(const InputModel& model, int b, CurveKind kind) {
  if (kind != CurveKind::kHough) return curve_use(kind).curve;
  return common::Format("%s（%s）", kHoughUse.curve,
                        hough_class_name(hough_class(model.soil_blocks[b].n_value)));
}

std::string point_text(const soil_curve_t& curve, int k, const curve_use_t& use) {
  return common::Format("P=%1.3lfkN/m2で%s=", curve.p[k], use.symbol) +
         common::Format(use.format, curve.value[k] * use.scale);
}

std::string nonpositive_value_text(const soil_curve_t& curve, int k, int b,
                                   const curve_use_t& use) {
  const int n = std::clamp(curve.count, 0, kMaxCurvePoints);
  return common::Format("S%dの%sの%sが0以下です（%s）。%s%s%s", b + 1, use.curve, use.value,
                        point_text(curve, k, use).c_str(), use.lead,
                        pressures_read(curve, k, n).c_str(), use.consequence);
}

}  // namespace setleng
