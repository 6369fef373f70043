#include "setleng/plots/section_drawing.h"

#include <cmath>
#include <string>

#include "common/format.h"
#include "setleng/geometry/block_outline.h"
#include "setleng/plots/plot_polygon.h"

// Line types and pens are the report viewer's numbers: type 0 the plain
// line, 1 the cut blocks' outline, 3 the position lines; pen 2 the outlines
// and texts, pen 1 the finer marks.
namespace setleng {
namespace {

using reportdata::Cp932Bytes;
using reportdata::PzkWriter;

// No loop draws more marks of one kind than the drawing area has plot units
// along them (5500 along the section, 2450 across it): past that count the
// marks would lie closer than one unit and coincide, so the limit changes
// nothing a page can show, and no input makes a loop endless.
constexpr int kMarksAlong = 5501;
constexpr int kMarksAcross = 2451;

// Character sizes (plot units).
constexpr int kLabelSize = 50;
constexpr int kValueSize = 70;
constexpr int kCaptionSize = 100;

int text_length(std::string_view text) {
  return static_cast<int>(text.size());
}

// A line between two section points (m), relative to the drawing origin.
void section_line(PzkWriter& plot, const drawing_layout_t& layout, double xa, double ya, double xb,
                  double yb) {
  plot.PlotLine(layout.x0, layout.y0, layout.w(ya), -layout.u(xa), layout.w(yb), -layout.u(xb), 0,
                2);
}

// The block's label at its label point: "S%d" and the like, or its name,
// moved along the page by half its width so that it is centred there.
void draw_label(PzkWriter& plot, const drawing_layout_t& layout, double centre_x, double centre_y,
                const char* prefix, int number, bool by_name, const std::string& name) {
  const int u = layout.u(centre_x);
  const int w = layout.w(centre_y);
  if (!by_name) {
    plot.PlotText(layout.x0, layout.y0, w + 50, -u, kLabelSize, kLabelSize, 90, 2,
                  common::Format("%s%d", prefix, number));
  } else {
    plot.PlotText(layout.x0, layout.y0, w + 50, -u + plot_trunc(12.5 * text_length(name)),
                  kLabelSize, kLabelSize, 90, 2, Cp932Bytes{name});
  }
}

void draw_outline(PzkWriter& plot, const drawing_layout_t& layout, const plot_polygon_t& polygon,
                  int type) {
  for (int j = 0; j < polygon.n; ++j)
    plot.PlotLine(layout.x0, layout.y0, static_cast<int>(polygon.w[j]),
                  -static_cast<int>(polygon.u[j]), static_cast<int>(polygon.w[j + 1]),
                  -static_cast<int>(polygon.u[j + 1]), type, 2);
}

// Small boxes on the grid points (u = gx, w = gy; every step plot units,
// then the grid shifted by half a step) that lie inside the polygon.
void draw_hatching(PzkWriter& plot, const drawing_layout_t& layout, const plot_polygon_t& polygon,
                   int step) {
  const int o = polygon_orientation(polygon);
  // A grid point outside the polygon's bounding box has the angle sum 0, so
  // the box test only saves the sums there.
  double umin = polygon.u[0], umax = umin, wmin = polygon.w[0], wmax = wmin;
  for (int j = 1; j <= polygon.n; ++j) {
    umin = std::fmin(umin, polygon.u[j]);
    umax = std::fmax(umax, polygon.u[j]);
    wmin = std::fmin(wmin, polygon.w[j]);
    wmax = std::fmax(wmax, polygon.w[j]);
  }
  for (int start : {0, step / 2}) {
    for (int gx = start; gx < 5500; gx += step) {
      if (gx < umin || gx > umax) continue;
      for (int gy = start; gy < 2500; gy += step) {
        if (gy < wmin || gy > wmax) continue;
        if (point_in_polygon(gx, gy, polygon, o) == 0)
          plot.PlotBox(layout.x0, layout.y0, gy - 2, -gx - 2, gy + 2, -gx + 2, 0, 2);
      }
    }
  }
}

// Point and line loads: a triangle standing on its apex at the load point,
// 2 m wide and h m high, filled with lines 0.5 m apart, and the value.
void draw_point_symbol(PzkWriter& plot, const drawing_layout_t& layout, const point_load_t& load,
                       double h, const char* format) {
  const double x = load.x;
  const double y = load.y;
  section_line(plot, layout, x, y, x - 1, y + h);
  section_line(plot, layout, x - 1, y + h, x + 1, y + h);
  section_line(plot, layout, x, y, x + 1, y + h);
  const std::string text = common::Format(format, load.value);
  plot.PlotText(layout.x0, layout.y0, layout.w(y + h),
                -layout.u(x) + plot_trunc(17.5 * text_length(text)), kValueSize, kValueSize, 90, 2,
                text);
  for (int k = 0; k < kMarksAcross && 0.5 * k < h; ++k) {
    const double t = 0.5 * k;
    section_line(plot, layout, x - t / h, y + t, x + t / h, y + t);
  }
}

// Strip loads: a band h m high over the loaded width, filled with vertical
// lines 0.5 m apart, and the value above the higher top corner.
void draw_strip_symbol(PzkWriter& plot, const drawing_layout_t& layout, const strip_load_t& load,
                       StripLineOrder order) {
  const double xl = load.x_left, yl = load.y_left;
  const double xr = load.x_right, yr = load.y_right;
  const double h = 0.1 * load.value;
  section_line(plot, layout, xl, yl, xl, yl + h);
  if (order == StripLineOrder::LeftBaseRightTop) {
    section_line(plot, layout, xl, yl, xr, yr);
    section_line(plot, layout, xr, yr, xr, yr + h);
  } else {
    section_line(plot, layout, xr, yr, xr, yr + h);
    section_line(plot, layout, xl, yl, xr, yr);
  }
  section_line(plot, layout, xl, yl + h, xr, yr + h);

  const std::string text = common::Format("%1.3lfkN/m2", load.value);
  const int wl = layout.w(yl + h);
  const int wr = layout.w(yr + h);
  const int mid = plot_trunc((static_cast<double>(layout.u(xl)) + layout.u(xr)) * 0.5);
  plot.PlotText(layout.x0, layout.y0, wl < wr ? wl : wr,
                -mid + plot_trunc(17.5 * text_length(text)), kValueSize, kValueSize, 90, 2, text);
  const double width = xr - xl;
  for (int k = 0; k < kMarksAlong && 0.5 * k < width; ++k) {
    const double t = 0.5 * k;
    const double base = yl + (yr - yl) / width * t;
    section_line(plot, layout, xl + t, base, xl + t, base + h);
  }
}

void draw_caption(PzkWriter& plot, int x, int y, std::string_view text) {
  plot.PlotText(0, 0, x, y, kCaptionSize, kCaptionSize, 90, 2, text);
}

}  // namespace

PzkWriter start_section_plot(std::string_view name) {
  return PzkWriter(name, kSectionPlotSizeX, kSectionPlotSizeY);
}

void draw_frame(PzkWriter& plot) {
  plot.PlotLine(0, 0, 0, 6500, 0, 50, 0, 2);
  plot.PlotLine(0, 0, 0, 50, 4200, 50, 0, 2);
  plot.PlotLine(0, 0, 4200, 50, 4200, 6500, 0, 2);
  plot.PlotLine(0, 0, 4200, 6500, 0, 6500, 0, 2);
  plot.PlotLine(0, 0, kAreaRight, kAreaBottom, kAreaRight, kAreaTop, 0, 2);
  plot.PlotLine(0, 0, kAreaLeft, kAreaBottom, kAreaRight, kAreaBottom, 0, 2);
}

void draw_blocks(const InputModel& model, const drawing_layout_t& layout, PzkWriter& plot) {
  plot_polygon_t polygon;
  const int soil_count = within_table(model.soil_count, kMaxBlocks);
  for (int b = 0; b < soil_count; ++b) {
    if (!fill_soil_polygon(model, b, layout, polygon)) continue;
    const soil_block_t& block = model.soil_blocks[b];
    draw_outline(plot, layout, polygon, 0);
    draw_label(plot, layout, block.centre_x, block.centre_y, "S", b + 1, model.opt_soil_labels != 0,
               block.name);
    if (block.soil_type != 0) draw_hatching(plot, layout, polygon, 100);
  }
  const int emb_count = within_table(model.emb_count, kMaxBlocks);
  for (int b = 0; b < emb_count; ++b) {
    if (!fill_emb_polygon(model, b, layout, polygon)) continue;
    const emb_block_t& block = model.emb_blocks[b];
    draw_outline(plot, layout, polygon, 0);
    draw_label(plot, layout, block.centre_x, block.centre_y, "M", b + 1, model.opt_emb_labels != 0,
               block.name);
  }
  if (model.opt_cut_preload != 1) return;
  const int cut_count = within_table(model.cut_count, kMaxBlocks);
  for (int b = 0; b < cut_count; ++b) {
    if (!fill_cut_polygon(model, b, layout, polygon)) continue;
    const cut_block_t& block = model.cut_blocks[b];
    draw_outline(plot, layout, polygon, 1);
    draw_label(plot, layout, block.centre_x, block.centre_y, "K", b + 1, model.opt_soil_labels != 0,
               block.name);
    draw_hatching(plot, layout, polygon, 50);
  }
}

void draw_loads(const InputModel& model, const drawing_layout_t& layout, StripLineOrder order,
                PzkWriter& plot) {
  const int point_loads = within_table(model.point_load_count, kMaxLoads);
  for (int i = 0; i < point_loads; ++i) {
    const point_load_t& load = model.point_loads[i];
    draw_point_symbol(plot, layout, load, 0.01 * load.value, "%1.3lfkN");
  }
  const int line_loads = within_table(model.line_load_count, kMaxLoads);
  for (int i = 0; i < line_loads; ++i) {
    const point_load_t& load = model.line_loads[i];
    draw_point_symbol(plot, layout, load, 0.1 * load.value, "%1.3lfkN/m");
  }
  const int strip_loads = within_table(model.strip_load_count, kMaxLoads);
  for (int i = 0; i < strip_loads; ++i)
    draw_strip_symbol(plot, layout, model.strip_loads[i], order);
}

void draw_x_ticks(const drawing_layout_t& layout, bool second_tick, PzkWriter& plot) {
  const drawing_extents_t& e = layout.extents;
  int marks = 0;
  for (double tx = 10 * std::floor((e.xmin + 9.999) * 0.1);
       tx < e.xmax + 9.999 && marks < kMarksAlong; tx += 10, ++marks) {
    const int u = plot_trunc((tx - e.xmin) * layout.sx);
    if (u > 5500.1) break;
    plot.PlotLine(0, layout.y0, 2850, -u, 2890, -u, 0, 2);
    if (second_tick) plot.PlotLine(0, layout.y0, 2960, -u, 3000, -u, 0, 2);
    const std::string text = common::FixedText(tx, 1, 0);
    plot.PlotText(0, layout.y0, 2960, -u + plot_trunc(17.5 * text_length(text)), kValueSize,
                  kValueSize, 90, 2, text);
  }
}

void draw_position_mark(const drawing_layout_t& layout, int u, int far_x, PzkWriter& plot) {
  const int t = kAreaLeft + layout.offy;
  const int oy = layout.y0;
  plot.PlotLine(0, oy, t, -u, far_x, -u, 3, 1);
  plot.PlotLine(0, oy, t, -u, t - 50, -u + 25, 0, 1);
  plot.PlotLine(0, oy, t, -u, t - 50, -u - 25, 0, 1);
  plot.PlotLine(0, oy, t - 50, -u - 25, t - 50, -u + 25, 0, 1);
  plot.PlotLine(0, oy, far_x, -u, far_x + 50, -u + 25, 0, 1);
  plot.PlotLine(0, oy, far_x, -u, far_x + 50, -u - 25, 0, 1);
  plot.PlotLine(0, oy, far_x + 50, -u - 25, far_x + 50, -u + 25, 0, 1);
}

void draw_level_ticks(const drawing_layout_t& layout, PzkWriter& plot) {
  const drawing_extents_t& e = layout.extents;
  const double last = e.ymin + kAreaWidth / layout.sy + 0.1;
  int marks = 0;
  for (double ty = 10 * std::floor((e.ymin + 9.999) * 0.1); ty < last && marks < kMarksAcross;
       ty += 10, ++marks) {
    const int w = plot_trunc((e.ymax - ty) * layout.sy);
    plot.PlotLine(layout.x0, kAreaBottom, w, 50, w, 0, 0, 2);
    const std::string text = common::FixedText(ty, 1, 0);
    plot.PlotText(layout.x0, kAreaBottom, w + 35, 70 + plot_trunc(35.0 * text_length(text)),
                  kValueSize, kValueSize, 90, 2, text);
  }
}

void draw_section_captions(PzkWriter& plot) {
  draw_caption(plot, 1300, 6400, " 地");
  draw_caption(plot, 1700, 6400, " 形");
  draw_caption(plot, 2100, 6400, " 図");
  draw_caption(plot, 2500, 6375, "(m)");
}

}  // namespace setleng
