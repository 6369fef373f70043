// Strip loads and curve points whose order means nothing, put in order.
#include "setleng/input/input_order.h"

#include <gtest/gtest.h>

#include <memory>

namespace setleng {
namespace {

TEST(InputOrder, AStripTypedRightToLeftHasItsEndsSwapped) {
  auto m = std::make_unique<InputModel>();
  m->strip_load_count = 2;
  m->strip_loads[0] = {60, -1, 40, 2, 50, 1, 0, 0};
  m->strip_loads[1] = {40, 2, 60, -1, 30, 2, 100, 10};
  put_input_in_order(*m);
  EXPECT_EQ(m->strip_loads[0].x_left, 40);
  EXPECT_EQ(m->strip_loads[0].y_left, 2);
  EXPECT_EQ(m->strip_loads[0].x_right, 60);
  EXPECT_EQ(m->strip_loads[0].y_right, -1);
  EXPECT_EQ(m->strip_loads[0].value, 50);
  EXPECT_EQ(m->strip_loads[1].x_left, 40);  // already in order
  EXPECT_EQ(m->strip_loads[1].y_left, 2);
}

// Points sorted by rising pressure, each keeping its value; points of equal
// pressure keep the order read; the other slots stay as they are.
TEST(InputOrder, CurvePointsInRisingPressure) {
  auto m = std::make_unique<InputModel>();
  soil_curve_t& e = m->elogp_curves[1];
  e.count = 4;
  e.p = {100, 10, 50, 10, 7};  // the fifth slot is past the count
  e.value = {1.5, 2.0, 1.7, 2.1, 9};
  m->mv_curves[2].count = 2;
  m->mv_curves[2].p = {100, 10};
  m->mv_curves[2].value = {0.001, 0.004};
  put_input_in_order(*m);
  EXPECT_EQ((std::array{e.p[0], e.p[1], e.p[2], e.p[3], e.p[4]}),
            (std::array{10.0, 10.0, 50.0, 100.0, 7.0}));
  EXPECT_EQ((std::array{e.value[0], e.value[1], e.value[2], e.value[3], e.value[4]}),
            (std::array{2.0, 2.1, 1.7, 1.5, 9.0}));
  EXPECT_EQ(m->mv_curves[2].p[0], 10);
  EXPECT_EQ(m->mv_curves[2].value[0], 0.004);
}

}  // namespace
}  // namespace setleng
