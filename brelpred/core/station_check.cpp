#include "brelpred/core/station_check.h"

namespace brelpred {

StationCheck CheckStationData(const StationRec& s, const PredictionSettings& settings) {
  auto refuse = [](const char* message) { return StationCheck{2, message}; };
  if (!(s.Sa >= 1 && s.Sa < s.SaEnd)) return refuse("Saが不正です");
  if (!(s.SaEnd <= s.Count)) return refuse("Sa'が不正です");
  switch (settings.SettleOption) {
    case kSettleLeavePeriod:
      if (!(settings.LeaveDays > 0)) return refuse("放置期間指定が不正です");
      break;
    case kSettleConsolidation:
      if (!(settings.ConsolPercent >= 0 && settings.ConsolPercent <= 99)) {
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
