#include "setleng/geometry/block_division.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "common/format.h"
#include "section_text.h"
#include "setleng/input/notices.h"

namespace setleng {
namespace {

using test::OutlineOf;
using test::ParsePoints;

std::vector<std::string> PiecesText(const BlockPieces& pieces) {
  std::vector<std::string> lines;
  for (int i = 0; i < pieces.count; ++i) {
    const block_piece_t& p = pieces.piece[i];
    std::string kind = p.kind == 4 ? "rect" : (p.orientation == 1 ? "tri1" : "tri0");
    std::string line =
        common::Format("%s cx=%.3f cy=%.3f b=%.3f h=%.3f left=%.3f %c", kind.c_str(), p.cx, p.cy,
                       p.width, p.height, p.left_x, p.sign > 0 ? '+' : '-');
    if (p.level_given) line += common::Format(" at=%.3f", p.level);
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> Divide(const std::string& outline) {
  BlockPieces pieces;
  EXPECT_TRUE(divide_block(OutlineOf(outline), pieces)) << outline;
  return PiecesText(pieces);
}

TEST(ClassifyOnInterval, Codes) {
  struct Case {
    double v;
    int code;
  };
  const Case cases[] = {{0, 1},      {0.00009, 1}, {10, 3}, {9.99995, 3},
                        {-0.001, 0}, {10.001, 4},  {5, 2}};
  for (const auto& c : cases) EXPECT_EQ(classify_on_interval(0, 10, c.v), c.code) << c.v;
}

// Pieces worked out by hand from the strips of each outline (m).
TEST(DivideBlock, PiecesOfSimpleOutlines) {
  struct Case {
    const char* outline;
    std::vector<std::string> pieces;
  };
  const std::vector<std::string> trapezoid = {
      "tri1 cx=6.667 cy=1.667 b=10.000 h=5.000 left=0.000 +",
      "rect cx=15.000 cy=2.500 b=10.000 h=5.000 left=10.000 +",
      "tri0 cx=23.333 cy=1.667 b=10.000 h=5.000 left=20.000 +"};
  const Case cases[] = {
      {"0 0; 0 10; 10 10; 10 0", {"rect cx=5.000 cy=5.000 b=10.000 h=10.000 left=0.000 +"}},
      {"0 0; 10 5; 20 5; 30 0", trapezoid},
      // A vertex on a slope and a repeated vertex drop out as degenerate.
      {"0 0; 5 2.5; 10 5; 20 5; 30 0", trapezoid},
      {"0 0; 10 5; 10 5; 20 5; 30 0", trapezoid},
      // Two strips whose pieces share left_x: the higher centroid first.
      {"0 0; 10 5; 20 0; 10 -5",
       {"tri1 cx=6.667 cy=1.667 b=10.000 h=5.000 left=0.000 +",
        "tri1 cx=6.667 cy=-1.667 b=10.000 h=5.000 left=0.000 +",
        "tri0 cx=13.333 cy=1.667 b=10.000 h=5.000 left=10.000 +",
        "tri0 cx=13.333 cy=-1.667 b=10.000 h=5.000 left=10.000 +"}},
      // Rising so steeply that the bottom-right lies above the top-left: two
      // triangles less a rectangle, all acting at the bottom-left corner.
      {"0 0; 0 1; 10 11; 10 10",
       {"tri0 cx=3.333 cy=6.667 b=10.000 h=10.000 left=0.000 + at=0.000",
        "rect cx=5.000 cy=5.500 b=10.000 h=9.000 left=0.000 - at=0.000",
        "tri1 cx=6.667 cy=4.333 b=10.000 h=10.000 left=0.000 + at=0.000"}},
      // Falling as steeply: acting at the bottom-right corner.
      {"0 10; 0 11; 10 1; 10 0",
       {"tri1 cx=6.667 cy=6.667 b=10.000 h=10.000 left=0.000 + at=0.000",
        "rect cx=5.000 cy=5.500 b=10.000 h=9.000 left=0.000 - at=0.000",
        "tri0 cx=3.333 cy=4.333 b=10.000 h=10.000 left=0.000 + at=0.000"}},
      // Left end a point below the right side: acting at that point.
      {"0 0; 10 10; 10 5",
       {"tri1 cx=6.667 cy=3.333 b=10.000 h=10.000 left=0.000 + at=0.000",
        "tri1 cx=6.667 cy=1.667 b=10.000 h=5.000 left=0.000 - at=0.000"}},
      // Right end a point below the left side.
      {"0 5; 0 10; 10 0",
       {"tri0 cx=3.333 cy=3.333 b=10.000 h=10.000 left=0.000 + at=0.000",
        "tri0 cx=3.333 cy=1.667 b=10.000 h=5.000 left=0.000 - at=0.000"}},
      // Left end a point above the right side (2 .. 7): the triangle down to
      // the side's bottom less the one down to its top, both acting at the
      // side's bottom, 2 m. Centroids (2 x 12 + 2) / 3 and (2 x 12 + 7) / 3.
      {"0 12; 10 7; 10 2",
       {"tri1 cx=6.667 cy=10.333 b=10.000 h=5.000 left=0.000 - at=2.000",
        "tri1 cx=6.667 cy=8.667 b=10.000 h=10.000 left=0.000 + at=2.000"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Divide(c.outline), c.pieces) << c.outline;
}

// Area of a clockwise outline (positive), m2.
double OutlineArea(const std::vector<Point>& v) {
  double twice = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const Point& a = v[i];
    const Point& b = v[(i + 1) % v.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return -twice / 2;
}

double PiecesArea(const BlockPieces& pieces) {
  double area = 0;
  for (int i = 0; i < pieces.count; ++i) {
    const block_piece_t& p = pieces.piece[i];
    area += p.sign * p.width * p.height * (p.kind == 4 ? 1.0 : 0.5);
  }
  return area;
}

// Height of the outline's inside along the vertical at x (m): even-odd over
// the crossings, an edge counted when its ends lie on either side of x.
double OutlineThickness(const std::vector<Point>& v, double x) {
  std::vector<double> ys;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const Point& a = v[i];
    const Point& b = v[(i + 1) % v.size()];
    if ((a.x <= x) == (b.x <= x)) continue;
    ys.push_back(a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x));
  }
  std::sort(ys.begin(), ys.end());
  double h = 0;
  for (std::size_t i = 0; i + 1 < ys.size(); i += 2) h += ys[i + 1] - ys[i];
  return h;
}

// The signed load height of all pieces at x (m).
double PiecesThickness(const BlockPieces& pieces, double x) {
  double h = 0;
  for (int i = 0; i < pieces.count; ++i) {
    const block_piece_t& p = pieces.piece[i];
    const double right = p.left_x + p.width;
    if (x < p.left_x || x > right) continue;
    double share = 1;
    if (p.kind == 3) share = p.orientation == 1 ? (x - p.left_x) / p.width : (right - x) / p.width;
    h += p.sign * p.height * share;
  }
  return h;
}

// The pieces must add up to the polygon: in area, and as a load at every x
// between vertex verticals.
void ExpectPiecesCover(const std::vector<Point>& v) {
  const std::string name = test::PointsText(v);
  BlockPieces pieces;
  try {
    ASSERT_TRUE(divide_block(OutlineOf(v), pieces)) << name;
  } catch (const FatalError& e) {
    FAIL() << name << ": " << e.message;
  }
  const double area = OutlineArea(v);
  EXPECT_NEAR(PiecesArea(pieces), area, 1e-9 * area + 1e-9) << name;
  for (int i = 0; i < pieces.count; ++i) {
    EXPECT_GT(pieces.piece[i].width, 0) << name;
    EXPECT_GT(pieces.piece[i].height, 0) << name;
    if (i > 0) {
      EXPECT_LE(pieces.piece[i - 1].left_x, pieces.piece[i].left_x) << name;
    }
  }
  std::vector<double> xs;
  for (const Point& p : v) xs.push_back(p.x);
  std::sort(xs.begin(), xs.end());
  for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
    if (xs[i + 1] - xs[i] < 0.002) continue;
    for (double f : {0.25, 0.5, 0.75}) {
      const double x = xs[i] + f * (xs[i + 1] - xs[i]);
      EXPECT_NEAR(PiecesThickness(pieces, x), OutlineThickness(v, x), 1e-6) << name << " x=" << x;
    }
  }
}

TEST(DivideBlock, PiecesCoverConvexAndConcaveOutlines) {
  const char* outlines[] = {
      "0 0; 0 10; 10 10; 10 0",
      "0 0; 10 5; 20 5; 30 0",
      "0 0; 3 4; 8 6; 14 5; 18 1; 12 -3; 4 -2",              // convex hexagon-like
      "0 0; 0 10; 4 10; 4 4; 12 4; 12 0",                    // L
      "0 0; 0 8; 3 8; 3 3; 9 3; 9 8; 12 8; 12 0",            // U: a vertical crosses it 4 times
      "0 0; 8 4; 12 4; 14 5; 20 8; 26 8; 34 4; 38 4; 46 0",  // embankment with berms
      "0 0; 0 10; 10 10; 10 7; 3 7; 3 3; 10 3; 10 0",        // C opening to the right
      "0 0; 4 9; 6 2; 9 9; 13 0",                            // M: two peaks
      "0 -1; 5 6; 11 2; 7 -5",                               // tilted quadrilateral
      "0 0; 2 10; 12 12; 10 2",                              // slanted parallelogram
  };
  for (const char* outline : outlines) ExpectPiecesCover(ParsePoints(outline));
}

// Stairs of k steps up from (0, 0) to (k, k) and straight down: 2k + 2
// vertices, one rectangle per step.
std::vector<Point> Stairs(int k) {
  std::vector<Point> v{{0, 0}};
  for (int i = 0; i < k; ++i) {
    v.push_back({double(i), double(i + 1)});
    v.push_back({double(i + 1), double(i + 1)});
  }
  v.push_back({double(k), 0});
  return v;
}

// Round outlines on the 1 mm grid, stairs of nearly 100 vertices, and
// star-shaped outlines whose verticals cross them many times.
TEST(DivideBlock, PiecesCoverManyVertexOutlines) {
  ExpectPiecesCover(Stairs(48));
  const double two_pi = 6.283185307179586;
  for (int n : {12, 30, 60}) {
    std::vector<Point> v;
    for (int k = 0; k < n; ++k) {
      const double a = -two_pi * k / n;  // clockwise
      v.push_back({std::round(20000 * std::cos(a)) / 1000, std::round(8000 * std::sin(a)) / 1000});
    }
    ExpectPiecesCover(v);
  }
  std::mt19937 random(12345);
  std::uniform_real_distribution<double> radius(3, 12);
  for (int trial = 0; trial < 200; ++trial) {
    const int n = 5 + trial % 16;
    std::vector<Point> v;
    for (int k = 0; k < n; ++k) {
      const double a = -two_pi * (k + 0.3 * (trial % 3)) / n;
      const double r = radius(random);
      v.push_back(
          {std::round(1000 * r * std::cos(a)) / 1000, std::round(1000 * r * std::sin(a)) / 1000});
    }
    ExpectPiecesCover(v);
  }
}

// A dome over a flat base with its top vertices at x = 0 .. m and its tip
// at m + 1: every full strip gives a top triangle and a rectangle, the last
// strip one triangle, 2m + 1 pieces in all.
std::vector<Point> Dome(int m) {
  std::vector<Point> v{{0, 0}};
  for (int i = 0; i <= m; ++i) v.push_back({double(i), 10 + 0.02 * i * (2 * m - i)});
  v.push_back({double(m + 1), 0});
  return v;
}

TEST(DivideBlock, NinetyNinePiecesArePossible) {
  BlockPieces pieces;
  EXPECT_TRUE(divide_block(OutlineOf(Dome(49)), pieces));
  EXPECT_EQ(pieces.count, 99);
  ExpectPiecesCover(Dome(49));
}

TEST(DivideBlock, TheHundredthPieceEndsTheRun) {
  BlockPieces pieces;
  try {
    (void)divide_block(OutlineOf(Dome(50)), pieces);
    FAIL() << "no fatal error";
  } catch (const FatalError& e) {
    EXPECT_EQ(e.message, "盛土ブロックの分割数が100を超えました。");
    EXPECT_EQ(e.caption, "ブロック分割");
  }
  EXPECT_EQ(pieces.count, kMaxPieces);
}

// No corner of a counter-clockwise outline can be cut: the division says
// so, and its caller, which knows the block, ends the run.
TEST(DivideBlock, CounterClockwiseOutlinesCannotBeDivided) {
  for (const char* outline : {"0 0; 10 0; 10 10; 0 10", "0 0; 30 0; 20 5; 10 5"}) {
    BlockPieces pieces;
    EXPECT_FALSE(divide_block(OutlineOf(outline), pieces)) << outline;
  }
}

TEST(DivideBlock, FewerThanThreeVerticesGiveNoPieces) {
  for (const char* outline : {"", "0 0", "0 0; 10 5", "0 0; 5 5; 10 10"}) {
    BlockPieces pieces;
    pieces.count = 7;
    EXPECT_TRUE(divide_block(OutlineOf(outline), pieces));
    EXPECT_EQ(pieces.count, 0) << outline;
  }
}

TEST(DivideBlock, LoadsTheOutlineFromTheModel) {
  auto model = test::NewModel();
  test::AddEmbBlock(*model, "0 0; 10 5; 20 5; 30 0", 19);
  test::AddCutBlock(*model, "0 0; 0 10; 10 10; 10 0", 18);
  block_outline_t outline;
  BlockPieces pieces;
  load_emb_outline(*model, 0, outline);
  EXPECT_TRUE(divide_block(outline, pieces));
  EXPECT_EQ(pieces.count, 3);
  load_cut_outline(*model, 0, outline);
  EXPECT_TRUE(divide_block(outline, pieces));
  EXPECT_EQ(PiecesText(pieces),
            std::vector<std::string>{"rect cx=5.000 cy=5.000 b=10.000 h=10.000 left=0.000 +"});
}

}  // namespace
}  // namespace setleng
