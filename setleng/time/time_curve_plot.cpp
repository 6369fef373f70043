#include "setleng/time/time_curve_plot.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "common/format.h"
#include "exchange/report_files.h"
#include "setleng/geometry/round_to.h"
#include "setleng/plots/section_layout.h"

namespace setleng {
namespace {

using reportdata::PzkWriter;

constexpr int kOriginX = 500;  // plot x of day 0
constexpr int kZeroY = 1000;   // plot y of zero settlement and zero load
constexpr int kAxisWidth = 3500;
constexpr int kLoadHeight = 500;
constexpr int kTextSize = 70;
constexpr int kCaptionSize = 100;
// At most one settlement tick per plot unit of the axis (1500 units up to
// Smax): past that the ticks would coincide, and a huge final settlement
// cannot make the tick loops endless.
constexpr int kMaxSettlementTicks = 1501;

int byte_length(const std::string& ascii) {
  return static_cast<int>(ascii.size());
}

// A polyline from (500, 1000): a line only where the point moves.
class polyline {
 public:
  polyline(PzkWriter& plot, const time_curve_scales_t& sc) : plot_(plot), sc_(sc) {}

  void point(int t, double s) {
    const int x = kOriginX + plot_trunc(t * sc_.xs);
    const int y = kZeroY + plot_trunc(s * sc_.ys);
    if (x == last_x_ && y == last_y_) return;
    plot_.PlotLine(0, 0, last_x_, last_y_, x, y, 0, 2);
    last_x_ = x;
    last_y_ = y;
  }
  void label_last(const std::string& text) {
    plot_.PlotText(0, 0, last_x_ - 140, last_y_ - 10, kTextSize, kTextSize, 0, 2, text);
  }

 private:
  PzkWriter& plot_;
  const time_curve_scales_t& sc_;
  int last_x_ = kOriginX;
  int last_y_ = kZeroY;
};

// Draws what the time pass hands over. The pass works out each day once
// for every curve, but the file holds the units' curves first, each whole
// and in unit order, then the total curve with its marker: each is drawn
// into a writer of its own and joined in that order (join).
class curve_drawing : public time_curve_sink {
 public:
  curve_drawing(const time_curve_scales_t& sc, double sf, int units) : sc_(sc), sf_(sf) {
    unit_plots_.reserve(static_cast<std::size_t>(units));
    for (int u = 0; u < units; ++u) unit_plots_.emplace_back("", 0, 0);
    for (PzkWriter& plot : unit_plots_) unit_curves_.emplace_back(plot, sc_);
  }

  int x_of(double t) const { return plot_trunc(t * sc_.xs); }
  int y_of(double s) const { return plot_trunc(s * sc_.ys); }

  void unit_point(int u, int t, double s) override {
    unit_curves_[static_cast<std::size_t>(u)].point(t, s);
  }
  void total_point(int t, double s) override { total_curve_.point(t, s); }

  // A line from the time axis to the final settlement with arrow heads at
  // the final settlement and at the curve, the settlement still to come
  // beside it and the day under it.
  void marker(int t, double s) override {
    const int x = kOriginX + x_of(t);
    const int y = kZeroY + y_of(s);
    const int yf = kZeroY + y_of(sf_);
    total_plot_.PlotLine(0, 0, x, 350, x, yf, 0, 1);
    total_plot_.PlotLine(0, 0, x - 25, yf, x + 25, yf, 0, 1);
    total_plot_.PlotLine(0, 0, x, yf, x - 10, yf - 30, 0, 1);
    total_plot_.PlotLine(0, 0, x, yf, x + 10, yf - 30, 0, 1);
    total_plot_.PlotLine(0, 0, x, y, x - 10, y + 30, 0, 1);
    total_plot_.PlotLine(0, 0, x, y, x + 10, y + 30, 0, 1);
    const std::string rest = common::Format("%1.3lfm", sf_ - round_to(s, 0.001));
    total_plot_.PlotText(0, 0, x - 20,
                         kZeroY + plot_trunc((s + sf_) / 2 * sc_.ys + byte_length(rest) * 17.5),
                         kTextSize, kTextSize, 90, 1, rest);
    const std::string day = common::WholeText(t, 0);
    total_plot_.PlotText(0, 0, x - plot_trunc(byte_length(day) * 17.5), 350, kTextSize, kTextSize,
                         0, 1, day);
  }

  // The units' curves, each labelled with its block number, then the total
  // curve and its marker, labelled "全層".
  void join(const unit_curves_t& units, PzkWriter& plot) {
    for (int u = 0; u < units.unit_count; ++u) {
      const auto at = static_cast<std::size_t>(u);
      unit_curves_[at].label_last(common::WholeText(units.unit[u].block + 1, 2) + "層");
      plot.AppendCommands(commands_of(unit_plots_[at]));
    }
    total_curve_.label_last("全層");
    plot.AppendCommands(commands_of(total_plot_));
  }

 private:
  // A writer's commands, after the three head lines its constructor wrote.
  std::string_view commands_of(const PzkWriter& plot) const {
    return std::string_view(plot.Bytes()).substr(head_size_);
  }

  const time_curve_scales_t& sc_;
  double sf_;
  std::vector<PzkWriter> unit_plots_;
  std::vector<polyline> unit_curves_;
  PzkWriter total_plot_{"", 0, 0};
  polyline total_curve_{total_plot_, sc_};
  std::size_t head_size_ = PzkWriter("", 0, 0).Bytes().size();
};

void draw_frame_and_axes(PzkWriter& plot) {
  plot.PlotLine(0, 0, 0, 0, 4200, 0, 0, 2);
  plot.PlotLine(0, 0, 4200, 0, 4200, 2700, 0, 2);
  plot.PlotLine(0, 0, 4200, 2700, 0, 2700, 0, 2);
  plot.PlotLine(0, 0, 0, 2700, 0, 0, 0, 2);
  plot.PlotLine(0, 0, 500, 400, 4100, 400, 0, 2);    // time
  plot.PlotLine(0, 0, 500, 500, 500, 2600, 0, 2);    // settlement and load
  plot.PlotLine(0, 0, 500, 1000, 4100, 1000, 0, 2);  // zero settlement
}

// Loading diagram, downward from the zero line: each stage ramps the load
// from its start day over its construction days up to (s + 1) / n of the
// diagram's height; nothing right of the axis end.
void draw_load_diagram(PzkWriter& plot, const unit_curves_t& units, const time_curve_scales_t& sc) {
  const int n = units.stage_count;
  auto x_capped = [&](double t) { return plot_trunc(std::min(t * sc.xs, double{kAxisWidth})); };
  auto line = [&](int a1, int h1, int a2, int h2) {
    plot.PlotLine(0, 0, kOriginX + a1, kZeroY - h1, kOriginX + a2, kZeroY - h2, 1, 2);
  };
  int a = 0, h = 0, h_last = 0;
  for (int s = 0; s < n; ++s) {
    const int x1 = x_capped(units.start[s]);
    line(a, h, x1, h);
    if (x1 == kAxisWidth) break;
    a = x1;
    const int x2 = x_capped(static_cast<double>(units.start[s]) + units.build[s]);
    h_last = plot_trunc(double{kLoadHeight} / n * (s + 1));
    line(a, h, x2, h_last);
    if (x2 == kAxisWidth) break;
    a = x2;
    h = h_last;
  }
  line(a, h, kAxisWidth, h_last);
}

void draw_time_axis(PzkWriter& plot, const curve_drawing& curve, const time_curve_scales_t& sc) {
  for (int t = 0; t <= sc.span; t += sc.tick_step) {
    const int x = kOriginX + curve.x_of(t);
    plot.PlotLine(0, 0, x, 400, x, 350, 0, 2);
  }
  for (int t = 0; t <= sc.span; t += sc.label_step) {
    const std::string text = common::WholeText(t, 0);
    plot.PlotText(0, 0, kOriginX + curve.x_of(t) - plot_trunc(byte_length(text) * 70 * 0.25), 350,
                  kTextSize, kTextSize, 0, 2, text);
  }
  plot.PlotText(0, 0, 1700, 220, kCaptionSize, kCaptionSize, 0, 2, "経  過  時  間 (日)");
}

void draw_settlement_axis(PzkWriter& plot, const curve_drawing& curve,
                          const time_curve_scales_t& sc) {
  int ticks = 0;
  for (double v = 0; v <= sc.smax + 0.01 && ticks < kMaxSettlementTicks; v += 0.1, ++ticks) {
    const int y = kZeroY + curve.y_of(v);
    plot.PlotLine(0, 0, 500, y, 450, y, 0, 2);
  }
  ticks = 0;
  for (double v = 0; v <= sc.smax + 0.01 && ticks < kMaxSettlementTicks; v += 0.2, ++ticks) {
    plot.PlotText(0, 0, 330, kZeroY + curve.y_of(v) + 35, kTextSize, kTextSize, 0, 2,
                  common::FixedText(v, 1, 1));
  }
  plot.PlotText(0, 0, 130, 1550, kCaptionSize, kCaptionSize, 0, 2, "沈");
  plot.PlotText(0, 0, 130, 1750, kCaptionSize, kCaptionSize, 0, 2, "下");
  plot.PlotText(0, 0, 130, 1950, kCaptionSize, kCaptionSize, 0, 2, "量");
  plot.PlotText(0, 0, 105, 2150, kCaptionSize, kCaptionSize, 0, 2, "(m)");
}

// The load ticks step by the integer share 500 div n, so they may sit a few
// units off the diagram's levels.
void draw_load_axis(PzkWriter& plot, int n) {
  for (int s = 0; s < n; ++s) {
    const int hs = (kLoadHeight / n) * (s + 1);
    plot.PlotLine(0, 0, 500, kZeroY - hs, 450, kZeroY - hs, 0, 2);
  }
  plot.PlotText(0, 0, 330, 535, kTextSize, kTextSize, 0, 2, common::WholeText(n, 3));
  plot.PlotText(0, 0, 130, 650, kCaptionSize, kCaptionSize, 0, 2, "荷");
  plot.PlotText(0, 0, 130, 850, kCaptionSize, kCaptionSize, 0, 2, "重");
}

}  // namespace

std::string time_curve_plot_name(int p) {
  return exchange::kTimeCurvePlot.Name(p + 1);
}

PzkWriter draw_time_curve(const InputModel& model, const unit_curves_t& units,
                          const column_curve_t& column, double sf, int p, int greatest_day,
                          position_result_t& result, decile_row_t& deciles) {
  const time_curve_scales_t sc = time_curve_scales(greatest_day, sf);
  PzkWriter plot(time_curve_plot_name(p), 45, 28);
  draw_frame_and_axes(plot);

  curve_drawing curve(sc, sf, units.unit_count);
  run_time_pass(column, model, sf, sc.span, sc.curve_step, curve, result, deciles);
  curve.join(units, plot);

  draw_load_diagram(plot, units, sc);
  draw_time_axis(plot, curve, sc);
  draw_settlement_axis(plot, curve, sc);
  draw_load_axis(plot, units.stage_count);

  const int yf = kZeroY + curve.y_of(sf);
  plot.PlotLine(0, 0, 3000, yf, 4000, yf, 0, 2);
  plot.PlotText(0, 0, 3000, yf + 70, kTextSize, kTextSize, 0, 2,
                common::Format("最終沈下量 %1.3lfm", sf));
  return plot;
}

}  // namespace setleng
