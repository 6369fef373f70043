#pragma once
// The hyperbolic fit of one station and its day-by-day prediction.
//
// With (t0, s0) the date and settlement of the first usable record of the
// window, the later records give points x = t - t0 (whole days) and
// y = x / (s - s0) (days/m) on the straight line y = alpha + beta * x, so
//   s(t) = s0 + x / (alpha + beta * x),   final settlement Sf = s0 + 1/beta.
// Settlements in m, positive downwards; days counted from the date of
// record 1 (day 0).
#include <string>
#include <vector>

#include "brelpred/core/project_data.h"

namespace brelpred {

inline constexpr const char* kProgramTitle = "Brelvista";
inline constexpr const char* kBadWindowMessage = "開始、終了が不正です";
// The two lines are separated by a lone carriage return.
inline constexpr const char* kFitErrorMessage =
    "予測計算で予期せぬエラーが起こりました。\r"
    "観測データの並び、沈下量を確認してください。";

enum class FitStatus {
  Fitted,   // results stored
  Refused,  // the check or the window refused the station; results cleared
  Failed,   // the arithmetic failed on the way; results cleared
};

struct FitOutcome {
  FitStatus status = FitStatus::Fitted;
  // For Refused and Failed: the message to show with the exclamation icon
  // and an OK button, under title.
  std::string message;
  std::string title;
  // For Fitted: what the user should know about a fit that went through (a
  // reading dated not after the one above it, a residual settlement the
  // predicted final settlement does not exceed); empty when nothing.
  std::string remark;
};

inline constexpr const char* kFitRemarkTitle = "予測計算の注意";

// Every record 2..Count whose date is not after the date of the record
// above it (both dated), in record order; none when the dates rise. Such a
// reading is kept as typed, but the fit names each one.
std::vector<int> RecordsOutOfDateOrder(const StationRec& station);

// Fits the station with the settings and stores the results in it
// (RegCount, RegX, RegDS, RegY, Beta, Alpha, R2, FinalSettle, CurveFirst,
// CurveLast, Curve, TargetDay); every result is cleared first and stays
// cleared when the fit is refused or fails. A fit fails (and never stores
// infinities or NaN) on a regression record settled exactly s0, regression
// points that do not fix a line (one point, all on one day), beta = 0,
// alpha = 0, a curve day on which alpha + beta * x is 0, record 1 dated after
// the fit's start, and records missing from the station's arrays. A fit
// over readings out of date order, and a residual-settlement target the
// final settlement does not exceed (no day is then set), carry a remark.
FitOutcome CalcPrediction(StationRec& station, const PredictionSettings& settings);

}  // namespace brelpred
