/*
 * Tests the plane geometry helpers: dot and cross products of two direction vectors, segment
 * intersection, the perpendicular foot, extending a segment, bearings measured from +y towards +x,
 * the clockwise angle at a point, and a point-in-polygon test. The point-producing helpers write
 * through reference outputs and return a code. Each test starts those outputs at a known value and
 * checks that a -1 return leaves them unchanged.
 */
#include "kosmcalc/model/plane_geometry.h"

#include <gtest/gtest.h>

#include <array>

namespace kosmcalc::model {
namespace {

struct Pt {
  double x, y;
};

TEST(Products, DotAndCross) {
  // (B - A) = (3, 4), (D - C) = (-4, 3): perpendicular, cross 3*3 + 4*4.
  EXPECT_EQ(DotProduct(1, 1, 4, 5, 2, 2, -2, 5), 0);
  EXPECT_EQ(CrossProduct(1, 1, 4, 5, 2, 2, -2, 5), 25);
  // With (B - A) = (2, 3) and (D - C) = (4, 1), the cross is taken as B - A against D - C: 2*1 -
  // 3*4 = -10.
  EXPECT_EQ(DotProduct(0, 0, 2, 3, 1, 1, 5, 2), 2 * 4 + 3 * 1);
  EXPECT_EQ(CrossProduct(0, 0, 2, 3, 1, 1, 5, 2), 2 * 1 - 3 * 4);
}

TEST(IntersectSegments, CodesAndCrossingPoints) {
  struct Case {
    const char* name;
    Pt a, b, c, d;
    int code;
    double x, y;
  };
  // The codes are 0 when the crossing lies on both segments (ends included), 1 when it lies
  // outside AB only, 2 outside CD only and 3 outside both. The point is written for all four; in
  // "beyond both", y = x and x + y = 4 meet at (2, 2).
  const Case cases[] = {
      {"proper crossing", {0, 0}, {10, 0}, {5, -1}, {5, 1}, 0, 5, 0},
      {"meet at end points", {0, 0}, {10, 0}, {10, 0}, {10, 5}, 0, 10, 0},
      {"T at start of AB", {0, 0}, {0, 4}, {-2, 0}, {2, 0}, 0, 0, 0},
      {"outside AB only", {0, 0}, {10, 0}, {12, -1}, {12, 1}, 1, 12, 0},
      {"outside CD only", {0, 0}, {10, 0}, {5, 1}, {5, 3}, 2, 5, 0},
      {"beyond both", {0, 0}, {1, 1}, {4, 0}, {3, 1}, 3, 2, 2},
      {"oblique", {0, 0}, {4, 2}, {0, 2}, {4, 0}, 0, 2, 1},
  };
  for (const auto& c : cases) {
    double x = -99, y = -99;
    EXPECT_EQ(IntersectSegments(c.a.x, c.a.y, c.b.x, c.b.y, c.c.x, c.c.y, c.d.x, c.d.y, x, y),
              c.code)
        << c.name;
    EXPECT_NEAR(x, c.x, 1e-12) << c.name;
    EXPECT_NEAR(y, c.y, 1e-12) << c.name;
  }
}

TEST(IntersectSegments, ParallelAndCollinearLeaveTheOutputs) {
  const std::array<std::array<Pt, 4>, 4> cases = {{
      {{{0, 0}, {10, 0}, {0, 1}, {10, 1}}},    // parallel
      {{{0, 0}, {10, 0}, {5, 0}, {15, 0}}},    // overlapping collinear
      {{{0, 0}, {10, 0}, {3, 0}, {3, 0}}},     // CD is a point
      {{{0, 0}, {1, 1}, {0, 0.5}, {2, 2.5}}},  // parallel oblique
  }};
  for (const auto& s : cases) {
    double x = 7, y = 8;
    EXPECT_EQ(
        IntersectSegments(s[0].x, s[0].y, s[1].x, s[1].y, s[2].x, s[2].y, s[3].x, s[3].y, x, y),
        -1);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 8);
  }
}

TEST(IntersectSegments, PointComesFromTheSmallerParameter) {
  // The crossing with the horizontal segment y = 0.1 lies at 0.216 along
  // that segment and 0.295 along the oblique one: taken from the horizontal
  // segment, y is 0.1 exactly, whichever of the two is AB.
  double x = 0, y = 0;
  EXPECT_EQ(IntersectSegments(0, 0.1, 1, 0.1, -3, -1.7, 7.9, 4.4, x, y), 0);
  EXPECT_EQ(y, 0.1);
  // The oblique segment rises 6.1 over 10.9 from (-3, -1.7), so it reaches y = 0.1 at x = -3 +
  // 10.9 * 1.8 / 6.1 = 13.2 / 61.
  EXPECT_NEAR(x, 13.2 / 61, 1e-15);
  x = y = 0;
  EXPECT_EQ(IntersectSegments(-3, -1.7, 7.9, 4.4, 0, 0.1, 1, 0.1, x, y), 0);
  EXPECT_EQ(y, 0.1);
}

TEST(PerpendicularFoot, Cases) {
  struct Case {
    const char* name;
    Pt a, b, c;
    int code;
    double x, y;
  };
  // The code is 0 when the foot lies on AB including its ends, and 1 when it falls on the line
  // beyond either end; the foot is written in both cases.
  const Case cases[] = {
      {"inside", {0, 0}, {10, 0}, {3, 4}, 0, 3, 0},
      {"at A", {0, 0}, {10, 0}, {0, 5}, 0, 0, 0},
      {"at B", {0, 0}, {10, 0}, {10, -5}, 0, 10, 0},
      {"beyond B", {0, 0}, {10, 0}, {12, 5}, 1, 12, 0},
      {"before A", {0, 0}, {10, 0}, {-1, 5}, 1, -1, 0},
      {"oblique", {0, 0}, {4, 4}, {4, 0}, 0, 2, 2},
      {"point on the line", {0, 0}, {4, 4}, {1, 1}, 0, 1, 1},
  };
  for (const auto& c : cases) {
    double x = -99, y = -99;
    EXPECT_EQ(PerpendicularFoot(c.a.x, c.a.y, c.b.x, c.b.y, c.c.x, c.c.y, x, y), c.code) << c.name;
    EXPECT_NEAR(x, c.x, 1e-12) << c.name;
    EXPECT_NEAR(y, c.y, 1e-12) << c.name;
  }
  double x = 7, y = 8;
  // A and B coincide, so there is no line: -1, and the outputs stay as they were.
  EXPECT_EQ(PerpendicularFoot(2, 3, 2, 3, 5, 5, x, y), -1);
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 8);
}

TEST(ExtendSegment, Cases) {
  struct Case {
    Pt a, b;
    double r;
    double x, y;
  };
  // The result lies r beyond B along AB: |AB| = 5, so r = 5 gives (3, 4) + (3, 4) = (6, 8), r = -5
  // returns to A, and r = 0 gives B.
  const Case cases[] = {
      {{0, 0}, {3, 4}, 5, 6, 8},         {{0, 0}, {3, 4}, -5, 0, 0},    {{0, 0}, {3, 4}, 0, 3, 4},
      {{10, 0}, {0, 0}, 1000, -1000, 0}, {{1, 1}, {1, 3}, 2.5, 1, 5.5},
  };
  for (const auto& c : cases) {
    double x = -99, y = -99;
    EXPECT_EQ(ExtendSegment(c.a.x, c.a.y, c.b.x, c.b.y, c.r, x, y), 0);
    EXPECT_NEAR(x, c.x, 1e-9);
    EXPECT_NEAR(y, c.y, 1e-9);
  }
  double x = 7, y = 8;
  EXPECT_EQ(ExtendSegment(2, 3, 2, 3, 1000, x, y), -1);
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 8);
}

TEST(Bearing, FromPlusYTowardsPlusX) {
  struct Case {
    double dy, dx, expected;
  };
  // Both components at most 0.001 in magnitude give kNoBearing, while 0.0011 along a single axis
  // is enough for a bearing.
  const Case cases[] = {
      {1, 0, 0},
      {0, 0.0011, kPi / 2},
      {0, -1, -kPi / 2},
      {-1, 0, kPi},  // straight down is +pi, not -pi
      {1, 1, kPi / 4},
      {-1, 1, 3 * kPi / 4},
      {-1, -1, -3 * kPi / 4},
      {1, -1, -kPi / 4},
      {1, 2, kPi / 2 - 0.46364760900080609},  // atan(1/2)
      {-2, -1, -kPi + 0.46364760900080609},
      {0.001, 0.001, kNoBearing},
      {-0.001, 0.0005, kNoBearing},
      {0.0011, 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(Bearing(c.dy, c.dx), c.expected, 1e-14) << c.dy << "," << c.dx;
  EXPECT_EQ(Bearing(-1, 0), kPi);
  // kTwoPi is compared exactly with this literal, not with 2 * kPi.
  EXPECT_EQ(kTwoPi, 6.28318530717958);
}

TEST(AngleBetween, ClockwiseFromPBToPA) {
  // A at bearing pi/2 and B at 0 give pi/2; swapping them gives -pi/2, which comes back as 3 pi/2
  // after 2 pi is added.
  EXPECT_NEAR(AngleBetween(0, 0, 1, 0, 0, 1), kPi / 2, 1e-14);
  EXPECT_NEAR(AngleBetween(0, 0, 0, 1, 1, 0), 3 * kPi / 2, 1e-14);
  EXPECT_NEAR(AngleBetween(5, 5, 5, 9, 5, 9), 0, 1e-14);
  EXPECT_NEAR(AngleBetween(5, 5, 5, 1, 5, 9), kPi, 1e-14);
  EXPECT_NEAR(AngleBetween(0, 0, -1, 1, 1, 1), 3 * kPi / 2, 1e-14);
  // A coincides with P: its bearing -100 + 2 pi, then 2 pi added once more.
  EXPECT_NEAR(AngleBetween(0, 0, 0, 0, 0, 1), -100 + 2 * kTwoPi, 1e-12);
}

TEST(PolygonContains, SquareBothOrientations) {
  // The arrays repeat vertex 0 at the end, and the count 4 excludes that closing copy; both
  // orientations give 1 inside and -1 outside.
  const double cw_x[] = {0, 0, 10, 10, 0}, cw_y[] = {0, 10, 10, 0, 0};
  const double ccw_x[] = {0, 10, 10, 0, 0}, ccw_y[] = {0, 0, 10, 10, 0};
  struct Case {
    double x, y;
    int expected;
  };
  const Case cases[] = {{5, 5, 1}, {0.5, 9.5, 1}, {15, 5, -1}, {-3, -3, -1}, {5, 20, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(PolygonContains(c.x, c.y, cw_x, cw_y, 4), c.expected) << c.x << "," << c.y;
    EXPECT_EQ(PolygonContains(c.x, c.y, ccw_x, ccw_y, 4), c.expected) << c.x << "," << c.y;
  }
}

TEST(PolygonContains, ConcaveNotchIsOutside) {
  // An L: the notch (7, 7) lies outside, the foot (7, 2) inside.
  const double x[] = {0, 0, 4, 4, 10, 10, 0}, y[] = {0, 10, 10, 4, 4, 0, 0};
  EXPECT_EQ(PolygonContains(7, 7, x, y, 6), -1);
  EXPECT_EQ(PolygonContains(7, 2, x, y, 6), 1);
  EXPECT_EQ(PolygonContains(2, 8, x, y, 6), 1);
}

TEST(PolygonContains, OpenPolygonIsUndecided) {
  // Three sides of a square without the closing copy of vertex 0: the sum is
  // 3 pi / 2, neither a full turn nor zero.
  const double x[] = {0, 10, 10, 0}, y[] = {0, 0, 10, 10};
  // -2 is returned when the summed angle is neither a full turn nor zero.
  EXPECT_EQ(PolygonContains(5, 5, x, y, 3), -2);
}

}  // namespace
}  // namespace kosmcalc::model
