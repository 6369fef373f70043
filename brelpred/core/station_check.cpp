#include "brelpred/core/station_check.h"

#include <algorithm>
#include <string>

#include "brelpred/core/ole_date.h"

namespace brelpred {

IncompleteRecord FirstIncompleteRecord(const StationRec& s) {
  const std::size_t held = std::min(s.ObsDate.size(), s.ObsSettle.size());
  for (int j = 1; j <= s.Count && static_cast<std::size_t>(j) < held; ++j) {
    const auto k = static_cast<std::size_t>(j);
    if (s.ObsDate[k] == kZeroDate) return {j, MissingPart::Date};
    if (!HasSettlement(s.ObsSettle[k])) return {j, MissingPart::Settlement};
  }
  return {};
}

namespace {

// The window's tests; Sa' held to the records only when to_records.
std::optional<WindowFault> WindowTests(const StationRec& s, bool to_records) {
  // Each message names the box that holds the fault and says why.
  const std::string sa = std::to_string(s.Sa), sa_end = std::to_string(s.SaEnd);
  if (!(s.Sa >= 1))
    return WindowFault{WindowBox::Sa, "Saが不正です。Sa（" + sa +
                                          "）が小さすぎます。1 以上の記録番号にしてください。"};
  if (!(s.Sa < s.SaEnd))
    return WindowFault{WindowBox::SaEnd, "Sa'が不正です。Sa'（" + sa_end + "）が Sa（" + sa +
                                             "）より後ではありません。Sa より大きい記録番号に"
                                             "してください。"};
  if (to_records && !(s.SaEnd <= s.Count))
    return WindowFault{WindowBox::SaEnd, "Sa'が不正です。Sa'（" + sa_end +
                                             "）が大きすぎます。記録の数（" +
                                             std::to_string(s.Count) + "）以下にしてください。"};
  return std::nullopt;
}

}  // namespace

std::optional<WindowFault> CheckWindow(const StationRec& s) {
  return WindowTests(s, true);
}

std::optional<WindowFault> CheckWindowToKeep(const StationRec& s) {
  if (s.Sa == 0 && s.SaEnd == 0) return std::nullopt;
  return WindowTests(s, s.Count > 0);
}

StationCheck CheckStationData(const StationRec& s, const PredictionSettings& settings) {
  // A record without a date would have its days counted from 1899, one
  // without a settlement would make every sum NaN, and the fit fail without
  // saying where.
  if (const IncompleteRecord r = FirstIncompleteRecord(s); r.record != 0) {
    const char* what =
        r.missing == MissingPart::Date ? "の日付が不正です" : "の沈下量が入力されていません";
    return {1, "No" + std::to_string(r.record) + what};
  }
  auto refuse = [](std::string message) { return StationCheck{2, std::move(message)}; };
  if (auto fault = CheckWindow(s)) return refuse(std::move(fault->message));
  switch (settings.SettleOption) {
    case kSettleLeavePeriod:
      if (!(settings.LeaveDays > 0)) return refuse("放置期間指定が不正です");
      break;
    case kSettleConsolidation:
      // Any degree below 100 % is reached by the hyperbola some day; typed
      // with decimals, 99.5 % is one of them.
      if (!(settings.ConsolPercent >= 0 && settings.ConsolPercent < 100)) {
        return refuse("圧密度指定が不正です");
      }
      break;
    case kSettleResidual:
      if (!(settings.ResidualSettle > 0)) return refuse("残留沈下量指定が不正です");
      break;
    default:
      break;
  }
  return {};
}

}  // namespace brelpred
