#include "brelpred/core/time_settlement_plot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "brelpred/core/ole_date.h"
#include "brelpred/core/plot_units.h"
#include "brelpred/core/station_check.h"
#include "common/format.h"

namespace brelpred {
namespace {

using reportdata::PlotRange;
using reportdata::PzkWriter;

// Plot units. Data commands are written relative to the data origin; the
// frame, titles and axis title are absolute.
constexpr int kOrigin = 500;       // data origin (500, 500)
constexpr int kTimeAxis = 3600;    // the time axis runs to x = 4100
constexpr int kSettleAxis = 2100;  // the settlement axis runs to y = 2600
constexpr int kTick = 50;          // tick length, outwards from the axis
constexpr int kText = 70;          // character size of labels and notes

// Half the width of a label of n characters of size 70, to centre it.
int HalfWidth(PlotUnits& u, std::size_t n) {
  return u.Floor(17.5 * static_cast<double>(n));
}

struct Scales {
  double d1;    // date of record 1, day 0
  double xmax;  // days at the end of the time axis
  double kx;    // plot units per day
  double ymax;  // m at the end of the settlement axis
  double ky;    // plot units per m
};

bool FitsArrays(const StationRec& s) {
  if (s.Count < 1 || !HoldsRecords(s)) return false;
  if (s.Sa < 1 || s.Sa > s.Count || s.SaEnd < 1 || s.SaEnd > s.Count) return false;
  if (s.CurveLast < 0 || s.CurveFirst < 0 || s.CurveFirst > s.CurveLast) return false;
  if (s.Curve.size() <= static_cast<std::size_t>(s.CurveLast)) return false;
  return s.TargetDay >= 0 && s.TargetDay <= s.CurveLast;
}

// Next multiple of 100 above v: 100 * floor((v + 100) / 100) (400 gives 500).
double NextHundred(double v) {
  return 100 * std::floor((v + 100) / 100);
}

void Frame(PzkWriter& w) {
  w.PlotLine(0, 0, 0, 0, 4200, 0, 0, 2);
  w.PlotLine(0, 0, 4200, 0, 4200, 2700, 0, 2);
  w.PlotLine(0, 0, 4200, 2700, 0, 2700, 0, 2);
  w.PlotLine(0, 0, 0, 2700, 0, 0, 0, 2);
  w.PlotLine(kOrigin, kOrigin, 0, 0, kTimeAxis, 0, 0, 2);
  w.PlotLine(kOrigin, kOrigin, 0, 0, 0, kSettleAxis, 0, 2);
}

// Elapsed days: a tick every 100 days, a grid line and a label every step.
void ElapsedDayAxis(PzkWriter& w, PlotUnits& u, const Scales& sc) {
  const std::int64_t step = sc.xmax < 1000    ? 200
                            : sc.xmax < 5000  ? 500
                            : sc.xmax < 10000 ? 1000
                                              : 5000;
  for (std::int64_t k = 0; k <= sc.xmax; k += 100) {
    int x = u.Floor(static_cast<double>(k) * sc.kx);
    w.PlotLine(kOrigin, kOrigin, x, 0, x, -kTick, 0, 2);
  }
  for (std::int64_t k = 0; k <= sc.xmax; k += step) {
    int x = u.Floor(static_cast<double>(k) * sc.kx);
    std::string label = std::to_string(k);
    w.PlotLine(kOrigin, kOrigin, x, 0, x, kSettleAxis, 1, 1);
    w.PlotText(kOrigin, kOrigin, x - HalfWidth(u, label.size()), -kTick, kText, kText, 0, 2, label);
  }
}

// Calendar: a grid line with the year's last two digits at every 1 January
// from day 0 on; ticks at the other month starts while the axis spans less
// than 5000 days; every fifth year only from 10000 days on.
void CalendarAxis(PzkWriter& w, PlotUnits& u, const Scales& sc, int first_year) {
  constexpr int kMaxYears = 1000;
  int year = first_year;
  for (int i = 0; i < kMaxYears; ++i) {
    auto jan1 = MakeDate({year, 1, 1});
    if (!jan1 || *jan1 - sc.d1 > sc.xmax) return;
    const double dj = *jan1 - sc.d1;
    if (*jan1 >= sc.d1) {
      int x = u.Nearest(dj * sc.kx);
      w.PlotLine(kOrigin, kOrigin, x, 0, x, -kTick, 0, 2);
      w.PlotLine(kOrigin, kOrigin, x, 0, x, kSettleAxis, 1, 1);
      w.PlotText(kOrigin, kOrigin, u.Floor(dj * sc.kx) - 35, -kTick, kText, kText, 0, 2,
                 common::Format("%02d", year % 100));
    }
    if (sc.xmax >= 10000) {
      year += 5;
      continue;
    }
    if (sc.xmax < 5000) {
      for (int month = 2; month <= 12; ++month) {
        auto first = MakeDate({year, month, 1});
        if (!first || *first - sc.d1 > sc.xmax) break;
        if (*first >= sc.d1) {
          int x = u.Nearest((*first - sc.d1) * sc.kx);
          w.PlotLine(kOrigin, kOrigin, x, 0, x, -kTick, 0, 2);
        }
      }
    }
    year += 1;
  }
}

// Ticks every 0.1 m, grid lines and labels every 0.2 m, up to Ymax + 0.01;
// v grows by repeated addition, so 0.8 comes out just below 0.8.
void SettlementAxis(PzkWriter& w, PlotUnits& u, const Scales& sc) {
  const double limit = sc.ymax + 0.01;
  for (double v = 0; v <= limit; v += 0.1) {
    int y = u.Floor(v * sc.ky);
    w.PlotLine(kOrigin, kOrigin, 0, y, -kTick, y, 0, 2);
  }
  for (double v = 0; v <= limit; v += 0.2) {
    int y = u.Floor(v * sc.ky);
    w.PlotLine(kOrigin, kOrigin, 0, y, kTimeAxis, y, 1, 1);
    w.PlotText(kOrigin, kOrigin, -170, 35 + y, kText, kText, 0, 2, common::FormatMask(v, "#0.0"));
  }
  w.PlotText(0, 0, 180, 1250, kText, kText, 0, 2, "沈");
  w.PlotText(0, 0, 180, 1450, kText, kText, 0, 2, "下");
  w.PlotText(0, 0, 180, 1650, kText, kText, 0, 2, "量");
  w.PlotText(0, 0, 160, 1850, kText, kText, 0, 2, "(m)");
}

// A marker of radius 8 at data coordinate v (plot units from the origin)
// keeps all its written values (v + 500 - 8 .. v + 500) within 16 bits.
bool MarkerFits(double v) {
  return v + kOrigin - 8 >= -32768 && v + kOrigin <= 32767;
}

// The markers of every record; the first record whose marker leaves 16
// bits is named in plot, so that the user learns which reading to mend.
void Observations(PzkWriter& w, PlotUnits& u, const StationRec& s, const Scales& sc,
                  StationPlot& plot) {
  for (int j = 1; j <= s.Count; ++j) {
    const double x = std::floor((s.ObsDate[j] - sc.d1) * sc.kx);
    const double y = std::floor(sc.ky * s.ObsSettle[j]);
    if (plot.record == 0 && (!MarkerFits(x) || !MarkerFits(y))) {
      plot.record = j;
      plot.record_fault = MarkerFits(x) ? RecordFault::SettlementOffPlot : RecordFault::DateOffPlot;
    }
    w.PlotMarker(kOrigin, kOrigin, u.Floor(x), u.Floor(y), 8, 1);
  }
}

// The curve day by day from the day before CurveFirst (or the origin), with
// a pair of marks on the first day that reaches each next tenth of the final
// settlement (at most one pair a day).
void PredictedCurve(PzkWriter& w, PlotUnits& u, const StationRec& s, const Scales& sc) {
  int px = 0, py = 0;
  if (s.CurveFirst > 0) {
    px = u.Floor(static_cast<double>(s.CurveFirst - 1) * sc.kx);
    py = u.Floor(sc.ky * s.Curve[s.CurveFirst - 1]);
  }
  int tenth = 10;  // per cent of the final settlement
  for (std::int32_t d = s.CurveFirst; d <= s.CurveLast; ++d) {
    int qx = u.Floor(static_cast<double>(d) * sc.kx);
    int qy = u.Floor(sc.ky * s.Curve[d]);
    w.PlotLine(kOrigin, kOrigin, px, py, qx, qy, 0, 1);
    if (s.Curve[d] / s.FinalSettle * 100 >= tenth) {
      w.PlotMarker(kOrigin, kOrigin, qx, qy, 6, 1);
      w.PlotMarker(kOrigin, kOrigin, qx, qy, 12, 1);
      tenth += 10;
    }
    px = qx;
    py = qy;
  }
}

// A double-headed arrow on day xt from y_from to y_to (heads pointing at
// both ends), with the vertical line starting below the time axis.
void Arrow(PzkWriter& w, int xt, int y_to, int y_from) {
  w.PlotLine(kOrigin, kOrigin, xt, -kTick, xt, y_to, 0, 1);
  w.PlotLine(kOrigin, kOrigin, xt - 25, y_to, xt + 25, y_to, 0, 1);
  w.PlotLine(kOrigin, kOrigin, xt, y_to, xt - 10, y_to - 30, 0, 1);
  w.PlotLine(kOrigin, kOrigin, xt, y_to, xt + 10, y_to - 30, 0, 1);
  w.PlotLine(kOrigin, kOrigin, xt, y_from, xt - 10, y_from + 30, 0, 1);
  w.PlotLine(kOrigin, kOrigin, xt, y_from, xt + 10, y_from + 30, 0, 1);
}

// The target day of the prediction option: for a leaving period or a
// residual settlement (when the final settlement exceeds it) the arrow from
// the curve to the final settlement with the settlement still to come; for
// a degree of consolidation the arrow from the time axis to the curve with
// the degree. Below the axis the target day.
void TargetAnnotation(PzkWriter& w, PlotUnits& u, const StationRec& s,
                      const TimePlotOptions& options, const Scales& sc) {
  const bool to_final =
      options.SettleOption == kSettleLeavePeriod ||
      (options.SettleOption == kSettleResidual && s.FinalSettle > options.ResidualSettle);
  const bool to_curve = options.SettleOption == kSettleConsolidation;
  if (!to_final && !to_curve) return;

  const double at_target = s.Curve[s.TargetDay];
  const int xt = u.Floor(static_cast<double>(s.TargetDay) * sc.kx);
  const int yt = u.Floor(sc.ky * at_target);
  const int yf = u.Floor(sc.ky * s.FinalSettle);
  std::string note;
  int note_y = 0;
  if (to_final) {
    Arrow(w, xt, yf, yt);
    note = common::FormatMask(s.FinalSettle - at_target, "#0.000") + "m";
    note_y = u.Nearest(17.5 * static_cast<double>(note.size()) +
                       (s.FinalSettle + at_target) * 0.5 * sc.ky);
  } else {
    Arrow(w, xt, yt, 0);
    note = common::FormatMask(options.ConsolPercent, "#0") + "%";
    note_y = u.Nearest(17.5 * static_cast<double>(note.size()) + at_target * 0.5 * sc.ky);
  }
  w.PlotText(kOrigin, kOrigin, xt - 20, note_y, kText, kText, 90, 1, note);
  std::string day = common::FormatMask(s.TargetDay, "0");
  w.PlotText(kOrigin, kOrigin, xt - HalfWidth(u, day.size()), -kTick, kText, kText, 0, 1, day);
}

// A leader from the first and the last record of the fit window to its name.
void FitWindow(PzkWriter& w, PlotUnits& u, const StationRec& s, const Scales& sc) {
  const struct {
    int record;
    const char* text;
  } ends[] = {{s.Sa, "Sa"}, {s.SaEnd, "Sa'"}};
  for (const auto& end : ends) {
    int xa = u.Floor((s.ObsDate[end.record] - sc.d1) * sc.kx);
    int ya = u.Floor(sc.ky * s.ObsSettle[end.record]);
    w.PlotLine(kOrigin, kOrigin, xa, ya, xa + 100, ya - 100, 0, 1);
    w.PlotLine(kOrigin, kOrigin, xa + 100, ya - 100, xa + 200, ya - 100, 0, 1);
    w.PlotText(kOrigin, kOrigin, xa + 100, ya - 100, kText, kText, 0, 1, end.text);
  }
}

void FinalSettlement(PzkWriter& w, PlotUnits& u, const StationRec& s, const Scales& sc) {
  const int yf = u.Floor(sc.ky * s.FinalSettle);
  w.PlotLine(kOrigin, kOrigin, 2500, yf, 3500, yf, 0, 2);
  w.PlotText(kOrigin, kOrigin, 2500, yf + 70, kText, kText, 0, 2,
             "最終沈下量 " + common::FormatMask(s.FinalSettle, "#0.000") + "m");
}

}  // namespace

TimePlotOptions TimePlotOptionsOf(const ProjectData& data) {
  TimePlotOptions o;
  o.TimeAxisMode = data.TimeAxisMode;
  o.SettleOption = data.SettleOption;
  o.ConsolPercent = data.ConsolPercent;
  o.ResidualSettle = data.ResidualSettle;
  return o;
}

StationPlot TimeSettlementPlot(const StationRec& s, const TimePlotOptions& options,
                               std::string_view name) {
  StationPlot plot{PlotFault::None, PzkWriter(name, 45, 30, PlotRange::Int16)};
  if (!FitsArrays(s)) {
    plot.fault = PlotFault::BadData;
    return plot;
  }
  // A record without a date would be drawn about 110 years left of the
  // others (or push them all into one corner when it is record 1); one
  // without a settlement has no place at all.
  if (const IncompleteRecord r = FirstIncompleteRecord(s); r.record != 0) {
    plot.fault = PlotFault::BadRecord;
    plot.record = r.record;
    plot.record_fault =
        r.missing == MissingPart::Date ? RecordFault::NoDate : RecordFault::NoSettlement;
    return plot;
  }
  Scales sc{};
  sc.d1 = s.ObsDate[1];
  auto first = SplitDate(sc.d1);
  auto last_day = DayCount(sc.d1, s.ObsDate[s.Count]);
  if (!first || !last_day) {
    plot.fault = PlotFault::BadData;
    return plot;
  }
  sc.xmax = std::max(NextHundred(s.CurveLast), NextHundred(*last_day));
  sc.ymax = std::floor((s.FinalSettle + 0.2) * 10) * 0.1;
  if (sc.xmax == 0 || sc.ymax == 0 || s.FinalSettle == 0) {
    plot.fault = PlotFault::ZeroDivisor;
    return plot;
  }
  sc.kx = 3500 / sc.xmax;
  sc.ky = 2000 / sc.ymax;

  PzkWriter& w = plot.file;
  PlotUnits u;
  Frame(w);
  if (options.TimeAxisMode == 0) ElapsedDayAxis(w, u, sc);
  if (options.TimeAxisMode == 1) CalendarAxis(w, u, sc, first->year);
  w.PlotText(0, 0, 1600, 200, 100, 100, 0, 2, "実測及び予想沈下経時曲線");
  w.PlotText(0, 0, 1900, 350, kText, kText, 0, 2, "経  過  時  間 (日)");
  SettlementAxis(w, u, sc);
  Observations(w, u, s, sc, plot);
  PredictedCurve(w, u, s, sc);
  TargetAnnotation(w, u, s, options, sc);
  FitWindow(w, u, s, sc);
  FinalSettlement(w, u, s, sc);
  if (!u.InRange() || !w.InRange()) {
    plot.fault = plot.record != 0 ? PlotFault::BadRecord : PlotFault::OutOfRange;
  }
  return plot;
}

}  // namespace brelpred
