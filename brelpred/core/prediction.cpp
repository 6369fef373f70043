#include "brelpred/core/prediction.h"

#include <cmath>
#include <cstdint>

#include "brelpred/core/ole_date.h"
#include "brelpred/core/round_value.h"
#include "brelpred/core/station_check.h"
#include "common/format.h"

namespace brelpred {
namespace {

// Any arithmetic fault of the fit (a division by zero, a result beyond the
// finite doubles, a day count beyond 32 bits, a missing record) ends it.
struct FitFault {};

double Divide(double numerator, double denominator) {
  if (denominator == 0) throw FitFault{};
  double q = numerator / denominator;
  if (!std::isfinite(q)) throw FitFault{};
  return q;
}

double Round(double x, double unit) {
  auto r = RoundValue(x, unit);
  if (!r) throw FitFault{};
  return *r;
}

std::int32_t Days(Date from, Date to) {
  auto d = DayCount(from, to);
  if (!d) throw FitFault{};
  return *d;
}

// Records ts..te of the window Sa..SaEnd after invalid records at either end
// are passed over: ts the first of Sa..SaEnd-1 not marked invalid (else
// SaEnd), te the first of SaEnd down to Sa+1 not marked invalid (else Sa).
struct UsableWindow {
  int ts;
  int te;
};

UsableWindow FindUsableWindow(const StationRec& s) {
  UsableWindow w{s.SaEnd, s.Sa};
  for (int k = s.Sa; k <= s.SaEnd - 1; ++k) {
    if (s.ObsSW[k] != 1) {
      w.ts = k;
      break;
    }
  }
  for (int k = s.SaEnd; k >= s.Sa + 1; --k) {
    if (s.ObsSW[k] != 1) {
      w.te = k;
      break;
    }
  }
  return w;
}

// The regression points of records ts+1..te not marked invalid, numbered
// 1..m without gaps: x = t - t0 in whole days, s - s0 in m and
// y = x / (s - s0) in days/m. Returns m.
int CollectPoints(StationRec& s, UsableWindow w) {
  const int n = w.te - w.ts;
  s.RegX.assign(n + 1, 0);
  s.RegDS.assign(n + 1, 0.0);
  s.RegY.assign(n + 1, 0.0);
  int m = 0;
  for (int k = w.ts + 1; k <= w.te; ++k) {
    if (s.ObsSW[k] == 1) continue;
    ++m;
    s.RegX[m] = Days(s.ObsDate[w.ts], s.ObsDate[k]);
    s.RegDS[m] = s.ObsSettle[k] - s.ObsSettle[w.ts];
    s.RegY[m] = Divide(s.RegX[m], s.RegDS[m]);
  }
  return m;
}

struct FittedLine {
  double beta;   // 1/m, rounded to 0.0001
  double alpha;  // days/m, rounded to 0.0001
};

// Least squares over the m points:
//   beta  = (Sx*Sy - m*Sxy) / (Sx^2 - m*Sxx), rounded to 0.0001,
//   alpha = (Sy - beta*Sx) / m with the rounded beta, rounded to 0.0001.
FittedLine FitLine(const StationRec& s, int m) {
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (int p = 1; p <= m; ++p) {
    double x = s.RegX[p], y = s.RegY[p];
    sx += x;
    sy += y;
    sxx += x * x;
    sxy += x * y;
  }
  FittedLine line;
  line.beta = Round(Divide(sx * sy - m * sxy, sx * sx - m * sxx), 0.0001);
  line.alpha = Round(Divide(sy - line.beta * sx, m), 0.0001);
  return line;
}

// Ratio of the regression to the total sum of squares about the mean of y,
// with the rounded line; rounded to 0.0001.
double RegressionRatio(const StationRec& s, int m, FittedLine line) {
  double sy = 0;
  for (int p = 1; p <= m; ++p) sy += s.RegY[p];
  double mean = Divide(sy, m);
  double sst = 0, ssr = 0;
  for (int p = 1; p <= m; ++p) {
    double dev = s.RegY[p] - mean;
    double reg = line.beta * s.RegX[p] + line.alpha - mean;
    sst += dev * dev;
    ssr += reg * reg;
  }
  return Round(Divide(ssr, sst), 0.0001);
}

// S(d) = x / (beta*x + alpha) + s0 with x = d - d0: the predicted settlement
// (m) of day d. A pole on day d is a fault.
struct Hyperbola {
  FittedLine line;
  double s0;
  std::int32_t d0;

  double At(std::int32_t d) const {
    double x = static_cast<double>(static_cast<std::int64_t>(d) - d0);
    double value = Divide(x, line.beta * x + line.alpha) + s0;
    if (!std::isfinite(value)) throw FitFault{};
    return value;
  }
};

// Walking back from d0 - 1 to day 0, the day after the first day whose
// settlement is negative; 0 when none is.
std::int32_t FirstCurveDay(const Hyperbola& h) {
  for (std::int32_t d = h.d0 - 1; d >= 0; --d) {
    if (h.At(d) < 0) return d + 1;
  }
  return 0;
}

// Walking forward from d0 to day kLastCurveDay, the first day whose
// settlement exceeds the end condition; one past the last day examined when
// none does (kLastCurveDay + 1, or d0 itself beyond kLastCurveDay).
std::int32_t LastCurveDay(const Hyperbola& h, double end_settle) {
  std::int32_t d = h.d0;
  for (; d <= kLastCurveDay; ++d) {
    if (h.At(d) > end_settle) return d;
  }
  return d;
}

// The first curve day whose settlement is strictly above limit, 0 when none.
std::int32_t FirstDayAbove(const StationRec& s, double limit) {
  for (std::int32_t d = s.CurveFirst; d <= s.CurveLast; ++d) {
    if (s.Curve[d] > limit) return d;
  }
  return 0;
}

// The day on which the chosen condition is met, 0 for none.
std::int32_t FindTargetDay(const StationRec& s, const PredictionSettings& settings) {
  switch (settings.SettleOption) {
    case kSettleLeavePeriod:
      return settings.LeaveDays <= s.CurveLast ? settings.LeaveDays : 0;
    case kSettleConsolidation:
      if (!(settings.ConsolPercent > 0)) return 0;
      return FirstDayAbove(s, settings.ConsolPercent / 100 * s.FinalSettle);
    case kSettleResidual:
      // A residual the final settlement does not exceed is never reached
      // (the fit remarks on it).
      if (!(settings.ResidualSettle < s.FinalSettle)) return 0;
      return FirstDayAbove(s, s.FinalSettle - settings.ResidualSettle);
    default:
      return 0;
  }
}

// The fit after the check: stores every result or throws FitFault.
// Returns false when the usable window leaves fewer than two records after ts.
bool Fit(StationRec& s, const PredictionSettings& settings) {
  if (!HoldsRecords(s)) throw FitFault{};
  const UsableWindow w = FindUsableWindow(s);
  if (w.te - w.ts <= 1) return false;

  const int m = CollectPoints(s, w);
  const FittedLine line = FitLine(s, m);
  s.Beta = line.beta;
  s.Alpha = line.alpha;
  s.R2 = RegressionRatio(s, m, line);

  const double s0 = s.ObsSettle[w.ts];
  s.FinalSettle = Round(Divide(1.0, line.beta) + s0, 0.001);

  const std::int32_t d0 = Days(s.ObsDate[1], s.ObsDate[w.ts]);
  if (d0 < 0) throw FitFault{};  // record 1 dated after the fit's start
  const Hyperbola h{line, s0, d0};
  const std::int32_t first = FirstCurveDay(h);
  const std::int32_t last = LastCurveDay(h, settings.EndConsolPercent / 100 * s.FinalSettle);

  s.Curve.assign(static_cast<std::size_t>(last) + 1, 0.0);
  s.CurveFirst = first;
  s.CurveLast = last;
  for (std::int32_t d = first; d <= last; ++d) s.Curve[d] = h.At(d);
  s.TargetDay = FindTargetDay(s, settings);
  s.RegCount = static_cast<std::int16_t>(m);
  return true;
}

// "2024/05/16", or the stored number when the date cannot be split.
std::string DateText(Date date) {
  if (const auto parts = SplitDate(date))
    return common::Format("%04d/%02d/%02d", parts->year, parts->month, parts->day);
  return common::GeneralNumberText(date);
}

// What the user should know about a fit that went through.
std::string Remark(const StationRec& s, const PredictionSettings& settings) {
  std::string remark;
  // One line per reading, so that a second slip is not found only after
  // the first is mended.
  const std::vector<int> out_of_order = RecordsOutOfDateOrder(s);
  for (const int k : out_of_order) {
    remark += "No" + std::to_string(k) + " の日付 " + DateText(s.ObsDate[k]) + " が、上の No" +
              std::to_string(k - 1) + " の日付 " + DateText(s.ObsDate[k - 1]) +
              " より後ではありません。\r\n";
  }
  if (!out_of_order.empty())
    remark += "観測データは入力のとおりに予測しました。日付を確認してください。";
  // Sf - residual at or below 0: every day of the curve would count, so no
  // day is the target.
  if (settings.SettleOption == kSettleResidual && settings.ResidualSettle >= s.FinalSettle) {
    if (!remark.empty()) remark += "\r\n\r\n";
    remark += "残留沈下量 " + common::FormatMask(settings.ResidualSettle, "#0.000") +
              "m が予測最終沈下量 " + common::FormatMask(s.FinalSettle, "#0.000") +
              "m 以上のため、残留沈下量に達する日はありません。";
  }
  return remark;
}

}  // namespace

std::vector<int> RecordsOutOfDateOrder(const StationRec& s) {
  std::vector<int> records;
  if (!HoldsRecords(s)) return records;
  for (int k = 2; k <= s.Count; ++k) {
    const Date above = s.ObsDate[k - 1], date = s.ObsDate[k];
    if (above != kZeroDate && date != kZeroDate && !(date > above)) records.push_back(k);
  }
  return records;
}

FitOutcome CalcPrediction(StationRec& station, const PredictionSettings& settings) {
  ClearResults(station);
  StationCheck check = CheckStationData(station, settings);
  if (check.result != 0) return {FitStatus::Refused, check.message, kDataErrorTitle, {}};
  try {
    if (!Fit(station, settings))
      return {FitStatus::Refused, kBadWindowMessage, kDataErrorTitle, {}};
  } catch (const FitFault&) {
    ClearResults(station);
    return {FitStatus::Failed, kFitErrorMessage, kProgramTitle, {}};
  }
  FitOutcome outcome;
  outcome.remark = Remark(station, settings);
  if (!outcome.remark.empty()) outcome.title = kFitRemarkTitle;
  return outcome;
}

}  // namespace brelpred
