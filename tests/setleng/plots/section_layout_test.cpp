#include "setleng/plots/section_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "plot_fixture.h"

namespace setleng {
namespace {

TEST(DrawingExtents, BlocksAndLoadTopsWidenedByOneMetre) {
  auto model = test::FixtureModel();
  const drawing_extents_t e = get_drawing_extents(*model);
  // Soil vertices span x 1 .. 109 and y -15 .. 0; the embankment top is
  // 7.5 m; the loads' tops (3, 2, 2.5 and 3 m) lie below it.
  EXPECT_EQ(e.xmin, 0);
  EXPECT_EQ(e.xmax, 110);
  EXPECT_EQ(e.ymin, -16);
  EXPECT_EQ(e.ymax, 8.5);
}

TEST(DrawingExtents, ALoadSymbolAboveEverythingWidensTheTop) {
  auto model = test::FixtureModel();
  model->point_loads[0] = {120, 0, 1000, 1, 0, 0};  // symbol 10 m high at x 120
  const drawing_extents_t e = get_drawing_extents(*model);
  EXPECT_EQ(e.xmax, 121);
  EXPECT_EQ(e.ymax, 11);
}

TEST(DrawingExtents, CutBlocksDoNotEnter) {
  auto model = test::FixtureModel();
  test::SetOutline(*model, model->cut_blocks[0], "-50 20; 200 20; 200 -40; -50 -40");
  const drawing_extents_t e = get_drawing_extents(*model);
  EXPECT_EQ(e.xmin, 0);
  EXPECT_EQ(e.xmax, 110);
  EXPECT_EQ(e.ymin, -16);
  EXPECT_EQ(e.ymax, 8.5);
}

TEST(DrawingLayout, TheFixtureSharesTheSmallerScale) {
  auto model = test::FixtureModel();
  const drawing_layout_t layout = make_drawing_layout(get_drawing_extents(*model), 0);
  // sx = 5500 / 110 = 50, sy = 2450 / 24.5 = 100: both become 50. The
  // section fills the length (offx 0) and leaves 2450 - 24.5 * 50 = 1225
  // units above its highest level.
  EXPECT_EQ(layout.sx, 50);
  EXPECT_EQ(layout.sy, 50);
  EXPECT_EQ(layout.offx, 0);
  EXPECT_EQ(layout.offy, 1225);
  EXPECT_EQ(layout.x0, 1625);
  EXPECT_EQ(layout.y0, 6000);
  // The lowest level lands on the axis line x 2850, the right end on y 500.
  EXPECT_EQ(layout.x0 + layout.w(-16), 2850);
  EXPECT_EQ(layout.y0 - layout.u(110), 500);
  EXPECT_EQ(layout.w(7.5), 50);
  EXPECT_EQ(layout.u(55), 2750);
}

TEST(DrawingLayout, HundredByTwentyMetres) {
  // Extents -1 .. 101 by -1 .. 21: sx = 5500 / 102 = 53.92 is smaller than
  // sy = 2450 / 22 = 111.4. offy = trunc(2450 - 22 * 53.92) = 1263, so the
  // highest level lies at x 1663 and the lowest at 1663 + trunc(1186.27).
  const drawing_extents_t e{101, -1, 21, -1};
  const drawing_layout_t one = make_drawing_layout(e, 0);
  EXPECT_DOUBLE_EQ(one.sx, 5500.0 / 102);
  EXPECT_DOUBLE_EQ(one.sy, 5500.0 / 102);
  EXPECT_EQ(one.offx, 0);
  EXPECT_EQ(one.offy, 1263);
  EXPECT_EQ(one.x0, 1663);
  EXPECT_EQ(one.x0 + one.w(-1), 2849);

  // Separate scales fill the whole area.
  const drawing_layout_t two = make_drawing_layout(e, 1);
  EXPECT_DOUBLE_EQ(two.sx, 5500.0 / 102);
  EXPECT_DOUBLE_EQ(two.sy, 2450.0 / 22);
  EXPECT_EQ(two.offx, 0);
  EXPECT_EQ(two.offy, 0);
  EXPECT_EQ(two.x0, 400);
  EXPECT_EQ(two.y0, 6000);
}

TEST(DrawingLayout, ATallSectionIsCentredAlongThePage) {
  // 20 m long, 49 m high: sy = 50 < sx = 275. offx = trunc((5500 - 20 * 50) / 2).
  const drawing_layout_t layout = make_drawing_layout({10, -10, 24.5, -24.5}, 0);
  EXPECT_EQ(layout.sx, 50);
  EXPECT_EQ(layout.offx, 2250);
  EXPECT_EQ(layout.offy, 0);
  EXPECT_EQ(layout.y0, 3750);
}

TEST(PlotTrunc, CutsTowardZeroAndPinsWhatNoPageHolds) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double value;
    int expected;
  } cases[] = {{2.9, 2},         {-2.9, -2},          {0.0, 0},
               {1225.0, 1225},   {1e300, 1000000000}, {-inf, -1000000000},
               {std::nan(""), 0}};
  for (const auto& c : cases) EXPECT_EQ(plot_trunc(c.value), c.expected) << c.value;
}

}  // namespace
}  // namespace setleng
