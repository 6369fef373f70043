/*
 * Checks three planar helpers. vector_angle gives a direction measured from +y toward +x, or
 * kNoDirection for some short vectors. angle_between subtracts the direction from p to b from the
 * direction from p to a, brought into one full turn, so -pi/2 comes out as 3pi/2.
 * intersect_segments writes the meeting point of the two lines and returns a code for where that
 * point lies.
 */
#include "setleng/segment_geometry.h"

#include <gtest/gtest.h>

#include <numbers>

namespace setleng {
namespace {

constexpr double pi = std::numbers::pi;

TEST(VectorAngle, MeasuresFromPlusYTowardsPlusX) {
  struct Case {
    double dy, dx, expected;
  };
  // The short vector (0.0005, -0.0008) gives kNoDirection instead of an angle.
  const Case cases[] = {{1, 0, 0},          {0, 1, pi / 2},     {-1, 0, pi},
                        {0, -1, -pi / 2},   {0.5, -1, -1.1071487177940904},
                        {0.0005, -0.0008, kNoDirection}, {-1, -1, -3 * pi / 4},
                        {1, 1, pi / 4}};
  for (const auto& c : cases) EXPECT_NEAR(vector_angle(c.dy, c.dx), c.expected, 1e-12);
}

TEST(AngleBetween, FromDirectionOfBToDirectionOfA) {
  EXPECT_NEAR(angle_between({0, 0}, {1, 0}, {0, 1}), pi / 2, 1e-12);
  EXPECT_NEAR(angle_between({0, 0}, {0, 1}, {1, 0}), 3 * pi / 2, 1e-12);
  // p on a: the marker makes the angle far from a full turn.
  double d = angle_between({0, 0}, {0.0005, 0}, {0, 1});
  EXPECT_TRUE(d < -87 || d > 93) << d;
}

TEST(IntersectSegments, CodesAndPoints) {
  struct Case {
    Point a, b, c, d;
    int code;
    double x, y;
  };
  // The codes as these cases show them: 0 when the crossing lies on both segments, ends included;
  // 1 when it lies on cd only; 2 when it lies on ab only; 3 when it lies on neither; -1 for
  // parallel lines, which still sets x and y to 0.
  const Case cases[] = {
      {{0, 0}, {2, 0}, {1, -1}, {1, 1}, 0, 1, 0},
      {{0, 0}, {2, 0}, {3, -1}, {3, 1}, 1, 3, 0},
      {{0, 0}, {2, 0}, {1, 1}, {1, 2}, 2, 1, 0},
      {{0, 0}, {2, 0}, {3, 1}, {3, 2}, 3, 3, 0},
      {{0, 0}, {2, 0}, {0, 1}, {2, 1}, -1, 0, 0},
      {{0, 0}, {2, 0}, {2, 0}, {2, 3}, 0, 2, 0},  // touching at an end
  };
  for (const auto& c : cases) {
    // Starting x and y at 9 shows that every code, -1 included, writes both outputs.
    double x = 9, y = 9;
    EXPECT_EQ(intersect_segments(c.a, c.b, c.c, c.d, x, y), c.code);
    EXPECT_NEAR(x, c.x, 1e-12);
    EXPECT_NEAR(y, c.y, 1e-12);
  }
}

}  // namespace
}  // namespace setleng
