#include "setleng/plots/plot_polygon.h"

#include <cmath>
#include <numbers>

#include "setleng/geometry/block_outline.h"

namespace setleng {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// How close to pi (radians) the angle between an edge's ends, seen from the
// point, must come for the point to lie on the edge. Plot coordinates are
// whole units within a few thousand, so a point off the edge sees at least
// some 1e-8 less.
constexpr double kOnEdge = 1e-9;

template <class Block>
bool fill_polygon(const InputModel& model, const Block& block, const drawing_layout_t& layout,
                  plot_polygon_t& polygon) {
  polygon.n = 0;
  const int n = block.vertex_count;
  if (n < 1 || n > kMaxPolygonVertices || n > static_cast<int>(block.vertices.size())) return false;
  for (int j = 0; j < n; ++j) {
    const Point p = vertex_point(model, block.vertices[j]);
    polygon.u[j + 1] = layout.u(p.x);
    polygon.w[j + 1] = layout.w(p.y);
  }
  polygon.u[0] = polygon.u[n];
  polygon.w[0] = polygon.w[n];
  polygon.n = n;
  return true;
}

// Direction from (pu, pw) to point i, in [0, 2pi).
double direction_to(const plot_polygon_t& polygon, int i, double pu, double pw) {
  const double a = std::atan2(polygon.w[i] - pw, polygon.u[i] - pu);
  return a < 0 ? a + kTwoPi : a;
}

// The vertex count as far as the buffers reach; fill_polygon never stores
// more, this keeps a hand-made polygon within them too.
int vertices_of(const plot_polygon_t& polygon) {
  return polygon.n < 0 ? 0 : (polygon.n > kMaxPolygonVertices ? kMaxPolygonVertices : polygon.n);
}

}  // namespace

bool fill_soil_polygon(const InputModel& model, int index, const drawing_layout_t& layout,
                       plot_polygon_t& polygon) {
  return fill_polygon(model, model.soil_blocks[index], layout, polygon);
}

bool fill_emb_polygon(const InputModel& model, int index, const drawing_layout_t& layout,
                      plot_polygon_t& polygon) {
  return fill_polygon(model, model.emb_blocks[index], layout, polygon);
}

bool fill_cut_polygon(const InputModel& model, int index, const drawing_layout_t& layout,
                      plot_polygon_t& polygon) {
  return fill_polygon(model, model.cut_blocks[index], layout, polygon);
}

int polygon_orientation(const plot_polygon_t& polygon) {
  const int n = vertices_of(polygon);
  if (n < 1) return 0;
  int k = 0;
  for (int i = 1; i < n; ++i)
    if (polygon.w[i] < polygon.w[k]) k = i;
  const int next = k + 1;
  const int prev = k == 0 ? n - 1 : k - 1;
  const double a_next = std::atan2(polygon.w[next] - polygon.w[k], polygon.u[next] - polygon.u[k]);
  const double a_prev = std::atan2(polygon.w[prev] - polygon.w[k], polygon.u[prev] - polygon.u[k]);
  return a_next < a_prev ? 1 : 0;
}

int point_in_polygon(double pu, double pw, const plot_polygon_t& polygon, int orientation) {
  const int n = vertices_of(polygon);
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    const int a = orientation == 0 ? i : n - i;
    const int b = orientation == 0 ? i + 1 : n - i - 1;
    // On a vertex, or on the edge between two (its ends lie in opposite
    // directions), the point is on the outline. Left to the sum, such an
    // edge would add +pi or -pi by the last bit of the two angles and so
    // make the point inside or outside at random.
    if (polygon.u[a] == pu && polygon.w[a] == pw) return 2;
    double d = direction_to(polygon, a, pu, pw) - direction_to(polygon, b, pu, pw);
    if (std::fabs(std::fabs(d) - std::numbers::pi) < kOnEdge) return 2;
    if (d < -std::numbers::pi) d += kTwoPi;
    if (d > std::numbers::pi) d -= kTwoPi;
    sum += d;
  }
  if (std::fabs(sum - kTwoPi) < 0.001) return 0;
  if (std::fabs(sum) < 0.001) return 1;
  return 2;
}

}  // namespace setleng
