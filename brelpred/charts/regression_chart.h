#pragma once
// The regression chart P2 of the current station: the points
// (x, y) = (t - t0 in days, (t - t0)/(s - s0) in days/m) of its last fit and
// the fitted line y = a + b * x with a and b as the result labels show them
// (rounded). Drawn anew from the model at every paint.
//
// Frame, origin at the bottom left: (x, y) lies at
//   (700 + x * xs, H - 350 - y * ys),  xs = (W - 800) / X  twips per day,
// X the abscissa of the last point, ys the least of 999999.999 and
// (H - 450) / RegY(j) over the points with RegY(j) > 0 (twips per day/m).
// Abscissa axis y = H - 350 from x 700 to W - 100; ordinate axis x = 700
// from y 100 down to H - 350.
#include <string>

#include "brelpred/charts/chart_canvas.h"
#include "brelpred/charts/chart_paint.h"
#include "brelpred/charts/chart_texts.h"
#include "brelpred/core/project_data.h"

namespace brelpred::charts {

inline constexpr const char* kRegressionChartError = "グラフ２－表示エラー";
inline constexpr const char* kRegressionChartHelp =
    "直線回帰グラフ＞観測データ（青表示） 回帰直線（赤表示）";

// The unit label Label5 of the ordinate inside the box.
inline constexpr UnitLabel kRegressionUnitLabel{"(日/ｍ)", 60, 60};

// What the chart reads from the window's controls at the moment of a paint.
struct RegressionChartControls {
  int Station = 0;        // the current station, 0 = none
  std::string AlphaText;  // caption of the α result label, days/m
  std::string BetaText;   // caption of the β result label, 1/m
};

// Paints station `station` into the box W x H twips. The captions are read
// as numbers from their start (0 when empty); the line is drawn only for
// a > 0.
PaintOutcome PaintRegressionChart(const StationRec& station,
                                  const RegressionChartControls& controls, double width,
                                  double height, ChartCanvas& canvas);

// The same for the station controls.Station of the project.
PaintOutcome PaintRegressionChart(const ProjectData& data, const RegressionChartControls& controls,
                                  double width, double height, ChartCanvas& canvas);

}  // namespace brelpred::charts
