/*
 * Tests the segment helpers: the angle of a vector measured from +y towards +x, the angle between
 * two directions, the result codes and points of intersect_segments, and the two vertical-line
 * shortcuts. Each shortcut is checked against intersect_segments on random segments, and the
 * generators have fixed seeds, so every run draws the same cases.
 */
#include "setleng/geometry/segment_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>

namespace setleng {
namespace {

constexpr double pi = std::numbers::pi;

TEST(VectorAngle, MeasuresFromPlusYTowardsPlusX) {
  struct Case {
    double dy, dx, expected;
  };
  // A vector as short as (0.0005, -0.0008) yields kNoDirection rather than an angle.
  const Case cases[] = {{1, 0, 0},
                        {0, 1, pi / 2},
                        {-1, 0, pi},
                        {0, -1, -pi / 2},
                        {0.5, -1, -1.1071487177940904},
                        {0.0005, -0.0008, kNoDirection},
                        {-1, -1, -3 * pi / 4},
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
  // The codes as the table fixes them: 0 where the point lies on both segments, ends included; 1
  // on c-d only; 2 on a-b only; 3 on neither; -1 for parallel lines, which writes 0, 0. For codes
  // 1 to 3 the meeting point of the two lines is still written, e.g. (3, 0).
  const Case cases[] = {
      {{0, 0}, {2, 0}, {1, -1}, {1, 1}, 0, 1, 0},
      {{0, 0}, {2, 0}, {3, -1}, {3, 1}, 1, 3, 0},
      {{0, 0}, {2, 0}, {1, 1}, {1, 2}, 2, 1, 0},
      {{0, 0}, {2, 0}, {3, 1}, {3, 2}, 3, 3, 0},
      {{0, 0}, {2, 0}, {0, 1}, {2, 1}, -1, 0, 0},
      {{0, 0}, {2, 0}, {2, 0}, {2, 3}, 0, 2, 0},  // touching at an end
  };
  for (const auto& c : cases) {
    // Starting at 9 shows that every case overwrites x and y.
    double x = 9, y = 9;
    EXPECT_EQ(intersect_segments(c.a, c.b, c.c, c.d, x, y), c.code);
    EXPECT_NEAR(x, c.x, 1e-12);
    EXPECT_NEAR(y, c.y, 1e-12);
  }
}

// An edge the shortcut calls missed is missed by intersect_segments too:
// edges on the millimetre grid and off it, the vertical through an end, a
// hair either side of it, and far away.
TEST(MissesVertical, OnlyWhereIntersectSegmentsMisses) {
  std::mt19937_64 random(11);
  // Whole millimetres within 200 m either side, so the vertical from 1000 to -1000 spans every
  // edge and only x decides.
  std::uniform_int_distribution<int> mm(-200000, 200000);
  int missed = 0, checked = 0;
  for (int k = 0; k < 200000; ++k) {
    const Point a{mm(random) / 1000.0, mm(random) / 1000.0};
    // Every fifth edge is vertical.
    const Point b{k % 5 == 0 ? a.x : mm(random) / 1000.0, mm(random) / 1000.0};
    double x = mm(random) / 1000.0;
    switch (k % 6) {
      case 0:
        x = a.x;
        break;
      case 1:
        x = b.x;
        break;
      case 2:
        // One representable double beside an end, to probe rounding at the boundary.
        x = std::nextafter(b.x, k % 4 < 2 ? INFINITY : -INFINITY);
        break;
      case 3:
        x = std::nextafter(a.x, k % 4 < 2 ? INFINITY : -INFINITY);
        break;
      default:
        break;
    }
    double ix, iy;
    const int code = intersect_segments(a, b, {x, 1000}, {x, -1000}, ix, iy);
    // The check runs one way only: whatever is called missed must fail to cross, but a crossing
    // the shortcut lets through is allowed.
    if (misses_vertical(a, b, x)) {
      ++missed;
      ASSERT_NE(code, 0) << std::hexfloat << a.x << " " << b.x << " " << x;
    }
    ++checked;
  }
  // At least a fifth of the edges must be called missed, so a shortcut that never answers yes
  // fails.
  EXPECT_GT(missed, checked / 5);
  EXPECT_FALSE(misses_vertical({0, 0}, {1, 0}, 0.5));
  // The ends count as reached, so x = 1 is not missed while 1.001 is.
  EXPECT_FALSE(misses_vertical({0, 0}, {1, 0}, 1));
  EXPECT_TRUE(misses_vertical({0, 0}, {1, 0}, 1.001));
  EXPECT_TRUE(misses_vertical({0, 0}, {1, 0}, -0.001));
}

// The short form for a vertical segment answers as intersect_segments does
// on lines from a load to a sublayer middle: on the millimetre grid and off
// it, ends on the pile, through its top and foot, a hair either side of
// them, vertical and level lines, and values no section has.
TEST(CrossesVertical, SameAnswerAsIntersectSegments) {
  std::mt19937_64 random(23);
  std::uniform_int_distribution<int> mm(-50000, 50000);
  std::uniform_real_distribution<double> any(-50, 50);
  const double hair = 1e-9;
  int crossing = 0;
  for (int k = 0; k < 300000; ++k) {
    // Every third draw uses any real value instead of the millimetre grid.
    auto coordinate = [&] { return k % 3 == 0 ? any(random) : mm(random) / 1000.0; };
    Point a{coordinate(), coordinate()};
    Point b{coordinate(), coordinate()};
    double x = coordinate();
    double top = coordinate();
    double bottom = coordinate();
    switch (k % 10) {
      case 0:
        x = b.x;
        break;
      case 1:
        x = a.x;
        break;
      case 2:
        // top lands on b.y or up to two hairs of 1e-9 either side of it.
        top = b.y + (k % 4 - 2) * hair;
        x = b.x;
        break;
      case 3:
        bottom = b.y;
        break;
      case 4:
        b.x = a.x;
        break;
      case 5:
        b.y = a.y;
        top = a.y;
        break;
      case 6:
        x = std::nextafter(b.x, k % 4 < 2 ? INFINITY : -INFINITY);
        break;
      case 7:
        bottom = top;
        break;
      default:
        break;
    }
    double ix, iy;
    const bool general = intersect_segments(a, b, {x, top}, {x, bottom}, ix, iy) == 0;
    // Here the answers must match both ways, unlike misses_vertical.
    ASSERT_EQ(crosses_vertical(a, b, x, top, bottom), general)
        << std::hexfloat << a.x << " " << a.y << " " << b.x << " " << b.y << " " << x << " " << top
        << " " << bottom;
    crossing += general;
  }
  // Enough crossing cases must occur for the agreement to mean anything.
  EXPECT_GT(crossing, 10000);

  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    Point a, b;
    double x, top, bottom;
  };
  // Infinities, NaN and values near the double range; only agreement with intersect_segments is
  // required, whatever the answer.
  const Case odd[] = {
      {{0, 0}, {2, -2}, 1, 0, -5},         {{0, 0}, {2, -2}, inf, 0, -5},
      {{0, 0}, {2, -inf}, 1, 0, -5},       {{0, 0}, {2, -2}, 1, inf, -5},
      {{0, 0}, {2, -2}, 1, 0, -inf},       {{nan, 0}, {2, -2}, 1, 0, -5},
      {{0, 0}, {2, nan}, 1, 0, -5},        {{0, 0}, {2, -2}, nan, 0, -5},
      {{0, 0}, {inf, -2}, 1, 0, -5},       {{-1e300, 0}, {1e300, -2}, 1, 0, -5},
      {{0, 1e300}, {2, -1e300}, 1, 0, -5}, {{0, 0}, {2, -2}, 1, 1e300, -1e300},
  };
  for (const Case& c : odd) {
    double ix, iy;
    EXPECT_EQ(crosses_vertical(c.a, c.b, c.x, c.top, c.bottom),
              intersect_segments(c.a, c.b, {c.x, c.top}, {c.x, c.bottom}, ix, iy) == 0)
        << c.a.x << " " << c.a.y << " " << c.b.x << " " << c.b.y << " " << c.x;
  }
}

}  // namespace
}  // namespace setleng
