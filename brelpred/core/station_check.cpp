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

// Sa' not after Sa: the one fault of a window that no later reading mends.
WindowFault SaEndNotAfterSa(const StationRec& s) {
  return {WindowBox::SaEnd, "Sa'が不正です。Sa'（" + std::to_string(s.SaEnd) + "）が Sa（" +
                                std::to_string(s.Sa) +
                                "）より後ではありません。Sa より大きい記録番号にしてください。"};
}

}  // namespace

std::optional<WindowFault> CheckWindow(const StationRec& s) {
  // Each message names the box that holds the fault and says why.
  if (!(s.Sa >= 1))
    return WindowFault{WindowBox::Sa, "Saが不正です。Sa（" + std::to_string(s.Sa) +
                                          "）が小さすぎます。1 以上の記録番号にしてください。"};
  if (!(s.Sa < s.SaEnd)) return SaEndNotAfterSa(s);
  if (!(s.SaEnd <= s.Count))
    return WindowFault{WindowBox::SaEnd, "Sa'が不正です。Sa'（" + std::to_string(s.SaEnd) +
                                             "）が大きすぎます。記録の数（" +
                                             std::to_string(s.Count) + "）以下にしてください。"};
  return std::nullopt;
}

std::optional<WindowFault> CheckWindowToKeep(const StationRec& s) {
  // Readings arrive over weeks: a window set ahead of them (Sa or Sa'
  // beyond Count) is a plan the fit takes once they are there, and either
  // number left 0 is a window not chosen yet. Only Sa' at or before Sa is
  // wrong whatever is read later.
  if (s.Sa >= 1 && s.SaEnd >= 1 && s.SaEnd <= s.Sa) {
    WindowFault fault = SaEndNotAfterSa(s);
    fault.message += kWindowNotChosenYetText;
    return fault;
  }
  return std::nullopt;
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
