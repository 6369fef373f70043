#include "setleng/settlement/stress_increase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <random>

#include "column_fixture.h"
#include "tests/support/recording_notices.h"

namespace setleng {
namespace {

constexpr double kPi = std::numbers::pi;

// Vertical stress under a distributed surface load p(xi) (kN/m2) from a to b,
// by Simpson's rule over the line-load solution 2 p dxi / pi * z^3 / R^4
// (Flamant), at horizontal position x and depth d below the load.
double IntegrateLineLoads(const std::function<double(double)>& p, double a, double b, double x,
                          double d) {
  const int n = 4000;  // even
  const double h = (b - a) / n;
  auto f = [&](double xi) {
    const double r2 = (x - xi) * (x - xi) + d * d;
    return 2 * p(xi) / kPi * d * d * d / (r2 * r2);
  };
  double sum = f(a) + f(b);
  for (int k = 1; k < n; ++k) sum += (k % 2 == 1 ? 4 : 2) * f(a + k * h);
  return sum * h / 3;
}

block_piece_t Rectangle(double left, double right, double base, double height) {
  block_piece_t p;
  p.kind = 4;
  p.cx = (left + right) / 2;
  p.cy = base + height / 2;
  p.width = right - left;
  p.height = height;
  p.left_x = left;
  return p;
}

// Right triangle on [left, right] at base, full height on the left
// (orientation 0) or on the right (1).
block_piece_t Triangle(double left, double right, double base, double height, int orientation) {
  block_piece_t p;
  p.kind = 3;
  p.orientation = orientation;
  p.width = right - left;
  p.cx = orientation == 0 ? (2 * left + right) / 3 : (left + 2 * right) / 3;
  p.cy = base + height / 3;
  p.height = height;
  p.left_x = left;
  return p;
}

BlockPieces PiecesOf(std::initializer_list<block_piece_t> list) {
  BlockPieces pieces;
  for (const auto& p : list) pieces.piece[pieces.count++] = p;
  return pieces;
}

// Influence values sigma_z / q under a uniform strip of half-width b, as the
// classical strip-load table gives them (three decimals), at depth z/b for
// x/b = 0, 0.5 and 1. Tolerance: one unit of the last decimal.
TEST(StripStress, MatchesTheClassicalInfluenceTable) {
  struct Row {
    double z_over_b;
    double centre, half, edge;
  };
  const Row table[] = {
      {0.5, 0.959, 0.902, 0.497}, {1.0, 0.818, 0.735, 0.480}, {1.5, 0.668, 0.607, 0.448},
      {2.0, 0.550, 0.510, 0.409}, {2.5, 0.462, 0.437, 0.370}, {3.0, 0.396, 0.379, 0.334},
  };
  const double b = 2.0;
  for (const Row& r : table) {
    const double z = -r.z_over_b * b;
    EXPECT_NEAR(strip_stress(1, -b, b, 0, 0.0, z), r.centre, 0.001) << r.z_over_b;
    EXPECT_NEAR(strip_stress(1, -b, b, 0, 0.5 * b, z), r.half, 0.001) << r.z_over_b;
    EXPECT_NEAR(strip_stress(1, -b, b, 0, -0.5 * b, z), r.half, 0.001) << r.z_over_b;
    EXPECT_NEAR(strip_stress(1, -b, b, 0, b, z), r.edge, 0.001) << r.z_over_b;
  }
}

// Points inside, at the edges of and beside the load, shallow and deep; the
// loads lie at level 3 m. Tolerance 1e-6 kN/m2 for q = 10 kN/m2.
TEST(StripStress, UniformAndTriangularLoadsEqualIntegratedLineLoads) {
  const double q = 10, xa = 2, xb = 12, base = 3;
  const double xs[] = {-6, 0, 2, 4.5, 7, 11.9, 12, 15, 25};
  const double depths[] = {0.5, 2, 5, 13, 40};
  auto uniform = [&](double) { return q; };
  auto rising_left = [&](double xi) { return q * (xb - xi) / (xb - xa); };   // full at xa
  auto rising_right = [&](double xi) { return q * (xi - xa) / (xb - xa); };  // full at xb
  for (double x : xs) {
    for (double d : depths) {
      const double z = base - d;
      EXPECT_NEAR(strip_stress(q, xa, xb, base, x, z), IntegrateLineLoads(uniform, xa, xb, x, d),
                  1e-6)
          << x << " " << d;
      EXPECT_NEAR(triangle_stress(q, 0, xa, xb, base, x, z),
                  IntegrateLineLoads(rising_left, xa, xb, x, d), 1e-6)
          << x << " " << d;
      EXPECT_NEAR(triangle_stress(q, 1, xa, xb, base, x, z),
                  IntegrateLineLoads(rising_right, xa, xb, x, d), 1e-6)
          << x << " " << d;
    }
  }
}

// On the load's own level the formulas degenerate (angles of +-pi/2); the
// result is their limit from below, which a point 1e-6 m lower confirms.
TEST(StripStress, PointsOnTheLoadLevelTakeTheLimitFromBelow) {
  const double q = 10, xa = 0, xb = 4;
  struct Case {
    double x, uniform, full_left, full_right;
  };
  const Case cases[] = {
      {-1, 0, 0, 0}, {0, 5, 5, 0}, {1, 10, 7.5, 2.5}, {3, 10, 2.5, 7.5}, {4, 5, 0, 5}, {9, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(strip_stress(q, xa, xb, 0, c.x, 0), c.uniform) << c.x;
    EXPECT_EQ(triangle_stress(q, 0, xa, xb, 0, c.x, 0), c.full_left) << c.x;
    EXPECT_EQ(triangle_stress(q, 1, xa, xb, 0, c.x, 0), c.full_right) << c.x;
    EXPECT_NEAR(strip_stress(q, xa, xb, 0, c.x, -1e-6), c.uniform, 1e-3) << c.x;
    EXPECT_NEAR(triangle_stress(q, 0, xa, xb, 0, c.x, -1e-6), c.full_left, 1e-3) << c.x;
    EXPECT_NEAR(triangle_stress(q, 1, xa, xb, 0, c.x, -1e-6), c.full_right, 1e-3) << c.x;
  }
  // A piece of no width adds nothing, on its level or below it.
  EXPECT_EQ(triangle_stress(q, 0, 3, 3, 0, 3, -2), 0);
  EXPECT_EQ(strip_stress(q, 3, 3, 0, 3, 0), 0);
}

class PieceStress : public ::testing::Test {
 protected:
  InputModel model;
  double StressAt(const BlockPieces& pieces, double gamma, double x, double top, double bottom) {
    soil_column_t c = test::ColumnOf({{0, top, bottom}});
    add_pieces_stress(model, pieces, gamma, x, StressSum::kLoad, c);
    EXPECT_EQ(c.cut_stress[0], 0);
    return c.stress[0];
  }
};

TEST_F(PieceStress, RectangleGivesTheLoadBelowItsMiddleAndHalfBelowItsEdges) {
  // 2 m high, gamma 10: q = 20 kN/m2 on [0, 10] at level 0.
  const BlockPieces pieces = PiecesOf({Rectangle(0, 10, 0, 2)});
  EXPECT_NEAR(StressAt(pieces, 10, 5, 0, -0.002), 20, 0.01);
  EXPECT_NEAR(StressAt(pieces, 10, 0, 0, -0.002), 10, 0.01);
  EXPECT_NEAR(StressAt(pieces, 10, 10, 0, -0.002), 10, 0.01);
  EXPECT_NEAR(StressAt(pieces, 10, 5, -900, -902), 0, 0.15);
  // Centre at depth b (b = 5 m half-width): 0.818 q from the table.
  EXPECT_NEAR(StressAt(pieces, 10, 5, -4, -6), 0.8183 * 20, 0.001);
}

TEST_F(PieceStress, MiddleOnTheLoadLevelOrAboveGetsNothing) {
  const BlockPieces pieces = PiecesOf({Rectangle(0, 10, 0, 2)});
  EXPECT_EQ(StressAt(pieces, 10, 5, 1, -1), 0);      // middle exactly at the base
  EXPECT_EQ(StressAt(pieces, 10, 5, 3, 1), 0);       // above it
  EXPECT_GT(StressAt(pieces, 10, 5, 1, -1.002), 0);  // one millimetre below
}

TEST_F(PieceStress, TriangleFollowsItsHeightJustBelowTheLoad) {
  // q = 2 kN/m2 at the full-height side, b = 10 m, centroid x 0: the full
  // edge at -3.333, the tip at 6.667; at x = -1.667 the height is 5/6.
  block_piece_t left = Triangle(-10.0 / 3, 20.0 / 3, 0, 2, 0);
  EXPECT_NEAR(left.cx, 0, 1e-12);
  const BlockPieces p0 = PiecesOf({left});
  EXPECT_NEAR(StressAt(p0, 1, -1.667, 0, -0.002), 2 * 5.0 / 6, 0.005);
  EXPECT_NEAR(StressAt(p0, 1, 6.667, 0, -0.002), 0, 0.005);
  // Orientation 1 is the mirror image about the centroid.
  block_piece_t right = Triangle(-20.0 / 3, 10.0 / 3, 0, 2, 1);
  EXPECT_NEAR(right.cx, 0, 1e-12);
  const BlockPieces p1 = PiecesOf({right});
  EXPECT_NEAR(StressAt(p1, 1, 1.667, 0, -0.002), 2 * 5.0 / 6, 0.005);
  EXPECT_NEAR(StressAt(p1, 1, -6.667, 0, -0.002), 0, 0.005);
  EXPECT_NEAR(StressAt(p1, 1, 3.0, -3, -5), StressAt(p0, 1, -3.0, -3, -5), 1e-9);
}

TEST_F(PieceStress, SignsLevelsAndTheCutSum) {
  const block_piece_t big = Rectangle(0, 10, 0, 4);
  block_piece_t hole = Rectangle(0, 10, 0, 1);
  hole.sign = -1;
  // 4 m minus 1 m at gamma 5: the stress of a 3 m block.
  const double net = StressAt(PiecesOf({big, hole}), 5, 5, -4, -6);
  EXPECT_NEAR(net, StressAt(PiecesOf({Rectangle(0, 10, 0, 3)}), 5, 5, -4, -6), 1e-9);

  // A given level decides whether the piece acts, the base stays its own.
  block_piece_t raised = Rectangle(0, 10, 0, 2);
  raised.level_given = 1;
  raised.level = -1;
  EXPECT_EQ(StressAt(PiecesOf({raised}), 10, 5, 0, -1), 0);  // z = -0.5
  EXPECT_NEAR(StressAt(PiecesOf({raised}), 10, 5, -4, -6),
              StressAt(PiecesOf({Rectangle(0, 10, 0, 2)}), 10, 5, -4, -6), 1e-12);

  // Cut blocks add into cut_stress only.
  soil_column_t c = test::ColumnOf({{0, -4, -6}});
  add_pieces_stress(model, PiecesOf({big}), 5, 5, StressSum::kCut, c);
  EXPECT_EQ(c.stress[0], 0);
  EXPECT_GT(c.cut_stress[0], 0);
}

class LoadStress : public ::testing::Test {
 protected:
  InputModel model;
  test::RecordingNotices notices;
  void PointLoad(double x, double y, double value) {
    model.point_loads[0] = {x, y, value, 1, 0, 0};
    model.point_load_count = 1;
  }
  void LineLoad(double x, double y, double value) {
    model.line_loads[0] = {x, y, value, 1, 0, 0};
    model.line_load_count = 1;
  }
};

// Boussinesq: sigma_z = P / z^2 * I with the classical influence factors at
// r/z = 0, 0.5, 1, 1.5, 2 (tolerance: one unit of the table's 4th decimal).
TEST_F(LoadStress, PointLoadMatchesBoussinesqInfluenceFactors) {
  const double factors[] = {0.4775, 0.2733, 0.0844, 0.0251, 0.0085};
  const double depth = 2, p = 100;
  PointLoad(0, 0, p);
  for (int k = 0; k < 5; ++k) {
    const double x = 0.5 * k * depth;
    soil_column_t c = test::ColumnOf({{0, -1, -3}});
    add_point_load_stress(model, 0, x, c, &notices);
    EXPECT_NEAR(c.stress[0] * depth * depth / p, factors[k], 0.0001) << x;
    EXPECT_EQ(c.cut_stress[0], 0);
  }
  // Straight above: 3P / (2 pi d^2).
  soil_column_t c = test::ColumnOf({{0, -2, -4}});
  add_point_load_stress(model, 0, 0, c, &notices);
  EXPECT_NEAR(c.stress[0], 3 * p / (2 * kPi * 9), 1e-12);
  EXPECT_TRUE(notices.shown.empty());
}

// Flamant: sigma_z z / q = 2 / pi / (1 + (x/z)^2)^2 at x/z = 0, 0.5, 1, 1.5, 2
// (tabled 0.637, 0.407, 0.159, 0.060, 0.025; tolerance 0.0005).
TEST_F(LoadStress, LineLoadMatchesTheTabledValues) {
  const double values[] = {0.637, 0.407, 0.159, 0.060, 0.025};
  const double depth = 4, q = 50;
  LineLoad(10, 1, q);
  for (int k = 0; k < 5; ++k) {
    soil_column_t c = test::ColumnOf({{0, -2, -4}});
    add_line_load_stress(model, 0, 10 + 0.5 * k * depth, c, &notices);
    EXPECT_NEAR(c.stress[0] * depth / q, values[k], 0.0005) << k;
  }
}

TEST_F(LoadStress, OnlySublayersStrictlyBelowALoadReceiveIt) {
  PointLoad(0, -3, 100);
  soil_column_t c = test::ColumnOf({{0, 0, -2}, {0, -2, -4}, {0, -4, -6}});
  add_point_load_stress(model, 0, 1, c, &notices);
  EXPECT_EQ(c.stress[0], 0);  // z = -1, above
  EXPECT_EQ(c.stress[1], 0);  // z = -3, level with the load
  EXPECT_GT(c.stress[2], 0);
}

TEST_F(LoadStress, LoadOnTopOfAMiddleAddsNothingAndTellsOnce) {
  PointLoad(5, -0.9996, 100);  // 0.4 mm above the middle at -1
  soil_column_t c = test::ColumnOf({{0, 0, -2}, {0, -2, -4}});
  add_point_load_stress(model, 0, 5, c, &notices);
  EXPECT_EQ(c.stress[0], 0);
  EXPECT_NEAR(c.stress[1], 3 * 100 / (2 * kPi) * std::pow(2.0004, 3) / std::pow(2.0, 5), 1e-9);
  ASSERT_EQ(notices.shown.size(), 1u);
  EXPECT_NE(notices.shown[0].find("点荷重1"), std::string::npos);

  LineLoad(5, -0.9996, 100);
  soil_column_t quiet = test::ColumnOf({{0, 0, -2}});
  add_line_load_stress(model, 0, 5, quiet, nullptr);
  EXPECT_EQ(quiet.stress[0], 0);
}

TEST_F(LoadStress, StripLoadActsAtTheMeanLevelOfItsEnds) {
  // 4 m wide, q = 100, ends at levels 0.5 and -0.5: load level 0.
  model.strip_loads[0] = {-2, 0.5, 2, -0.5, 100, 1, 0, 0};
  model.strip_load_count = 1;
  soil_column_t c = test::ColumnOf({{0, 0.2, -0.2}, {0, -1, -3}, {0, -3, -5}});
  add_strip_load_stress(model, 0, 0, c);
  EXPECT_EQ(c.stress[0], 0);              // middle at the load level
  EXPECT_NEAR(c.stress[1], 81.83, 0.01);  // z/b = 1: 0.818 q
  EXPECT_NEAR(c.stress[2], 54.98, 0.01);  // z/b = 2: 0.550 q
  EXPECT_EQ(c.cut_stress[1], 0);
}

TEST_F(LoadStress, SheetPileCutsOffTheLinesThatCrossIt) {
  // Load at the origin, column at x = 4, pile at x = 2 from 0 down to -3:
  // the line to z = -1 crosses the pile at -0.5, the line to z = -10 at -5,
  // below the pile's foot.
  PointLoad(0, 0, 100);
  model.sheet_piles[0] = {2, 0, -3};
  model.sheet_pile_count = 1;
  soil_column_t c = test::ColumnOf({{0, 0, -2}, {0, -9, -11}});
  add_point_load_stress(model, 0, 4, c, &notices);
  EXPECT_EQ(c.stress[0], 0);
  EXPECT_GT(c.stress[1], 0);

  // A pile on the far side of the column cuts nothing.
  model.sheet_piles[0] = {6, 0, -30};
  soil_column_t d = test::ColumnOf({{0, 0, -2}});
  add_point_load_stress(model, 0, 4, d, &notices);
  EXPECT_GT(d.stress[0], 0);

  // Pieces are tested from the middle of their base.
  model.sheet_piles[0] = {12, 10, -2};
  soil_column_t e = test::ColumnOf({{0, 0, -2}, {0, -20, -22}});
  add_pieces_stress(model, PiecesOf({Rectangle(0, 10, 0, 2)}), 10, 14, StressSum::kLoad, e);
  EXPECT_EQ(e.stress[0], 0);
  EXPECT_GT(e.stress[1], 0);
}

// The piles in reach from a source at some x are the only ones the line to
// any level at that x can touch: out of reach means a miss at every level.
// Sources, targets and piles on the millimetre grid and off it, the target
// straight below the source, piles through the source or the target.
TEST_F(LoadStress, PilesOutOfReachAreMissedAtEveryLevel) {
  std::mt19937_64 random(7);
  std::uniform_int_distribution<int> mm(-30000, 30000);
  std::uniform_real_distribution<double> off(-1e-7, 1e-7);
  auto coordinate = [&](int k) {
    return k % 3 == 0 ? mm(random) / 1000.0 : mm(random) / 1000.0 + off(random);
  };
  int in_reach = 0, out_of_reach = 0;
  for (int k = 0; k < 4000; ++k) {
    const Point source{coordinate(k), coordinate(k + 1)};
    const double x = k % 7 == 0 ? source.x : coordinate(k + 2);
    for (int j = 0; j < kMaxSheetPiles; ++j) {
      const double px = k % 11 == j ? x : (k % 13 == j ? source.x : coordinate(k + j));
      const double top = coordinate(k);
      model.sheet_piles[j] = {px, top, top - std::fabs(coordinate(k + 3))};
    }
    model.sheet_pile_count = kMaxSheetPiles;
    const sheet_pile_set_t reach = sheet_piles_in_reach(model, source, x);
    for (int j = 0; j < kMaxSheetPiles; ++j) (reach >> j & 1u ? in_reach : out_of_reach) += 1;
    for (int level = 0; level < 20; ++level) {
      const Point target{x, level == 0 ? source.y : coordinate(level)};
      for (int j = 0; j < kMaxSheetPiles; ++j) {
        if (reach >> j & 1u) continue;
        const sheet_pile_t& pile = model.sheet_piles[j];
        double ix, iy;
        ASSERT_NE(
            intersect_segments(source, target, {pile.x, pile.top}, {pile.x, pile.bottom}, ix, iy),
            0)
            << k << " " << j << " " << level;
      }
      ASSERT_EQ(cut_off_by_sheet_pile(model, reach, source, target),
                cut_off_by_sheet_pile(model, source, target));
    }
  }
  EXPECT_GT(in_reach, 1000);
  EXPECT_GT(out_of_reach, 1000);
}

}  // namespace
}  // namespace setleng
