/*
 * Finds the extent in metres of everything the section plots draw and turns it into the scales and
 * offsets that fit it into the drawing area. get_drawing_extents widens one box by every soil and
 * embankment vertex and by each load symbol's top, then pads it by 1 m. make_drawing_layout
 * divides the area by that box, and the layout's u and w then map metres to plot units.
 */
#include "setleng/plots/section_layout.h"

#include <cmath>

#include "setleng/geometry/block_outline.h"

namespace setleng {
namespace {

struct Widen {
  drawing_extents_t& e;
  void x(double v) {
    if (v < e.xmin) e.xmin = v;
    if (v > e.xmax) e.xmax = v;
  }
  void y(double v) {
    if (v < e.ymin) e.ymin = v;
    if (v > e.ymax) e.ymax = v;
  }
};

template <class Block>
void widen_by_vertices(const InputModel& model, const Block& block, Widen& widen) {
  const int n = within_table(block.vertex_count, static_cast<int>(block.vertices.size()));
  for (int k = 0; k < n; ++k) {
    const Point p = vertex_point(model, block.vertices[k]);
    widen.x(p.x);
    widen.y(p.y);
  }
}

}  // namespace

drawing_extents_t get_drawing_extents(const InputModel& model) {
  // The box starts inverted (xmax -9999.999, xmin 9999.999), so the first value widened sets both
  // of its bounds.
  drawing_extents_t e{-9999.999, 9999.999, -9999.999, 9999.999};
  Widen widen{e};
  const int soil_count = within_table(model.soil_count, kMaxBlocks);
  for (int b = 0; b < soil_count; ++b) widen_by_vertices(model, model.soil_blocks[b], widen);
  const int emb_count = within_table(model.emb_count, kMaxBlocks);
  for (int b = 0; b < emb_count; ++b) widen_by_vertices(model, model.emb_blocks[b], widen);

  // A load's symbol stands on it: its top widens the levels too.
  const int point_loads = within_table(model.point_load_count, kMaxLoads);
  for (int i = 0; i < point_loads; ++i) {
    const point_load_t& load = model.point_loads[i];
    widen.x(load.x);
    widen.y(load.y + 0.01 * load.value);
  }
  const int line_loads = within_table(model.line_load_count, kMaxLoads);
  for (int i = 0; i < line_loads; ++i) {
    const point_load_t& load = model.line_loads[i];
    widen.x(load.x);
    widen.y(load.y + 0.1 * load.value);
  }
  const int strip_loads = within_table(model.strip_load_count, kMaxLoads);
  for (int i = 0; i < strip_loads; ++i) {
    const strip_load_t& load = model.strip_loads[i];
    widen.x(load.x_left);
    widen.y(load.y_left + 0.1 * load.value);
    widen.x(load.x_right);
    widen.y(load.y_right + 0.1 * load.value);
  }

  // Padding of 1 m per side: vertices at x 0 .. 50 give xmin -1 and xmax 51, a length of 52.
  e.xmax += 1;
  e.ymax += 1;
  e.xmin -= 1;
  e.ymin -= 1;
  return e;
}

drawing_layout_t make_drawing_layout(const drawing_extents_t& extents, int opt_plot_scale) {
  drawing_layout_t layout;
  layout.extents = extents;
  const double length = extents.xmax - extents.xmin;
  const double height = extents.ymax - extents.ymin;
  layout.sx = kAreaLength / length;
  layout.sy = kAreaWidth / height;
  // With option 0, one metre has the same length on both axes. For a length of 52 and a height of
  // 12, sx 105.77 and sy 204.17 both become 105.77.
  if (opt_plot_scale == 0) {
    const double common = layout.sx < layout.sy ? layout.sx : layout.sy;
    layout.sx = common;
    layout.sy = common;
  }
  // Continuing the example, offx = trunc((5500 - 52 * 105.77) / 2) = 0 and offy = trunc(2450 - 12
  // * 105.77) = 1180.
  layout.offx = plot_trunc((kAreaLength - length * layout.sx) * 0.5);
  layout.offy = plot_trunc(kAreaWidth - height * layout.sy);
  // The page is turned, so the elevation's offset moves plot x and the length's offset moves plot
  // y. Here x0 = 1580, which puts the lowest level near plot x 2850.
  layout.x0 = kAreaLeft + layout.offy;
  layout.y0 = kAreaBottom - layout.offx;
  return layout;
}

}  // namespace setleng
