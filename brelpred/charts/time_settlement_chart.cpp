#include "brelpred/charts/time_settlement_chart.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "brelpred/charts/chart_texts.h"
#include "brelpred/core/ole_date.h"
#include "common/format.h"
#include "common/typed_number.h"

namespace brelpred::charts {
namespace {

constexpr int kAxisColour = 0;
constexpr int kObservationColour = 9;
constexpr int kInvalidColour = 8;
constexpr int kWindowColour = 12;
constexpr int kCurveColour = 12;
constexpr int kMarkerFill = 4;
constexpr int kTargetColour = 13;

// The frame of one paint: box size and scales.
struct Frame {
  double W, H;
  double xs, ys;  // twips per day, twips per m
  double X(double day) const { return Twips(700 + day * xs); }
  double Y(double settle) const { return Twips(350 + settle * ys); }
};

void DottedLine(ChartCanvas& canvas, double x1, double y1, double x2, double y2) {
  canvas.SetLineStyle(ChartLineStyle::Dotted);
  canvas.Line(x1, y1, x2, y2);
  canvas.SetLineStyle(ChartLineStyle::Solid);
}

// Settlement tick step (m) by the axis maximum T (m).
double SettleStep(double T) {
  if (T <= 1) return 0.2;
  if (T <= 2) return 0.4;
  if (T <= 4) return 0.5;
  return 1;
}

// Day tick step by the axis maximum N (days).
int DayStep(double N) {
  if (N <= 100) return 10;
  if (N <= 300) return 50;
  if (N <= 500) return 100;
  if (N <= 1000) return 200;
  if (N <= 5000) return 500;
  return 1000;
}

// Room between a tick label's glyphs and its tick line, twips.
constexpr double kTickClearance = kTickGap / 2;

// Settlement ticks run from x 650 to the axis at 700, their labels start at
// x 300; a label too wide for the room between (" 0.4" in a larger font)
// moves left so that it ends clear of its tick instead of reading "0.47".
void SettleTicks(const Frame& f, double T, ChartTexts& texts, ChartCanvas& canvas) {
  const double step = SettleStep(T);
  std::vector<Tick> ticks;
  for (int i = 0; i <= 999; ++i) {
    double v = i * step;
    if (v > T) break;
    double y = f.Y(v);
    std::string text = common::GeneralNumberText(v);
    const double x = std::min(300.0, 650 - kTickClearance - texts.BoxOf(0, 0, text).right());
    ticks.push_back({700, y, 650, y, {x, Twips(y - 50), std::move(text)}});
  }
  DrawTicks(ticks, texts, canvas);
}

// The top of a time-axis label: 100, or higher where a tall font would
// bring its glyphs down onto the ticks, which start at y 300.
double TimeLabelTop(const ChartTexts& texts, const std::string& text) {
  return std::min(100.0, 300 - kTickClearance - texts.BoxOf(0, 0, text).bottom());
}

// A time-axis label at its place, or, when the unit label or an axis box
// lies there, moved sideways as far as it can go while it still reaches
// its tick at x (the year on 1 January of the first observation sits under
// the unit label "（年）" otherwise, and would be left out).
TickLabel BesideTick(const ChartTexts& texts, TickLabel label, double x) {
  const ChartRect ink = texts.BoxOf(0, 0, label.text);
  const auto free = [&](double left) {
    ChartRect box = texts.BoxOf(left, label.y, label.text);
    box.left -= kTickGap / 2;
    box.width += kTickGap;
    return texts.Free(box);
  };
  if (ink.width <= 0 || free(label.x)) return label;
  // Left to the place where the glyphs end on the tick, then right to the
  // place where they begin on it, a pixel at a time.
  for (double left = label.x - 15; left + ink.right() >= x; left -= 15)
    if (free(left)) return {Twips(left), label.y, label.text};
  for (double left = label.x + 15; left + ink.left <= x; left += 15)
    if (free(left)) return {Twips(left), label.y, label.text};
  return label;
}

// Elapsed days along the time axis; v counts in 16 bits, which a maximum
// of 30000 days never overruns.
void DayTicks(const Frame& f, double N, ChartTexts& texts, ChartCanvas& canvas) {
  const int step = DayStep(N);
  std::vector<Tick> ticks;
  for (int i = 0; i <= 999; ++i) {
    int v = i * step;
    if (v > 32767) throw PaintFault{};
    if (v > N) break;
    double x = f.X(v);
    std::string text = common::GeneralNumberText(v);
    const double top = TimeLabelTop(texts, text);
    ticks.push_back({x, 300, x, 350, BesideTick(texts, {Twips(x - 200), top, std::move(text)}, x)});
  }
  DrawTicks(ticks, texts, canvas);
}

Date FirstOfMonth(int year, int month) {
  auto d = MakeDate({year, month, 1, 0, 0, 0});
  if (!d) throw PaintFault{};
  return *d;
}

// A tick at each first of a month from the first observation on, labelled
// with the two-digit year on 1 January, up to N days after it.
void MonthTicks(const StationRec& s, const Frame& f, double N, ChartTexts& texts,
                ChartCanvas& canvas) {
  if (s.Count == 0) return;
  const Date d1 = At(s.ObsDate, 1);
  auto parts = SplitDate(d1);
  if (!parts) throw PaintFault{};
  // In calendar order; only the ticks on 1 January carry a label, and those
  // labels are thinned as one row.
  struct MonthTick {
    double x;
    int label;  // index into labels, -1 for none
  };
  std::vector<MonthTick> ticks;
  std::vector<TickLabel> labels;
  int year = parts->year;
  for (int n = 0; n < 1000; ++n, ++year) {
    Date d = FirstOfMonth(year, 1);
    if (d - d1 > N) break;
    if (d >= d1) {
      double x = f.X(d - d1);
      ticks.push_back({x, static_cast<int>(labels.size())});
      std::string text = common::Format("%02d", year % 100);
      const double top = TimeLabelTop(texts, text);
      labels.push_back(BesideTick(texts, {Twips(x - 75), top, std::move(text)}, x));
    }
    for (int m = 2; m <= 12; ++m) {
      d = FirstOfMonth(year, m);
      if (d - d1 > N) break;
      if (d >= d1) ticks.push_back({f.X(d - d1), -1});
    }
  }
  const std::vector<bool> shown = texts.TicksShown(labels);
  for (const MonthTick& t : ticks) {
    canvas.Line(t.x, 300, t.x, 350);
    if (t.label >= 0 && shown[static_cast<std::size_t>(t.label)]) {
      const TickLabel& l = labels[static_cast<std::size_t>(t.label)];
      texts.Draw(l.x, l.y, l.text);
    }
  }
}

// The system's short date form: yyyy/mm/dd, with the time when there is one.
std::string ShortDateText(Date date) {
  auto p = SplitDate(date);
  if (!p) throw PaintFault{};
  std::string text = common::Format("%04d/%02d/%02d", p->year, p->month, p->day);
  if (p->hour != 0 || p->minute != 0 || p->second != 0)
    text += common::Format(" %d:%02d:%02d", p->hour, p->minute, p->second);
  return text;
}

double DayOf(const StationRec& s, long long record) {
  return At(s.ObsDate, record) - At(s.ObsDate, 1);
}

// What the markers and the curve cover, kept clear of the labels placed
// after them where they can go elsewhere: the circles in boxes of at most kSide twips a side along
// their path, so that a curve of thousands of days costs a few hundred
// boxes; those outside the chart box are dropped, no label goes there.
class CoveredTrail {
 public:
  CoveredTrail(ChartTexts& texts, const Frame& f) : texts_(texts), f_(f) {}
  ~CoveredTrail() { Flush(); }
  CoveredTrail(const CoveredTrail&) = delete;
  CoveredTrail& operator=(const CoveredTrail&) = delete;

  void Circle(double x, double y, double radius) {
    const ChartRect dot{x - radius, y - radius, 2 * radius, 2 * radius};
    if (run_) {
      const double left = std::min(run_->left, dot.left);
      const double top = std::min(run_->top, dot.top);
      const double right = std::max(run_->right(), dot.right());
      const double bottom = std::max(run_->bottom(), dot.bottom());
      if (right - left <= kSide && bottom - top <= kSide) {
        run_ = ChartRect{left, top, right - left, bottom - top};
        return;
      }
      Flush();
    }
    run_ = dot;
  }

 private:
  static constexpr double kSide = 150;

  void Flush() {
    if (run_ && run_->Overlaps({0, 0, f_.W, f_.H})) texts_.KeepClear(*run_);
    run_.reset();
  }

  ChartTexts& texts_;
  const Frame& f_;
  std::optional<ChartRect> run_;
};

// A record whose settlement cell was emptied has no place on the chart
// until one is typed: it gets no circle, no cross and no window mark.
bool Placed(const StationRec& s, long long record) {
  return HasSettlement(At(s.ObsSettle, record));
}

void Observations(const StationRec& s, const Frame& f, ChartTexts& texts, ChartCanvas& canvas) {
  CoveredTrail covered(texts, f);
  for (int j = 1; j <= s.Count; ++j) {
    if (!Placed(s, j)) continue;
    canvas.SetForeColour(At(s.ObsSW, j) == 1 ? kInvalidColour : kObservationColour);
    const double x = f.X(DayOf(s, j));
    const double y = f.Y(At(s.ObsSettle, j));
    canvas.Circle(x, y, 40);
    covered.Circle(x, y, 40);
  }
  canvas.SetForeColour(kObservationColour);
}

// Places for a label beside the vertical line at x: first at y0 on its
// right, then on its left, then a text height at a time further down and
// up the line, right before left.
std::vector<ChartPoint> BesideVertical(double x, double y0, const ChartRect& ink) {
  std::vector<ChartPoint> places;
  const double h = std::max(ink.height, 1.0);
  const auto both_sides = [&](double y) {
    places.push_back({Twips(x + 50), Twips(y)});
    places.push_back({Twips(x - 50 - ink.right()), Twips(y)});
  };
  both_sides(y0);
  for (int j = 1; j <= 40; ++j) {
    both_sides(y0 + j * h);
    both_sides(y0 - j * h);
  }
  return places;
}

// Places for a label on the horizontal line at y: first at x0 below it,
// then above it, then further right and left along it, 150 twips at a
// time.
std::vector<ChartPoint> AlongHorizontal(double x0, double y, const ChartRect& ink) {
  std::vector<ChartPoint> places;
  const auto both_sides = [&](double x) {
    places.push_back({Twips(x), Twips(y)});
    places.push_back({Twips(x), Twips(y - ink.bottom())});
  };
  both_sides(x0);
  for (int j = 1; j <= 60; ++j) {
    both_sides(x0 + j * 150.0);
    both_sides(x0 - j * 150.0);
  }
  return places;
}

// The cross through the highlighted record and its number, date and
// settlement at the lower left of the box.
void Highlight(const StationRec& s, const Frame& f, std::int32_t v, ChartTexts& texts,
               ChartCanvas& canvas) {
  if (v == 0 || v > s.Count || !Placed(s, v)) return;
  double x = f.X(DayOf(s, v));
  double y = f.Y(At(s.ObsSettle, v));
  DottedLine(canvas, x, 350, x, f.H);
  DottedLine(canvas, 700, y, f.W, y);
  texts.Draw(800, Twips(f.H - 700), common::GeneralNumberText(v));
  texts.Draw(850, Twips(f.H - 500), ShortDateText(At(s.ObsDate, v)));
  texts.Draw(800, Twips(f.H - 300), common::GeneralNumberText(At(s.ObsSettle, v)));
}

void WindowMark(const StationRec& s, const Frame& f, int record, const char* text,
                ChartTexts& texts, ChartCanvas& canvas) {
  if (!(record > 0 && record <= s.Count) || !Placed(s, record)) return;
  canvas.SetForeColour(kWindowColour);
  double x = f.X(DayOf(s, record));
  double y = f.Y(At(s.ObsSettle, record));
  DottedLine(canvas, x, 350, x, y);
  texts.Draw(BesideVertical(x, y / 2, texts.BoxOf(0, 0, text)), text);
}

// One small circle per curve day; the first day reaching each further 10 %
// of the final settlement carries a filled marker instead (at most one a
// day). The day counter is 16-bit. The target's labels keep clear of it.
void Curve(const StationRec& s, const Frame& f, ChartTexts& texts, ChartCanvas& canvas) {
  if (s.CurveFirst < -32768 || s.CurveLast > 32767) throw PaintFault{};
  canvas.SetForeColour(kCurveColour);
  CoveredTrail covered(texts, f);
  double p = 10;
  for (std::int32_t d = s.CurveFirst; d <= s.CurveLast; ++d) {
    const double c = At(s.Curve, d);
    const double radius = Quotient(c, s.FinalSettle) * 100 >= p ? 50 : 10;
    if (radius == 50) {
      canvas.SetFill(kMarkerFill);
      canvas.Circle(f.X(d), f.Y(c), radius);
      p += 10;
      canvas.SetFill(std::nullopt);
    } else {
      canvas.Circle(f.X(d), f.Y(c), radius);
    }
    covered.Circle(f.X(d), f.Y(c), radius);
  }
}

std::string TargetText(const StationRec& s, const TimePlotOptions& o, double curve_t) {
  switch (o.SettleOption) {
    case kSettleLeavePeriod:
      return "残" + common::FormatMask(s.FinalSettle - curve_t, "#0.000") + "m";
    case kSettleConsolidation:
      return common::FormatMask(o.ConsolPercent, "#0") + "%";
    default:
      return "残" + common::FormatMask(o.ResidualSettle, "#0.000") + "m";
  }
}

double TargetShift(std::int16_t option) {
  return option == kSettleLeavePeriod ? 140 : option == kSettleConsolidation ? 0 : 280;
}

// Dotted lines from both axes to the target day's point of the curve, the
// day beside the vertical one and what is left (or reached) on the
// horizontal one. The dotted style stays until the next paint.
void Target(const StationRec& s, const TimePlotOptions& o, const Frame& f, ChartTexts& texts,
            ChartCanvas& canvas) {
  if (o.SettleOption != kSettleLeavePeriod && o.SettleOption != kSettleConsolidation &&
      o.SettleOption != kSettleResidual)
    return;
  const std::int32_t t = s.TargetDay;
  const double c = At(s.Curve, t);
  const double x = f.X(t);
  const double y = f.Y(c);
  canvas.SetForeColour(kTargetColour);
  canvas.SetLineStyle(ChartLineStyle::Dotted);
  canvas.Line(x, 350, x, y);
  canvas.Line(700, y, x, y);
  const std::string day = common::FormatMask(t, "#0") + "日";
  texts.Draw(BesideVertical(x, (350 + y) / 2, texts.BoxOf(0, 0, day)), day);
  const double middle = (700 + x) / 2;
  const std::string left = TargetText(s, o, c);
  texts.Draw(AlongHorizontal(middle - TargetShift(o.SettleOption), y, texts.BoxOf(0, 0, left)),
             left);
}

void Paint(const StationRec& s, const TimePlotOptions& o, const TimeChartControls& controls,
           double W, double H, ChartCanvas& canvas, TimeChartOutcome& out) {
  canvas.Clear(15);
  canvas.SetLineStyle(ChartLineStyle::Solid);
  canvas.SetFill(std::nullopt);
  canvas.SetForeColour(kAxisColour);
  canvas.Line(700, 350, Twips(W - 500), 350);
  canvas.Line(700, 350, 700, Twips(H - 100));

  // An axis box being typed draws no axes until it holds a number, never
  // by a part of its text.
  const AxisMaxima axes = ReadAxisMaxima(controls.AxisDaysText, controls.AxisSettleText);
  if (!axes.problem.empty()) return;
  const double N = axes.days, T = axes.settle;
  const Frame f{W, H, (W - 1200) / N, (H - 450) / T};

  // The unit labels and the axis boxes over the chart stay uncovered.
  ChartTexts texts(canvas, W, H);
  for (const UnitLabel& u : {kSettleUnitLabel, kTimeUnitLabel, kTimeUnitLabelShown})
    texts.KeepFree(u.left, u.top, u.caption);
  for (const ChartRect& r : controls.covered) texts.KeepFree(r);

  SettleTicks(f, T, texts, canvas);
  if (o.TimeAxisMode == 0) {
    DayTicks(f, N, texts, canvas);
    out.unit_caption = kDayUnitCaption;
  } else if (o.TimeAxisMode == 1) {
    MonthTicks(s, f, N, texts, canvas);
    out.unit_caption = kYearUnitCaption;
  }
  Observations(s, f, texts, canvas);
  Highlight(s, f, controls.Record, texts, canvas);
  WindowMark(s, f, s.Sa, "Sa", texts, canvas);
  WindowMark(s, f, s.SaEnd, "Sa'", texts, canvas);
  if (static_cast<std::int64_t>(s.CurveLast) - s.CurveFirst < 1) return;
  Curve(s, f, texts, canvas);
  Target(s, o, f, texts, canvas);
}

// One axis box: its number, or why it cannot be used.
std::optional<double> AxisValue(const std::string& text, const char* name, std::string& problem) {
  const common::TypedNumber n = common::ReadTypedNumber(text);
  if (!n.value) {
    problem = std::string(name) + "：" + common::TypedNumberProblem(text, n.fault);
  } else if (!(*n.value > 0 && *n.value <= kAxisLimit)) {
    problem = std::string(name) + "：「" + text + "」は範囲外です。0 より大きく " +
              std::to_string(static_cast<int>(kAxisLimit)) + " 以下の値を入力してください。";
  } else {
    return n.value;
  }
  return std::nullopt;
}

}  // namespace

AxisMaxima ReadAxisMaxima(const std::string& days_text, const std::string& settle_text) {
  AxisMaxima axes;
  const auto days = AxisValue(days_text, kAxisDaysName, axes.problem);
  if (!days) return axes;
  const auto settle = AxisValue(settle_text, kAxisSettleName, axes.problem);
  if (!settle) return axes;
  axes.days = *days;
  axes.settle = *settle;
  return axes;
}

TimeChartOutcome PaintTimeSettlementChart(const StationRec& station, const TimePlotOptions& options,
                                          const TimeChartControls& controls, double width,
                                          double height, ChartCanvas& canvas) {
  TimeChartOutcome out;
  try {
    Paint(station, options, controls, width, height, canvas, out);
  } catch (const PaintFault&) {
    out.ok = false;
    out.message = kTimeChartError;
  }
  return out;
}

TimeChartOutcome PaintTimeSettlementChart(const ProjectData& data,
                                          const TimeChartControls& controls, double width,
                                          double height, ChartCanvas& canvas) {
  if (controls.Station < 0 || controls.Station > kMaxStations) {
    TimeChartOutcome out;
    out.ok = false;
    out.message = kTimeChartError;
    return out;
  }
  return PaintTimeSettlementChart(data.Station[controls.Station], TimePlotOptionsOf(data), controls,
                                  width, height, canvas);
}

}  // namespace brelpred::charts
