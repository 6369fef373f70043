#include "setleng/plots/settlement_plot.h"

#include <cmath>
#include <string>

#include "common/format.h"
#include "exchange/report_files.h"
#include "setleng/geometry/block_outline.h"
#include "setleng/plots/section_drawing.h"
#include "setleng/plots/section_layout.h"

namespace setleng {
namespace {

using reportdata::Cp932Bytes;
using reportdata::PzkWriter;

constexpr int kAxisX = 3000;  // plot x of the settlement axis's zero
constexpr int kAxisEnd = 4100;
constexpr int kStageSlots = 10;  // loading stages 1 .. 10
// At most one tick per plot unit of the axis: past that the ticks would
// coincide, and a huge settlement cannot make the tick loop endless.
constexpr int kMaxAxisTicks = 1101;

int rows_of(const ProfileView& profile) {
  if (!profile.x || !profile.ground_level || !profile.settlement || profile.count < 0) return 0;
  return profile.count;
}

// The settled ground surface (pen 1): the profile's ground level less its
// settlement, mapped like the section.
void draw_settled_surface(const ProfileView& profile, const drawing_layout_t& layout,
                          PzkWriter& plot) {
  const int rows = rows_of(profile);
  for (int i = 1; i < rows; ++i) {
    const double ya = profile.ground_level[i - 1] - profile.settlement[i - 1];
    const double yb = profile.ground_level[i] - profile.settlement[i];
    plot.PlotLine(layout.x0, layout.y0, layout.w(ya), -layout.u(profile.x[i - 1]), layout.w(yb),
                  -layout.u(profile.x[i]), 0, 1);
  }
}

// The settlement along the section against the settlement axis: plot x
// 3000 + trunc(settlement * ss), plot y as the section's x.
void draw_settlement_profile(const ProfileView& profile, const drawing_layout_t& layout,
                             const settlement_axis_t& axis, PzkWriter& plot) {
  const int rows = rows_of(profile);
  for (int i = 1; i < rows; ++i)
    plot.PlotLine(kAxisX, layout.y0, plot_trunc(profile.settlement[i - 1] * axis.ss),
                  -layout.u(profile.x[i - 1]), plot_trunc(profile.settlement[i] * axis.ss),
                  -layout.u(profile.x[i]), 0, 2);
}

void draw_caption(PzkWriter& plot, int x, int y, std::string_view text) {
  plot.PlotText(0, 0, x, y, 100, 100, 90, 2, text);
}

// Ticks, grid lines across the whole section and labels of the settlement
// axis, from its zero on the line plot y 6000.
void draw_settlement_ticks(const settlement_axis_t& axis, PzkWriter& plot) {
  for (int k = 0; k < kMaxAxisTicks && k * axis.step < axis.top; ++k) {
    const double t = k * axis.step;
    const int v = plot_trunc(t * axis.ss);
    plot.PlotLine(kAxisX, kAreaBottom, v, 50, v, 0, 0, 2);
    plot.PlotLine(kAxisX, kAreaBottom, v, 0, v, -5500, 1, 1);
    const std::string text = common::Format(axis.format, t);
    plot.PlotText(kAxisX, kAreaBottom, v + 35,
                  70 + plot_trunc(35.0 * static_cast<int>(text.size())), 70, 70, 90, 2, text);
  }
}

// A value of the table in the page's corner, written upwards from y 100.
void table_value(PzkWriter& plot, int x, double value) {
  const std::string text = common::Format("%1.3lf m", value);
  plot.PlotText(0, 0, x, 100 + plot_trunc(50.0 * static_cast<int>(text.size())), 100, 100, 90, 2,
                text);
}

void draw_position_table(const calc_position_t& position, const PositionStages& stages,
                         PzkWriter& plot) {
  plot.PlotLine(0, 0, 150, 1500, 150, 50, 0, 1);
  plot.PlotLine(0, 0, 300, 1500, 300, 50, 0, 1);
  plot.PlotLine(0, 0, 450, 1500, 450, 50, 0, 2);
  plot.PlotLine(0, 0, 0, 1000, 450, 1000, 0, 1);
  plot.PlotLine(0, 0, 0, 1500, 450, 1500, 0, 2);
  draw_caption(plot, 130, 1450, " 名  称");
  draw_caption(plot, 280, 1450, " 位  置");
  draw_caption(plot, 430, 1450, "沈 下 量");
  plot.PlotText(0, 0, 130, 950, 100, 100, 90, 2, Cp932Bytes{position.name});
  table_value(plot, 280, position.x);
  // The last loaded stage's total; a project that loads no stage has
  // settled by nothing.
  const bool loaded =
      stages.stage_total && stages.stage_count >= 1 && stages.stage_count <= kStageSlots;
  table_value(plot, 430, loaded ? stages.stage_total[stages.stage_count - 1] : 0.0);
}

void draw_greatest_table(double smax, double x, PzkWriter& plot) {
  plot.PlotLine(0, 0, 150, 1500, 150, 50, 0, 2);
  plot.PlotLine(0, 0, 300, 1500, 300, 50, 0, 1);
  plot.PlotLine(0, 0, 0, 900, 300, 900, 0, 1);
  plot.PlotLine(0, 0, 0, 1500, 300, 1500, 0, 2);
  draw_caption(plot, 130, 1450, "最大沈下量");
  draw_caption(plot, 280, 1450, " 位  置");
  table_value(plot, 130, smax);
  table_value(plot, 280, x);
}

}  // namespace

settlement_axis_t get_settlement_axis(const ProfileView& profile) {
  settlement_axis_t axis;
  const int rows = rows_of(profile);
  // A settlement that is not finite has no place on the axis (and would
  // make the tick loop endless).
  for (int i = 0; i < rows; ++i) {
    const double s = profile.settlement[i];
    if (std::isfinite(s) && s > axis.smax) {
      axis.smax = s;
      axis.kmax = i;
    }
  }
  axis.top = 0.1 * std::floor((axis.smax + 0.2) * 10);
  if (axis.top < 0.2) axis.top = 0.2;
  axis.ss = kSettlementAxisLength / axis.top;
  if (axis.top < 0.20001) {
    axis.step = 0.05;
    axis.format = "%1.2lf";
  } else {
    axis.step = 0.2;
    axis.format = "%1.1lf";
  }
  return axis;
}

std::string settlement_plot_name(int p) {
  return p == kWholeSection ? std::string(exchange::kGreatestSettlementPlot)
                            : exchange::kSettlementPlot.Name(p + 1);
}

settlement_plot_parts_t settlement_plot_parts(const InputModel& model, const ProfileView& profile) {
  settlement_plot_parts_t parts;
  parts.layout = make_drawing_layout(get_drawing_extents(model), model.opt_plot_scale);
  parts.axis = get_settlement_axis(profile);
  parts.greatest_x = rows_of(profile) > 0 ? profile.x[parts.axis.kmax] : 0.0;
  const drawing_layout_t& layout = parts.layout;

  PzkWriter before("", 45, 66);
  const std::size_t head = before.Bytes().size();
  draw_frame(before);
  before.PlotLine(0, 0, kAxisX, kAreaBottom, kAxisX, kAreaTop, 0, 2);
  before.PlotLine(0, 0, kAxisX, kAreaBottom, kAxisEnd, kAreaBottom, 0, 2);
  draw_blocks(model, layout, before);
  draw_loads(model, layout, StripLineOrder::LeftRightBaseTop, before);
  draw_settled_surface(profile, layout, before);
  draw_x_ticks(layout, true, before);
  parts.before_marker = before.Bytes().substr(head);

  PzkWriter after("", 45, 66);
  draw_level_ticks(layout, after);
  draw_section_captions(after);
  draw_caption(after, 3400, 6400, " 沈");
  draw_caption(after, 3600, 6400, " 下");
  draw_caption(after, 3800, 6400, " 量");
  draw_caption(after, 4000, 6375, "(m)");
  draw_settlement_ticks(parts.axis, after);
  draw_settlement_profile(profile, layout, parts.axis, after);
  after.PlotText(0, 0, 300, 4000, 140, 140, 90, 2, "沈  下  予  測  図");
  parts.after_marker = after.Bytes().substr(head);
  return parts;
}

std::optional<PzkWriter> settlement_plot(const InputModel& model,
                                         const settlement_plot_parts_t& parts, int p,
                                         const PositionStages& stages) {
  const bool whole = p == kWholeSection;
  if (!whole && (p < 0 || p >= within_table(model.position_count, kMaxPositions)))
    return std::nullopt;

  PzkWriter plot = start_section_plot(settlement_plot_name(p));
  plot.AppendCommands(parts.before_marker);
  const double marker_x = whole ? parts.greatest_x : model.positions[p].x;
  draw_position_mark(parts.layout, parts.layout.u(marker_x), kAxisEnd, plot);
  plot.AppendCommands(parts.after_marker);
  if (whole)
    draw_greatest_table(parts.axis.smax, parts.greatest_x, plot);
  else
    draw_position_table(model.positions[p], stages, plot);
  return plot;
}

std::optional<PzkWriter> settlement_plot(const InputModel& model, const ProfileView& profile, int p,
                                         const PositionStages& stages) {
  return settlement_plot(model, settlement_plot_parts(model, profile), p, stages);
}

}  // namespace setleng
