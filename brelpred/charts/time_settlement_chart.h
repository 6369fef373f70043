#pragma once
// The settlement-time chart P1 of the current station: observations, the
// highlighted record, the fit window Sa..Sa', the predicted curve with a
// filled marker at every further 10 % of the final settlement, and the day
// the prediction option's target is met. Drawn anew from the model at every
// paint; it keeps nothing of its own.
//
// Frame: day d (counted from the first observation date, may have a
// fraction) and settlement s (m, positive downwards) lie at
//   X = 700 + d * xs,  xs = (W - 1200) / N  twips per day,
//   Y = 350 + s * ys,  ys = (H - 450) / T   twips per m,
// the time axis along the top (y 350, x 700..W-500), the settlement axis
// down the left (x 700, y 350..H-100). Nothing is clipped.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "brelpred/charts/chart_canvas.h"
#include "brelpred/charts/chart_paint.h"
#include "brelpred/charts/chart_texts.h"
#include "brelpred/core/project_data.h"
#include "brelpred/core/time_settlement_plot.h"

namespace brelpred::charts {

inline constexpr const char* kTimeChartError = "グラフ１－表示エラー";
inline constexpr const char* kTimeChartHelp =
    "時間～沈下グラフ＞観測データ（青表示） 沈下予測（赤表示）";
inline constexpr const char* kAxisDaysHelp =
    "時間軸最大値＞観測初日からの経過日数で指定してください。（年月表記の場合も経過日数で指定）";
inline constexpr const char* kRecordHelp =
    "観測データ確認＞左右ボタンで切り換え。（→ボタンでSa-Sa'を代入）";
inline constexpr const char* kDayUnitCaption = "（日）";
inline constexpr const char* kYearUnitCaption = "（年）";

// The unit labels inside the box: Label3 of the settlement axis and Label4
// of the time axis, which shows its design caption until a paint sets
// kDayUnitCaption or kYearUnitCaption (both as wide).
inline constexpr UnitLabel kSettleUnitLabel{"(ｍ)", 240, 540};
inline constexpr UnitLabel kTimeUnitLabel{"(日)", 780, 120};
inline constexpr UnitLabel kTimeUnitLabelShown{kDayUnitCaption, 780, 120};

// What the chart reads from the window's controls at the moment of a paint.
struct TimeChartControls {
  int Station = 0;                     // the current station, 0 = none
  std::string AxisDaysText = "500";    // time-axis maximum N, days from the first observation
  std::string AxisSettleText = "1.2";  // settlement-axis maximum T, m
  std::int32_t Record = 1;             // the record to highlight, 0 = none
  // Where controls lie over the box (the axis maxima), kept free of text.
  std::vector<ChartRect> covered;
};

// The names of the axis boxes as the status bar gives them.
inline constexpr const char* kAxisDaysName = "時間軸最大値";
inline constexpr const char* kAxisSettleName = "沈下軸最大値";
inline constexpr double kAxisLimit = 30000;

// The axis maxima the chart is drawn to: N days and T m, each wholly a
// number above 0 and not above kAxisLimit; or why a box cannot be used
// ("時間軸最大値：「abc」は数値ではありません。..."), the time axis first.
struct AxisMaxima {
  double days = 0;
  double settle = 0;
  std::string problem;  // empty when both are usable
};
AxisMaxima ReadAxisMaxima(const std::string& days_text, const std::string& settle_text);

struct TimeChartOutcome : PaintOutcome {
  // The new caption of the time-axis unit label, when the paint sets one.
  std::optional<std::string> unit_caption;
};

// Paints station `station` of the box W x H twips. Unless the axis texts
// are usable (ReadAxisMaxima) only the axes are drawn; the window says why.
TimeChartOutcome PaintTimeSettlementChart(const StationRec& station, const TimePlotOptions& options,
                                          const TimeChartControls& controls, double width,
                                          double height, ChartCanvas& canvas);

// The same for the station controls.Station of the project, with its options.
TimeChartOutcome PaintTimeSettlementChart(const ProjectData& data,
                                          const TimeChartControls& controls, double width,
                                          double height, ChartCanvas& canvas);

}  // namespace brelpred::charts
