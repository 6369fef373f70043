#pragma once
// The prediction program's project: the settings kept with a project and up
// to twenty observation stations, each with its dated settlement readings and
// the results of its last hyperbolic fit. One value of ProjectData is the
// whole project; the window owns it and passes it by reference.
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "brelpred/core/ole_date.h"

namespace brelpred {

inline constexpr int kMaxStations = 20;      // stations 1..20
inline constexpr int kMaxRecords = 500;      // records 1..500 per station
inline constexpr int kLastCurveDay = 30000;  // the predicted curve looks no further

// SettleOption: what the time prediction looks for.
inline constexpr std::int16_t kSettleLeavePeriod = 0;    // LeaveDays
inline constexpr std::int16_t kSettleConsolidation = 1;  // ConsolPercent
inline constexpr std::int16_t kSettleResidual = 2;       // ResidualSettle
inline constexpr std::int16_t kSettleNone = 3;

// The settlement of a record whose settlement cell was left empty: no
// reading, which the fit and the project file refuse, as they refuse a record
// without a date.
inline constexpr double kNoSettlement = std::numeric_limits<double>::quiet_NaN();
inline bool HasSettlement(double settle) {
  return !std::isnan(settle);
}

// One observation station. Every array is zero-based and holds at least the
// elements 0..its count (element 0 belongs to no record or point); the
// arrays are resized keeping their contents.
struct StationRec {
  std::string Name;
  std::int16_t Count = 0;  // records 1..Count, at most kMaxRecords
  std::vector<Date> ObsDate = std::vector<Date>(1, kZeroDate);
  // m, positive downwards; kNoSettlement for a record without one.
  std::vector<double> ObsSettle = std::vector<double>(1, 0.0);
  std::vector<std::string> ObsNote = std::vector<std::string>(1);     // free text
  std::vector<std::int16_t> ObsSW = std::vector<std::int16_t>(1, 0);  // 1 = invalid record
  std::int16_t Sa = 0;     // first record of the fit window
  std::int16_t SaEnd = 0;  // last record of the fit window (Sa')

  // Results of the last fit; written only by the fit, not kept in the file.
  std::int16_t RegCount = 0;  // regression points 1..RegCount, 0 = none
  std::vector<std::int32_t> RegX = std::vector<std::int32_t>(1, 0);  // t - t0, whole days
  std::vector<double> RegDS = std::vector<double>(1, 0.0);           // s - s0, m
  std::vector<double> RegY = std::vector<double>(1, 0.0);            // (t - t0)/(s - s0), days/m
  std::int32_t CurveFirst = 0;  // first day of the predicted curve
  std::int32_t CurveLast = 0;   // last day of the predicted curve, 0 = none
  std::vector<double> Curve = std::vector<double>(1, 0.0);  // m per day; day 0 = date of record 1
  std::int32_t TargetDay = 0;  // day the SettleOption condition is met, 0 = none
  double Beta = 0;             // slope, 1/m, rounded to 0.0001
  double Alpha = 0;            // intercept, days/m, rounded to 0.0001
  double R2 = 0;               // regression / total sum of squares, rounded to 0.0001
  double FinalSettle = 0;      // final settlement Sf, m, rounded to 0.001
};

struct ProjectData {
  std::int16_t FileVer = 1;    // format version written to the file, never tested
  std::int16_t RoundMode = 2;  // kept with the project; no computation uses it
  std::string JobName = "無題";
  std::int16_t StationCount = 0;  // stations 1..StationCount, at most kMaxStations
  std::int16_t SettleOption = kSettleNone;
  std::int16_t TimeAxisMode = 0;  // charts: 0 elapsed days, 1 years and months
  std::int32_t LeaveDays = 365;   // days, for kSettleLeavePeriod
  double ConsolPercent = 90;      // % of the final settlement, for kSettleConsolidation
  double ResidualSettle = 0.2;    // m, for kSettleResidual
  double EndConsolPercent = 95;   // % of the final settlement that ends the curve
  std::array<StationRec, kMaxStations + 1> Station;  // index 0 belongs to no station
};

// The settings the fit reads.
struct PredictionSettings {
  std::int16_t SettleOption = kSettleNone;
  std::int32_t LeaveDays = 365;
  double ConsolPercent = 90;
  double ResidualSettle = 0.2;
  double EndConsolPercent = 95;
};

PredictionSettings SettingsOf(const ProjectData& data);

// The window's part of a reset: it puts back its own controls when the model
// has its defaults. Each call comes at its place in the reset's order.
class ResetListener {
 public:
  virtual ~ResetListener() = default;
  // After the settings are reset, before the stations are cleared: the
  // chart inputs return to their start values.
  virtual void ResetChartInputs() = 0;
  // After the stations are cleared: the station name and result labels go
  // blank and the window numbers return to 0.
  virtual void ResetStationDisplay() = 0;
};

// Puts every setting back to its default and clears stations 1 to 20 with
// their results; the window (when given) resets its controls on the way.
void ResetAllData(ProjectData& data, ResetListener* window = nullptr);

// True when Count is not negative and all four record arrays hold the
// elements 0..Count.
bool HoldsRecords(const StationRec& station);

// Clears the results of a station's fit (element values to 0, counts to 0).
void ClearResults(StationRec& station);

}  // namespace brelpred
