#include "brelpred/core/regression_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "brelpred/core/plot_units.h"
#include "common/format.h"

namespace brelpred {
namespace {

using reportdata::PlotRange;
using reportdata::PzkWriter;

// Plot units. The data commands are written relative to the data origin
// (500, 2300) with y negated, since y grows upwards in the plot.
constexpr int kOx = 500;
constexpr int kOy = 2300;
constexpr int kXAxis = 1500;  // the x axis runs to x = 2000
constexpr int kYAxis = 2000;  // the y axis runs up to y = 300
constexpr int kText = 70;
constexpr double kNoPositiveScale = 999999.999;  // ky when no ordinate is positive

struct Scales {
  double kx;            // plot units per day
  double ky;            // plot units per day/m
  std::int64_t x_step;  // days between x labels
  std::int64_t y_step;  // days/m between y labels
};

// Next multiple of 100 above v: 100 * floor((v + 100) / 100).
double NextHundred(double v) {
  return 100 * std::floor((v + 100) / 100);
}

// ky belongs to the largest positive ordinate.
double OrdinateScale(const StationRec& s) {
  double ky = kNoPositiveScale;
  for (int j = 1; j <= s.RegCount; ++j) {
    if (s.RegY[j] > 0) ky = std::min(ky, 1900 / NextHundred(s.RegY[j]));
  }
  return ky;
}

// Label steps: x from the last abscissa, y from the last ordinate (not the
// largest).
std::int64_t XStep(std::int32_t last_x) {
  return last_x <= 99 ? 20 : last_x <= 499 ? 100 : last_x <= 999 ? 200 : 500;
}

std::int64_t YStep(double last_y) {
  return last_y < 200 ? 50 : last_y < 500 ? 100 : last_y < 1000 ? 200 : last_y < 5000 ? 500 : 1000;
}

void FrameAndTitles(PzkWriter& w) {
  w.PlotLine(0, 0, 0, 0, 2200, 0, 0, 2);
  w.PlotLine(0, 0, 2200, 0, 2200, 2700, 0, 2);
  w.PlotLine(0, 0, 2200, 2700, 0, 2700, 0, 2);
  w.PlotLine(0, 0, 0, 2700, 0, 0, 0, 2);
  w.PlotLine(kOx, kOy, 0, 0, 0, -kYAxis, 0, 2);
  w.PlotLine(kOx, kOy, 0, 0, kXAxis, 0, 0, 2);
  w.PlotText(0, 0, 230, 1750, kText, kText, 90, 2, "(t-t0)/(s-s0) (日/m)");
  w.PlotText(0, 0, 1100, 2600, kText, kText, 0, 2, "t-t0 (日)");
  w.PlotText(0, 0, 650, 200, 100, 100, 0, 2, "双曲線法算定結果図");
}

void PointsAndLine(PzkWriter& w, PlotUnits& u, const StationRec& s, const Scales& sc) {
  for (int j = 1; j <= s.RegCount; ++j) {
    w.PlotMarker(kOx, kOy, u.Nearest(s.RegX[j] * sc.kx), -u.Nearest(sc.ky * s.RegY[j]), 10, 1);
  }
  const double last_x = s.RegX[s.RegCount];
  w.PlotLine(kOx, kOy, 0, -u.Nearest(sc.ky * s.Alpha), u.Nearest(last_x * sc.kx),
             -u.Nearest((last_x * s.Beta + s.Alpha) * sc.ky), 0, 2);
}

// Ticks every 100 days and labelled grid lines every step, as far as the
// axis reaches: to the day E = nearest(1500 / kx).
void XAxis(PzkWriter& w, PlotUnits& u, const Scales& sc) {
  const std::int64_t end = u.Nearest32(kXAxis / sc.kx);
  for (std::int64_t k = 0; k <= end; k += 100) {
    int x = u.Floor(static_cast<double>(k) * sc.kx);
    w.PlotLine(kOx, kOy, x, 0, x, 50, 0, 2);
  }
  for (std::int64_t k = 0; k <= end; k += sc.x_step) {
    int x = u.Floor(static_cast<double>(k) * sc.kx);
    std::string label = std::to_string(k);
    w.PlotLine(kOx, kOy, x, -kYAxis, x, 0, 1, 1);
    w.PlotText(kOx, kOy, x - u.Floor(17.5 * static_cast<double>(label.size())), 150, kText, kText,
               0, 2, label);
  }
}

// A tick, a grid line and a label right-aligned in five characters every
// step, to F = nearest(2000 / ky).
void YAxis(PzkWriter& w, PlotUnits& u, const Scales& sc) {
  const std::int64_t end = u.Nearest32(kYAxis / sc.ky);
  for (std::int64_t k = 0; k <= end; k += sc.y_step) {
    int y = u.Floor(static_cast<double>(k) * sc.ky);
    w.PlotLine(kOx, kOy, 0, -y, -50, -y, 0, 2);
    w.PlotLine(kOx, kOy, kXAxis, -y, 0, -y, 1, 1);
    w.PlotText(kOx, kOy, -220, 40 - y, kText, kText, 0, 2,
               common::Format("%5lld", static_cast<long long>(k)));
  }
}

}  // namespace

StationPlot RegressionPlot(const StationRec& s, std::string_view name) {
  StationPlot plot{PlotFault::None, PzkWriter(name, 45, 28, PlotRange::Int16)};
  if (s.RegCount < 0 || s.RegX.size() <= static_cast<std::size_t>(s.RegCount) ||
      s.RegY.size() <= static_cast<std::size_t>(s.RegCount)) {
    plot.fault = PlotFault::BadData;
    return plot;
  }
  const std::int32_t last_x = s.RegX[s.RegCount];
  const double xr = NextHundred(last_x);
  if (xr == 0) {
    plot.fault = PlotFault::ZeroDivisor;
    return plot;
  }
  const Scales sc{1400 / xr, OrdinateScale(s), XStep(last_x), YStep(s.RegY[s.RegCount])};

  PzkWriter& w = plot.file;
  PlotUnits u;
  FrameAndTitles(w);
  PointsAndLine(w, u, s, sc);
  XAxis(w, u, sc);
  YAxis(w, u, sc);
  if (!u.InRange() || !w.InRange()) plot.fault = PlotFault::OutOfRange;
  return plot;
}

}  // namespace brelpred
