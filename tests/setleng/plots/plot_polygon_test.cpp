#include "setleng/plots/plot_polygon.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "plot_fixture.h"
#include "setleng/plots/section_layout.h"

namespace setleng {
namespace {

// A polygon in plot units from its vertices in walking order.
plot_polygon_t PolygonOf(std::initializer_list<std::pair<double, double>> vertices) {
  plot_polygon_t p;
  p.n = static_cast<int>(vertices.size());
  int j = 1;
  for (const auto& [u, w] : vertices) {
    p.u[j] = u;
    p.w[j] = w;
    ++j;
  }
  p.u[0] = p.u[p.n];
  p.w[0] = p.w[p.n];
  return p;
}

// Square 0..10 by 0..10 walked both ways, and an L whose notch is the
// quarter u > 5, w < 5.
const plot_polygon_t kForward = PolygonOf({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
const plot_polygon_t kBackward = PolygonOf({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
const plot_polygon_t kEll = PolygonOf({{0, 0}, {5, 0}, {5, 5}, {10, 5}, {10, 10}, {0, 10}});

TEST(PolygonOrientation, FollowsTheWalkAtTheHighestPoint) {
  // Forward: at (0, 0) the next point lies along +u (angle 0), the previous
  // one along +w (pi/2), so the test walks backwards. Backward: k is 0, the
  // repeated last vertex (10, 0); next (0, 0) at angle pi, previous (10, 10)
  // at pi/2.
  EXPECT_EQ(polygon_orientation(kForward), 1);
  EXPECT_EQ(polygon_orientation(kBackward), 0);
  EXPECT_EQ(polygon_orientation(kEll), 1);
}

struct InsideCase {
  const plot_polygon_t* polygon;
  double u, w;
  int expected;
};

TEST(PointInPolygon, InsideOutsideAndOnTheOutline) {
  const InsideCase cases[] = {
      {&kForward, 5, 5, 0},
      {&kBackward, 5, 5, 0},
      {&kForward, 1, 9, 0},
      {&kForward, 15, 5, 1},
      {&kBackward, -3, -3, 1},
      // On an edge between two vertices the angle sum is about pi.
      {&kForward, 5, 0, 2},
      {&kBackward, 10, 5, 2},
      {&kEll, 2, 2, 0},
      {&kEll, 7, 7, 0},
      {&kEll, 7, 2, 1},
      {&kEll, 5, 2, 2},
      // On a vertex.
      {&kForward, 0, 0, 2},
      {&kBackward, 10, 10, 2},
      {&kEll, 5, 5, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(point_in_polygon(c.u, c.w, *c.polygon, polygon_orientation(*c.polygon)), c.expected)
        << c.u << " " << c.w;
  }
}

TEST(PointInPolygon, TheWrongWalkSumsMinusTwoPi) {
  EXPECT_EQ(point_in_polygon(5, 5, kForward, 0), 2);
  EXPECT_EQ(point_in_polygon(5, 5, kBackward, 1), 2);
}

TEST(FillPolygon, MapsTheBlockWithItsLastVertexFirst) {
  auto model = test::FixtureModel();
  const drawing_layout_t layout = make_drawing_layout(get_drawing_extents(*model), 0);
  plot_polygon_t p;
  ASSERT_TRUE(fill_soil_polygon(*model, 0, layout, p));
  // Clay (1,0) (109,0) (109,-6) (1,-6); u = 50 x, w = 50 (8.5 - y).
  ASSERT_EQ(p.n, 4);
  const double u[] = {50, 50, 5450, 5450, 50};
  const double w[] = {725, 425, 425, 725, 725};
  for (int j = 0; j <= 4; ++j) {
    EXPECT_EQ(p.u[j], u[j]) << j;
    EXPECT_EQ(p.w[j], w[j]) << j;
  }
}

TEST(FillPolygon, RefusesWhatTheBuffersCannotHold) {
  auto model = test::FixtureModel();
  const drawing_layout_t layout = make_drawing_layout(get_drawing_extents(*model), 0);
  plot_polygon_t p;
  auto& block = model->soil_blocks[0];
  for (int k = 0; k < 300; ++k) block.vertices[k] = block.vertices[k % 4];

  block.vertex_count = kMaxPolygonVertices;  // 255 vertices and the closing point: fits
  EXPECT_TRUE(fill_soil_polygon(*model, 0, layout, p));
  EXPECT_EQ(p.n, 255);
  for (int count : {256, 300, 0, -1}) {
    block.vertex_count = static_cast<std::int16_t>(count);
    EXPECT_FALSE(fill_soil_polygon(*model, 0, layout, p)) << count;
    EXPECT_EQ(p.n, 0) << count;
  }
  // An embankment's table has only 118 slots.
  model->emb_blocks[0].vertex_count = 119;
  EXPECT_FALSE(fill_emb_polygon(*model, 0, layout, p));
}

}  // namespace
}  // namespace setleng
