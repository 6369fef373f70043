/*
 * Paints one station's regression chart. The bare axes come first; when the station has points,
 * ticks follow on both axes, then a circle per point, then the fitted line from the α and β
 * captions. The abscissa scale comes from the last point, and the ordinate scale fits the largest
 * positive ordinate. Tick labels pass through ChartTexts so they stay off the unit label and each
 * other. A PaintFault thrown by any step becomes the chart's error outcome.
 */
#include "brelpred/charts/regression_chart.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "common/format.h"
#include "common/typed_number.h"

namespace brelpred::charts {
namespace {

constexpr int kAxisColour = 0;
constexpr int kPointColour = 9;
constexpr int kLineColour = 12;
constexpr double kNoScale = 999999.999;  // twips per day/m when no ordinate is positive

// Abscissa tick step by the last point's abscissa X (whole days).
int AbscissaStep(double X) {
  // For example, X = 150 gives a step of 50, so ticks fall at 0, 50, 100 and 150.
  if (X < 100) return 20;
  if (X < 200) return 50;
  if (X < 500) return 100;
  if (X < 1000) return 200;
  if (X < 5000) return 500;
  return 1000;
}

// Ordinate tick step by the last point's ordinate (days/m).
int OrdinateStep(double Ymax) {
  if (Ymax < 200) return 50;
  if (Ymax < 500) return 100;
  if (Ymax < 1000) return 200;
  if (Ymax < 5000) return 500;
  return 1000;
}

struct Frame {
  double H;
  double xs, ys;
  // The abscissa grows rightward from 700, and the ordinate grows upward from the axis at H - 350,
  // so a larger y gives a smaller twip y.
  double X(double x) const { return Twips(700 + x * xs); }
  double Y(double y) const { return Twips(H - 350 - y * ys); }
};

void Paint(const StationRec& s, const RegressionChartControls& controls, double W, double H,
           ChartCanvas& canvas) {
  canvas.Clear(15);
  canvas.SetLineStyle(ChartLineStyle::Solid);
  canvas.SetFill(std::nullopt);
  canvas.SetForeColour(kAxisColour);
  canvas.Line(700, Twips(H - 350), Twips(W - 100), Twips(H - 350));
  canvas.Line(700, 100, 700, Twips(H - 350));
  // With no regression points only the axes are drawn, and no scale is computed.
  if (s.RegCount < 1) return;

  const double X = At(s.RegX, s.RegCount);
  const double Ymax = At(s.RegY, s.RegCount);
  double ys = kNoScale;
  for (int j = 1; j <= s.RegCount; ++j) {
    double y = At(s.RegY, j);
    // Only positive ordinates set the scale. For example, H = 3450 with points at 100 and 300
    // gives min(30, 10) = 10 twips per day/m.
    if (y > 0) ys = std::min(ys, Quotient(H - 450, y));
  }
  const Frame f{H, Quotient(W - 800, X), ys};

  // The unit label stays uncovered; tick labels that would run together
  // are thinned.
  ChartTexts texts(canvas, W, H);
  texts.KeepFree(kRegressionUnitLabel.left, kRegressionUnitLabel.top, kRegressionUnitLabel.caption);
  const int xstep = AbscissaStep(X);
  std::vector<Tick> ticks;
  // The loop stops at the first multiple of the step past X, so the last tick never lies beyond
  // the last point, and there are at most 1000 ticks.
  for (int i = 0; i <= 999; ++i) {
    double v = static_cast<double>(i) * xstep;
    if (v > X) break;
    double x = f.X(v);
    ticks.push_back({x,
                     Twips(H - 300),
                     x,
                     Twips(H - 350),
                     {Twips(x - 200), Twips(H - 250), common::GeneralNumberText(v)}});
  }
  DrawTicks(ticks, texts, canvas);
  const int ystep = OrdinateStep(Ymax);
  ticks.clear();
  for (int i = 0; i <= 999; ++i) {
    double v = static_cast<double>(i) * ystep;
    if (v > Ymax) break;
    double y = f.Y(v);
    // Labels start at x 200, with their top 50 twips above the tick line.
    ticks.push_back({650, y, 700, y, {200, Twips(y - 50), common::GeneralNumberText(v)}});
  }
  DrawTicks(ticks, texts, canvas);

  canvas.SetForeColour(kPointColour);
  for (int j = 1; j <= s.RegCount; ++j) canvas.Circle(f.X(At(s.RegX, j)), f.Y(At(s.RegY, j)), 40);

  const std::optional<double> a = common::ReadTypedNumber(controls.AlphaText).value;
  const std::optional<double> b = common::ReadTypedNumber(controls.BetaText).value;
  // No line is drawn when either caption does not read as a number or α is not positive.
  if (!a || !b || !(*a > 0)) return;
  canvas.SetForeColour(kLineColour);
  // The line runs from the ordinate axis, where x = 0 and y = a, to the last point's abscissa,
  // where y = a + b·X.
  canvas.Line(700, f.Y(*a), f.X(X), f.Y(*a + *b * X));
  canvas.SetForeColour(kAxisColour);
}

PaintOutcome Failed() {
  return {false, kRegressionChartError};
}

}  // namespace

PaintOutcome PaintRegressionChart(const StationRec& station,
                                  const RegressionChartControls& controls, double width,
                                  double height, ChartCanvas& canvas) {
  try {
    Paint(station, controls, width, height, canvas);
  } catch (const PaintFault&) {
    return Failed();
  }
  return {};
}

PaintOutcome PaintRegressionChart(const ProjectData& data, const RegressionChartControls& controls,
                                  double width, double height, ChartCanvas& canvas) {
  // A station index below 0 or above kMaxStations fails without painting anything.
  if (controls.Station < 0 || controls.Station > kMaxStations) return Failed();
  return PaintRegressionChart(data.Station[controls.Station], controls, width, height, canvas);
}

}  // namespace brelpred::charts
