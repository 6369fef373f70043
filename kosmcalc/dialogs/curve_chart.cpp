#include "kosmcalc/dialogs/curve_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "common/format.h"
#include "common/number_text.h"
#include "common/typed_number.h"

namespace kosmcalc::dialogs {

namespace {

constexpr double kLabelOffset = 200;  // twips left of the ordinate axis
constexpr double kPressureLabelShift = 100;
constexpr double kELimit = 32000;  // twips from the top edge an e point may lie

double Log10(double a) {
  return std::log(a) / std::log(10.0);
}

// The integer part, towards zero, of a coordinate the window system can
// draw; nothing for a value beyond the 16-bit range or not finite.
std::optional<int> Whole16(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double whole = std::trunc(value);
  if (whole < -32768.0 || whole > 32767.0) return std::nullopt;
  return static_cast<int>(whole);
}

// The integer part of a decade count. The callers pass the logarithm of a
// finite positive number, so it lies within a few hundred.
int Decades(double log_max) {
  return static_cast<int>(std::trunc(log_max + 0.001));
}

// True when the two inks come within kLabelGap of each other.
bool Near(const TextInk& a, const TextInk& b) {
  if (a.width <= 0 || b.width <= 0) return false;  // nothing printed
  return a.left < b.left + b.width + kLabelGap && b.left < a.left + a.width + kLabelGap &&
         a.top < b.top + b.height + kLabelGap && b.top < a.top + a.height + kLabelGap;
}

// A logarithmic scale over the plot's side: twips per decade, 1 when the
// maximum spans no more than one decade.
double LogScale(double log_max) {
  return log_max > 1 ? kChartSide / log_max : 1;
}

class ChartBuilder {
 public:
  ChartBuilder(const CurveChartInput& input, CurveChartPicture& picture)
      : input_(input), picture_(picture) {}

  void Draw();

 private:
  bool DrawableMaxima() const;
  void PressureGrid();
  void ELogPGrid();
  void LogGrid(double top, double label_divisor);
  bool Points();

  void VerticalLine(double x, int colour, bool dotted) {
    picture_.lines.push_back({x, kChartY0 - kChartSide, x, kChartY0, colour, dotted});
  }
  void HorizontalLine(double y, int colour, bool dotted) {
    picture_.lines.push_back({kChartX0, y, kChartX0 + kChartSide, y, colour, dotted});
  }
  void Print(double x, double y, std::string text) {
    picture_.texts.push_back({x, y, std::move(text), kChartGridColour});
  }
  // Where a text's glyphs fall at (x, y), by the measure given.
  TextInk InkAt(double x, double y, std::string_view text) const {
    TextInk ink = input_.measure(text);
    ink.left += x;
    ink.top += y;
    return ink;
  }
  void PressureLabel(double x, double y, std::string text);
  void OrdinateLabel(double x, double y, std::string text);

  const CurveChartInput& input_;
  CurveChartPicture& picture_;
  double x_ = 0;   // pressure-axis maximum, kN/m2
  double y_ = 0;   // ordinate maximum
  double dx_ = 0;  // twips per decade of P
  double dy_ = 0;  // twips per unit of e, or per decade of Mv or Cv
  // Labels already placed on each axis, by their ink; the last is the one
  // before the next.
  std::vector<TextInk> pressure_labels_;
  std::vector<TextInk> ordinate_labels_;
};

// A label under the pressure axis, left out when it would crowd the one
// before it (on a short axis the decades lie a twip apart).
void ChartBuilder::PressureLabel(double x, double y, std::string text) {
  if (input_.measure) {
    const TextInk ink = InkAt(x, y, text);
    if (!pressure_labels_.empty() && Near(ink, pressure_labels_.back())) return;
    pressure_labels_.push_back(ink);
  }
  Print(x, y, std::move(text));
}

// A label left of the ordinate axis. In the box's font a long label (Mv
// "0.0001") would run into the axis and, at the origin, into the pressure
// label "1" below it; so it ends kLabelGap left of both, and a label that
// would crowd the one below it on the axis is left out.
void ChartBuilder::OrdinateLabel(double x, double y, std::string text) {
  if (input_.measure) {
    TextInk ink = InkAt(x, y, text);
    double right_end = kChartX0 - kLabelGap;
    for (const TextInk& below : pressure_labels_)
      if (ink.top < below.top + below.height + kLabelGap &&
          below.top < ink.top + ink.height + kLabelGap)
        right_end = std::min(right_end, below.left - kLabelGap);
    const double shift = std::min(0.0, right_end - (ink.left + ink.width));
    x += shift;
    ink.left += shift;
    if (!ordinate_labels_.empty() && Near(ink, ordinate_labels_.back())) return;
    ordinate_labels_.push_back(ink);
  }
  Print(x, y, std::move(text));
}

bool ChartBuilder::DrawableMaxima() const {
  if (x_ == 0 || y_ == 0) return false;
  // No logarithm of a pressure maximum below 0; no decade count of one
  // that is not finite.
  if (!std::isfinite(x_) || x_ < 0 || !std::isfinite(y_)) return false;
  switch (input_.kind) {
    case kELogPColumn:
      // The whole-number lines of e count to the maximum in 16 bits.
      return common::ToInt16(y_).has_value();
    case kLogMvColumn:
      return y_ > 0 && std::isfinite(y_ * 10000);
    case kLogCvColumn:
      return y_ > 0;
    default:
      return true;
  }
}

void ChartBuilder::Draw() {
  // An axis box being typed draws no grid until it holds a number, never by
  // a part of its text; an empty box reads 0, as it always has.
  const std::optional<double> x = ReadAxisBox(input_.x_text);
  const std::optional<double> y = ReadAxisBox(input_.y_text);
  if (!x || !y) return;
  x_ = *x;
  y_ = *y;
  if (!DrawableMaxima()) return;
  PressureGrid();
  switch (input_.kind) {
    case kELogPColumn:
      ELogPGrid();
      break;
    case kLogMvColumn:
      LogGrid(y_ * 10000, 10000);
      break;
    case kLogCvColumn:
      LogGrid(y_, 1);
      break;
    default:
      break;
  }
  if (!Points()) return;
  switch (input_.kind) {
    case kELogPColumn:
      picture_.titles = ChartTitles{"ｅ", " "};
      break;
    case kLogMvColumn:
      picture_.titles = ChartTitles{"LogMv", "(m2/kN)"};
      break;
    case kLogCvColumn:
      picture_.titles = ChartTitles{"LogCv", "(cm2/日)"};
      break;
    default:
      break;
  }
}

// Decade lines with their labels 1, 10, 100, ..., and dotted lines at 2 to 9
// times each decade up to the maximum.
void ChartBuilder::PressureGrid() {
  const double l = Log10(x_);
  dx_ = LogScale(l);
  const int n = Decades(l);
  double v = 1;
  for (int i = 0; i <= n; ++i) {
    const double x = kChartX0 + i * dx_;
    VerticalLine(x, kChartGridColour, false);
    PressureLabel(x - kPressureLabelShift, kChartY0 + kPressureLabelShift,
                  common::GeneralNumberText(v));
    const double w = v;
    v *= 10;
    for (double t = 2 * w; t <= 9 * w; t += w) {
      if (t > x_) break;
      VerticalLine(kChartX0 + Log10(t) * dx_, kChartStepColour, true);
    }
  }
}

// e on a linear axis: above 3, dotted lines at every whole number and solid
// ones with labels at every even one; up to 3, dotted lines every 0.2 and
// solid ones with labels at every whole number.
void ChartBuilder::ELogPGrid() {
  dy_ = kChartSide / y_;
  const int top = *common::ToInt16(y_);  // DrawableMaxima checked the range
  if (y_ > 3) {
    for (int j = 1; j <= top; ++j) HorizontalLine(kChartY0 - j * dy_, kChartStepColour, true);
    for (int j = 0; j <= top; j += 2) {
      const double y = kChartY0 - j * dy_;
      HorizontalLine(y, kChartGridColour, false);
      const std::string digits = std::to_string(j);
      const double shift = (static_cast<double>(digits.size()) - 1) * input_.label_step * 0.5;
      OrdinateLabel(kChartX0 - kLabelOffset - shift, y, common::GeneralNumberText(j));
    }
    return;
  }
  // Steps of 0.2 added up in double arithmetic, as the maximum 3 shows: the
  // fifteenth sum lies just above 3 and draws no line.
  for (double t = 0.2; t <= y_; t += 0.2)
    HorizontalLine(kChartY0 - t * dy_, kChartStepColour, true);
  for (int j = 0; j <= top; ++j) {
    const double y = kChartY0 - j * dy_;
    HorizontalLine(y, kChartGridColour, false);
    OrdinateLabel(kChartX0 - kLabelOffset, y, common::GeneralNumberText(j));
  }
}

// Mv (counted in units of 0.0001 m2/kN, label_divisor 10000) or Cv on a
// logarithmic axis up to top: decade lines with labels, dotted lines at 2
// to 9 times each decade.
void ChartBuilder::LogGrid(double top, double label_divisor) {
  const double l = Log10(top);
  dy_ = LogScale(l);
  const int n = Decades(l);
  double v = 1;
  for (int j = 0; j <= n; ++j) {
    const double y = kChartY0 - j * dy_;
    HorizontalLine(y, kChartGridColour, false);
    const double w = v;
    v *= 10;
    std::string label = common::GeneralNumberText(w / label_divisor);
    const double length = static_cast<double>(label.size()) - 1;  // without the sign's blank
    OrdinateLabel(kChartX0 - kLabelOffset - (length - 1) * input_.label_step * 0.6, y,
                  std::move(label));
    for (double t = 2 * w; t <= 9 * w; t += w) {
      if (t > top) break;
      HorizontalLine(kChartY0 - Log10(t) * dy_, kChartStepColour, true);
    }
  }
}

// The points in row order, each a filled circle joined to the one before.
// False when a point cannot be drawn: the picture ends there, untitled.
bool ChartBuilder::Points() {
  if (input_.points.empty()) return false;
  if (input_.kind < kELogPColumn || input_.kind > kLogCvColumn) return false;
  std::optional<std::pair<int, int>> previous;
  for (const auto& [p_text, v_text] : input_.points) {
    const double p = common::ReadLeadingNumber(p_text);
    const double v = common::ReadLeadingNumber(v_text);
    if (input_.kind == kELogPColumn && !(std::fabs(kChartY0 - dy_ * v) <= kELimit)) break;
    if (!(p > 0)) return false;
    double y = 0;
    switch (input_.kind) {
      case kELogPColumn:
        y = kChartY0 - dy_ * v;
        break;
      case kLogMvColumn:
        if (!(v > 0)) return false;
        y = kChartY0 - Log10(v * 10000) * dy_;
        break;
      default:
        if (!(v > 0)) return false;
        y = kChartY0 - Log10(v) * dy_;
        break;
    }
    const auto px = Whole16(kChartX0 + Log10(p) * dx_);
    const auto py = Whole16(y);
    if (!px || !py) return false;
    picture_.markers.push_back({*px, *py, kChartMarkerRadius, kChartPointColour});
    if (previous) {
      picture_.lines.push_back({static_cast<double>(previous->first),
                                static_cast<double>(previous->second), static_cast<double>(*px),
                                static_cast<double>(*py), kChartPointColour, false});
    }
    previous = {*px, *py};
  }
  return true;
}

}  // namespace

std::optional<double> ReadAxisBox(std::string_view text) {
  return common::ReadBoxNumber(text).value;
}

CurveChartPicture DrawCurveChart(const CurveChartInput& input) {
  CurveChartPicture picture;
  ChartBuilder(input, picture).Draw();
  return picture;
}

}  // namespace kosmcalc::dialogs
