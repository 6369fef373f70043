#include "setleng/geometry/outline_crossings.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "common/format.h"
#include "setleng/geometry/block_outline.h"
#include "setleng/geometry/round_to.h"
#include "setleng/geometry/segment_geometry.h"
#include "setleng/input/notices.h"

namespace setleng {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kLineTop = 1000;  // m; every block lies between these levels
constexpr double kLineBottom = -1000;

// A block's vertex numbers, 0 .. n - 1 in walk order.
struct outline_ref_t {
  const int* number = nullptr;
  int n = 0;
};

template <std::size_t Slots>
outline_ref_t outline_of(const std::array<int, Slots>& vertices, int vertex_count) {
  return {vertices.data(), within_table(vertex_count, static_cast<int>(Slots))};
}

// Calls edge(a, b) for every edge of the closed outline: vertex e - 1 to
// vertex e, then the last vertex back to the first.
template <class Edge>
void for_each_edge(const InputModel& model, outline_ref_t outline, Edge edge) {
  for (int e = 1; e < outline.n; ++e)
    edge(vertex_point(model, outline.number[e - 1]), vertex_point(model, outline.number[e]));
  if (outline.n > 0)
    edge(vertex_point(model, outline.number[outline.n - 1]),
         vertex_point(model, outline.number[0]));
}

struct crossings_t {
  int count = 0;
  std::array<double, kMaxCrossings> x{};  // m, rounded to 0.001
  std::array<double, kMaxCrossings> y{};
};

// Crossings of the outline with the vertical at x, ends of edges included.
// With `found` null only the span is wanted and nothing is kept.
span_t scan_crossings(const InputModel& model, outline_ref_t outline, double x, crossings_t* found,
                      char kind, int block) {
  const Point line_top{x, kLineTop}, line_bottom{x, kLineBottom};
  span_t span;
  bool any = false;
  double top = 0, bottom = 0;
  for_each_edge(model, outline, [&](Point a, Point b) {
    double cx, cy;
    if (misses_vertical(a, b, x)) return;
    if (intersect_segments(a, b, line_top, line_bottom, cx, cy) != 0) return;
    if (!any || cy > top) top = cy;
    if (!any || cy < bottom) bottom = cy;
    any = true;
    if (found == nullptr) return;
    if (found->count == kMaxCrossings)
      throw FatalError{common::Format("鉛直断面(%1.3lfm)と%c%dの外形線の交点が%d個を超えました。",
                                      x, kind, block + 1, kMaxCrossings),
                       "error"};
    found->x[found->count] = round_to(cx, 0.001);
    found->y[found->count] = round_to(cy, 0.001);
    ++found->count;
  });
  if (any) {
    span.top = round_to(top, 0.001);
    span.bottom = round_to(bottom, 0.001);
  }
  return span;
}

// Whether t lies inside the clockwise outline or on it: the clockwise turns
// (degrees, each in (-180, 180]) from vertex to vertex seen from t add up to
// a full turn. A point on an edge sees that edge as 180 degrees; a point on
// a vertex gets the direction marker and fails.
bool encloses(const InputModel& model, outline_ref_t outline, Point t) {
  // angle_between(t, b, a) of each edge a -> b, with the direction of each
  // vertex seen from t worked out once rather than for both its edges.
  constexpr double two_pi = 2 * std::numbers::pi;
  std::array<double, kMaxOutlineVertices> direction;
  for (int v = 0; v < outline.n; ++v) {
    const Point p = vertex_point(model, outline.number[v]);
    double d = vector_angle(p.y - t.y, p.x - t.x);
    if (d < 0) d += two_pi;
    direction[v] = d;
  }
  double sum = 0;
  const auto add_edge = [&](int a, int b) {
    double d = direction[b] - direction[a];
    if (d < 0) d += two_pi;
    double turn = d * 180 / kPi;
    if (turn > 180) turn -= 360;
    sum += turn;
  };
  for (int e = 1; e < outline.n; ++e) add_edge(e - 1, e);
  if (outline.n > 0) add_edge(outline.n - 1, 0);
  return std::fabs(sum - 360) < 0.00001;
}

// Calls add(top, bottom) for every span of the outline at x, from the top
// down, and returns the outline's span.
template <class Add>
span_t for_each_span(const InputModel& model, outline_ref_t outline, double x, char kind, int block,
                     Add add) {
  crossings_t c;
  const span_t span = scan_crossings(model, outline, x, &c, kind, block);
  if (std::fabs(span.top - span.bottom) < 0.001 || span.top < -9999.9 || c.count < 2) return span;
  for (int i = 0; i < c.count; ++i) {
    for (int j = i + 1; j < c.count; ++j) {
      if (c.y[i] <= c.y[j]) {
        std::swap(c.y[i], c.y[j]);
        std::swap(c.x[i], c.x[j]);
      }
    }
  }
  for (int q = 0; q + 1 < c.count; ++q) {
    // Two equal crossings (the vertical through a vertex) bound no layer.
    // The turn test alone can pass there, because the two edges at the
    // vertex both see the direction marker and their turns cancel.
    if (c.y[q] - c.y[q + 1] < 0.001) continue;
    const Point middle{c.x[q], round_to((c.y[q] + c.y[q + 1]) / 2, 0.001)};
    if (encloses(model, outline, middle)) add(c.y[q], c.y[q + 1]);
  }
  return span;
}

[[noreturn]] void refuse_column(double x, const char* what) {
  throw FatalError{
      common::Format("鉛直断面(%1.3lfm)の%sが%d層を超えました。", x, what, kMaxSublayers), "error"};
}

}  // namespace

span_t add_soil_spans(const InputModel& model, int block, double x, soil_column_t& column) {
  const soil_block_t& b = model.soil_blocks[block];
  return for_each_span(model, outline_of(b.vertices, b.vertex_count), x, 'S', block,
                       [&](double top, double bottom) {
                         if (column.count == kMaxSublayers) refuse_column(x, "土層");
                         column.block[column.count] = block;
                         column.top[column.count] = top;
                         column.bottom[column.count] = bottom;
                         ++column.count;
                       });
}

span_t add_cut_spans(const InputModel& model, int block, double x, cut_column_t& column) {
  const cut_block_t& b = model.cut_blocks[block];
  return for_each_span(model, outline_of(b.vertices, b.vertex_count), x, 'K', block,
                       [&](double top, double bottom) {
                         if (column.count == kMaxSublayers) refuse_column(x, "切り土層");
                         column.block[column.count] = block;
                         column.top[column.count] = top;
                         column.bottom[column.count] = bottom;
                         ++column.count;
                       });
}

span_t embankment_span_at(const InputModel& model, int block, double x) {
  const emb_block_t& b = model.emb_blocks[block];
  return scan_crossings(model, outline_of(b.vertices, b.vertex_count), x, nullptr, 'M', block);
}

}  // namespace setleng
