#pragma once
// The section drawing that the section plot and the settlement plots share:
// the page frame, the soil, embankment and cut blocks with their labels and
// hatching, the loads, and the marks along the two axes of the drawing area.
// Every step writes plot commands in drawing order; the plot files call them
// in the order their pages need.
#include <string_view>

#include "reportdata/pzk_writer.h"
#include "setleng/input/input_model.h"
#include "setleng/plots/section_layout.h"

namespace setleng {

// Page size line of the section and settlement plots ("45,66"): the frame
// spans plot x 0 .. 4200 and y 50 .. 6500.
inline constexpr int kSectionPlotSizeX = 45;
inline constexpr int kSectionPlotSizeY = 66;

// A new plot file called name with the section plots' header lines.
reportdata::PzkWriter start_section_plot(std::string_view name);

// The page frame and the two axis lines of the drawing area (plot x 2850,
// the lowest level; plot y 6000, the section's left end).
void draw_frame(reportdata::PzkWriter& plot);

// Soil blocks, embankment blocks and, when opt_cut_preload is 1, cut blocks,
// each in table order: outline, label ("S%d", "M%d", "K%d" or the block's
// name), and the hatching of sand layers (every 100 plot units, then the
// grid shifted by 50) and cut blocks (every 50, then shifted by 25). A block
// whose polygon does not fit the buffers is left out.
void draw_blocks(const InputModel& model, const drawing_layout_t& layout,
                 reportdata::PzkWriter& plot);

// The order of a strip load's four lines: the section plot draws the left
// side, the base, the right side and the top; the settlement plots both
// sides before the base and the top.
enum class StripLineOrder { LeftBaseRightTop, LeftRightBaseTop };

// Point loads, line loads, strip loads, each in table order: the symbol with
// its height in m (0.01 m per kN of a point load, 0.1 m per kN/m or kN/m2 of
// the others), its fill lines 0.5 m apart and its value.
void draw_loads(const InputModel& model, const drawing_layout_t& layout, StripLineOrder order,
                reportdata::PzkWriter& plot);

// Ticks every 10 m of section x on the line plot x 2850 with their labels;
// with second_tick also the tick on the settlement axis (plot x 2960..3000).
void draw_x_ticks(const drawing_layout_t& layout, bool second_tick, reportdata::PzkWriter& plot);

// A line across the page at plot distance u along the section, from the top
// of the drawing area to plot x far_x, type 3, with a small triangle at
// either end (pen 1).
void draw_position_mark(const drawing_layout_t& layout, int u, int far_x,
                        reportdata::PzkWriter& plot);

// Ticks every 10 m of elevation below the line plot y 6000 with their labels.
void draw_level_ticks(const drawing_layout_t& layout, reportdata::PzkWriter& plot);

// The caption " 地 形 図 (m)" of the elevation axis.
void draw_section_captions(reportdata::PzkWriter& plot);

}  // namespace setleng
