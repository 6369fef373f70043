/*
 * Builds the section plot by calling the shared drawing steps in the order its page needs: frame,
 * blocks, loads, x ticks, positions, level ticks, captions and title. The layout is made once from
 * the model's extents and scale option and passed to every step, so all of them map metres alike.
 */
#include "setleng/plots/section_plot.h"

#include <string>

#include "common/format.h"
#include "setleng/geometry/block_outline.h"
#include "setleng/plots/section_drawing.h"
#include "setleng/plots/section_layout.h"

namespace setleng {
namespace {

using reportdata::Cp932Bytes;
using reportdata::PzkWriter;

// Every calculation position: its line across the page with the triangles,
// its x and its name, the name ending at plot x 3750.
void draw_positions(const InputModel& model, const drawing_layout_t& layout, PzkWriter& plot) {
  const int count = within_table(model.position_count, kMaxPositions);
  for (int p = 0; p < count; ++p) {
    const calc_position_t& position = model.positions[p];
    const int u = layout.u(position.x);
    draw_position_mark(layout, u, 3800, plot);
    // Text is placed from the origin y0 with u negated, because plot y falls as section x grows.
    // The x label sits 80 units past the mark.
    plot.PlotText(0, layout.y0, 3500, -u + 80, 70, 70, 0, 2, common::Format("%7.3lf", position.x));
    // 35 plot units per byte of the stored name, so a 6-byte name starts at plot x 3540 and ends
    // at 3750.
    const int length = static_cast<int>(position.name.size());
    plot.PlotText(0, layout.y0, 3750 - plot_trunc(35.0 * length), -u - 15, 70, 70, 0, 2,
                  Cp932Bytes{position.name});
  }
}

}  // namespace

PzkWriter section_plot(const InputModel& model) {
  PzkWriter plot = start_section_plot(kSectionPlotName);
  draw_frame(plot);
  const drawing_layout_t layout =
      make_drawing_layout(get_drawing_extents(model), model.opt_plot_scale);
  draw_blocks(model, layout, plot);
  draw_loads(model, layout, StripLineOrder::LeftBaseRightTop, plot);
  draw_x_ticks(layout, false, plot);
  draw_positions(model, layout, plot);
  draw_level_ticks(layout, plot);
  draw_section_captions(plot);
  // The title uses the page origin 0,0 and a 90 degree turn, apart from the layout.
  plot.PlotText(0, 0, 300, 4000, 140, 140, 90, 2, "予  測  地  点  一  覧");
  return plot;
}

}  // namespace setleng
