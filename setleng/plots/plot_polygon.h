#pragma once
// A block's polygon in plot units, as the section plots outline and hatch
// it, with the angle-sum test that picks the hatching points.
#include <array>

#include "setleng/input/input_model.h"
#include "setleng/plots/section_layout.h"

namespace setleng {

// Room for the closed polygon: the block's vertices plus the repeated first
// point, so a block of at most 255 vertices fits.
inline constexpr int kPolygonSlots = 256;
inline constexpr int kMaxPolygonVertices = kPolygonSlots - 1;

// u[0], w[0] hold the block's last vertex and u[j + 1], w[j + 1] vertex j,
// so points 0 .. n form the closed outline with the first point equal to
// the last. Values are whole plot units (u along the section, w down from
// the highest level), kept as reals for the angle sums.
struct plot_polygon_t {
  int n = 0;  // vertices
  std::array<double, kPolygonSlots> u{};
  std::array<double, kPolygonSlots> w{};
};

// Fills polygon with the mapped outline of a soil, embankment or cut block.
// A block with no vertex, or with more than the buffers hold, is refused:
// false, and polygon is left empty (n = 0).
bool fill_soil_polygon(const InputModel& model, int index, const drawing_layout_t& layout,
                       plot_polygon_t& polygon);
bool fill_emb_polygon(const InputModel& model, int index, const drawing_layout_t& layout,
                      plot_polygon_t& polygon);
bool fill_cut_polygon(const InputModel& model, int index, const drawing_layout_t& layout,
                      plot_polygon_t& polygon);

// The walking direction of the polygon, 0 or 1, for point_in_polygon: at the
// first point k with the least w (the highest point) it compares the
// directions atan2(dw, du) towards the next point and towards the previous
// one (point n - 1 when k is 0); 1 when the next one's is smaller.
int polygon_orientation(const plot_polygon_t& polygon);

// Angle-sum test of the point (pu, pw): sums, edge by edge in the walking
// direction given by orientation (0 forwards, 1 backwards), the angle seen
// from the point between the edge's ends, each angle in [0, 2pi) and each
// difference folded into [-pi, pi]. Returns 0 inside (sum 2pi within 0.001),
// 1 outside (sum 0 within 0.001), 2 neither: on the outline (on a vertex, or
// an edge's ends seen in opposite directions) or too near it.
int point_in_polygon(double pu, double pw, const plot_polygon_t& polygon, int orientation);

}  // namespace setleng
