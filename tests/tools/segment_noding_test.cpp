#include "tools/dxf_fixup/segment_noding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace dxf_fixup {
namespace {

constexpr NodingLimits kAmple{1'000'000, 1'000'000};

// "x1 y1 x2 y2; ..." as segments.
std::vector<PlaneSegment> Segments(const std::string& text) {
  std::vector<PlaneSegment> segments;
  std::stringstream in(text);
  std::string one;
  while (std::getline(in, one, ';')) {
    std::istringstream numbers(one);
    PlaneSegment s;
    if (numbers >> s.a.x >> s.a.y >> s.b.x >> s.b.y) segments.push_back(s);
  }
  return segments;
}

std::string Num(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", v == 0 ? 0.0 : v);
  return text;
}

// Each segment's chain as "(x y) (x y) ...", one string per segment.
std::vector<std::string> Chains(const NodedSegments& n) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i + 1 < n.chain_start.size(); ++i) {
    std::string text;
    for (std::size_t k = n.chain_start[i]; k < n.chain_start[i + 1]; ++k) {
      const PlanePoint& p = n.vertices[n.chain[k]];
      text += (text.empty() ? "(" : " (") + Num(p.x) + " " + Num(p.y) + ")";
    }
    out.push_back(text);
  }
  return out;
}

std::vector<std::string> Node(const std::string& text, double tol) {
  return Chains(NodeSegments(Segments(text), tol, kAmple));
}

TEST(SegmentNoding, SplitsWhereSegmentsMeetOrCross) {
  const struct {
    const char* what;
    const char* segments;
    double tol;
    std::vector<std::string> chains;
  } cases[] = {
      {"T-junction", "0 0 10 0; 5 0 5 5", 0.001, {"(0 0) (5 0) (10 0)", "(5 0) (5 5)"}},
      {"crossing", "0 0 10 10; 0 10 10 0", 0.001, {"(0 0) (5 5) (10 10)", "(0 10) (5 5) (10 0)"}},
      {"three through one point", "0 0 10 10; 0 10 10 0; 0 5 10 5", 0.001,
       {"(0 0) (5 5) (10 10)", "(0 10) (5 5) (10 0)", "(0 5) (5 5) (10 5)"}},
      {"collinear overlap", "0 0 10 0; 5 0 15 0", 0.001,
       {"(0 0) (5 0) (10 0)", "(5 0) (10 0) (15 0)"}},
      {"one inside the other", "0 0 10 0; 4 0 2 0", 0.001, {"(0 0) (2 0) (4 0) (10 0)", "(4 0) (2 0)"}},
      {"shared ends only", "0 0 10 0; 10 0 10 5; 10 5 0 0", 0.001,
       {"(0 0) (10 0)", "(10 0) (10 5)", "(10 5) (0 0)"}},
      {"zero length", "3 3 3 3; 0 0 1 0", 0.001, {"(3 3)", "(0 0) (1 0)"}},
      {"touching in the middle of nothing", "0 0 10 0; 0 1 10 1", 0.001,
       {"(0 0) (10 0)", "(0 1) (10 1)"}},
      // Within the tolerance: an end snaps to the end met first, a segment
      // bends through an end beside it, a crossing beside an end is a touch.
      {"ends a little apart", "0 0 10 0; 10.005 0.003 10 5", 0.01, {"(0 0) (10 0)", "(10 0) (10 5)"}},
      {"end beside a segment", "0 0 10 0; 5 0.004 5 5", 0.01, {"(0 0) (5 0.004) (10 0)", "(5 0.004) (5 5)"}},
      {"overshooting end", "0 0 10 0; 5 -0.005 5 5", 0.01, {"(0 0) (5 -0.005) (10 0)", "(5 -0.005) (5 5)"}},
      {"beyond the tolerance", "0 0 10 0; 5 0.02 5 5", 0.01, {"(0 0) (10 0)", "(5 0.02) (5 5)"}},
      {"nearly collinear overlap", "0 0 10 0; 5 0.004 15 0.004", 0.01,
       {"(0 0) (5 0.004) (10 0)", "(5 0.004) (10 0) (15 0.004)"}},
      // Crossings 3 mm apart at (5, 0), (5.003, 0) and (5, 0.003): the
      // later ones snap to the first, so no sliver piece appears.
      {"split points a little apart", "0 0 10 0; 5 -1 5 1; 6.003 -1 4.003 1", 0.01,
       {"(0 0) (5 0) (10 0)", "(5 -1) (5 0) (5 1)", "(6.003 -1) (5 0) (4.003 1)"}},
      // The vertical bends through (0.15, -3.6), where the second line
      // starts (their crossing lies within tol of that start), and through
      // (-0.95, -3.8), where the third starts. Its piece from there on then
      // crosses the second line at a shallow angle, far from both: a second
      // round splits them there (found by fuzzing).
      {"a bend carries a piece across another", "0 0 0 -47; 0.15 -3.6 -5 -34.5; -0.95 -3.8 -10 -2",
       1.0,
       {"(0 0) (0.15 -3.6) (-0.95 -3.8) (-0.8256646217 -9.45398773) (0 -47)",
        "(0.15 -3.6) (-0.8256646217 -9.45398773) (-5 -34.5)", "(-0.95 -3.8) (-10 -2)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Node(c.segments, c.tol), c.chains);
  }
}

// Lines crossing the first one close together, at points within a few
// tolerances of each other: its pieces lie along one line, and rounding
// once made two of them "cross" and split each other at a point far off,
// folding the chain back over itself (found by fuzzing).
TEST(SegmentNoding, PiecesOfOneSegmentNeverSplitEachOther) {
  const NodedSegments noded = NodeSegments(
      Segments("0 0 -448 -881.75; -433.75 -433.75 14.25 0; -0.0625 -416.0625 -433.75 -0.0625; "
               "-0.0625 -416.0625 -433.75 14.25; 415.9375 0 14.25 0; "
               "-896 14.25 -0.125 -433.75"),
      0.0016, kAmple);
  const std::vector<std::string> chains = Chains(noded);
  ASSERT_EQ(chains.size(), 6u);
  // Crossed by the other five lines but the one along y = 0.
  EXPECT_EQ(chains[0],
            "(0 0) (-13.79673549 -27.15462393) (-140.5631426 -276.6552477) "
            "(-142.147064 -279.7727092) (-175.7562838 -345.9221053) (-448 -881.75)");
}

TEST(SegmentNoding, GivesUpBeyondItsLimits) {
  const std::vector<PlaneSegment> grid = Segments("0 1 4 1; 0 2 4 2; 0 3 4 3; 1 0 1 4; 2 0 2 4; 3 0 3 4");
  // 9 crossings, each splitting two segments.
  EXPECT_FALSE(NodeSegments(grid, 0.001, {1000, 18}).over_budget);
  const NodedSegments split = NodeSegments(grid, 0.001, {1000, 17});
  EXPECT_TRUE(split.over_budget);
  EXPECT_TRUE(split.chain.empty());
  EXPECT_TRUE(NodeSegments(grid, 0.001, {5, 1000}).over_budget);
}

// Random drawings against a check of every pair: the grid must not let a
// crossing or a touch slip through.
TEST(SegmentNoding, FindsWhatAnAllPairsSearchFinds) {
  std::mt19937 random(20240611);
  std::uniform_real_distribution<double> coordinate(0.0, 100.0);
  std::uniform_real_distribution<double> step(-15.0, 15.0);
  const double tol = 1e-4;
  for (int round = 0; round < 20; ++round) {
    std::vector<PlaneSegment> segments;
    for (int i = 0; i < 300; ++i) {
      const PlanePoint a{coordinate(random), coordinate(random)};
      // A fifth of the segments are long, so they span many cells.
      const double scale = i % 5 == 0 ? 5.0 : 1.0;
      segments.push_back({a, {a.x + scale * step(random), a.y + scale * step(random)}});
    }
    // And some ends on other segments.
    for (int i = 0; i < 60; ++i) {
      const PlaneSegment& s = segments[i];
      const PlanePoint on{s.a.x + 0.37 * (s.b.x - s.a.x), s.a.y + 0.37 * (s.b.y - s.a.y)};
      segments.push_back({on, {on.x + step(random), on.y + step(random)}});
    }
    const NodedSegments noded = NodeSegments(segments, tol, kAmple);
    ASSERT_FALSE(noded.over_budget);
    const auto chain_of = [&](std::size_t i) {
      return std::vector<int>(noded.chain.begin() + noded.chain_start[i],
                              noded.chain.begin() + noded.chain_start[i + 1]);
    };
    for (std::size_t i = 0; i < segments.size(); ++i) {
      std::vector<int> c = chain_of(i);
      std::sort(c.begin(), c.end());
      EXPECT_EQ(std::adjacent_find(c.begin(), c.end()), c.end()) << "a vertex twice on " << i;
    }
    for (std::size_t i = 0; i < segments.size(); ++i) {
      const std::vector<int> ci = chain_of(i);
      for (std::size_t j = i + 1; j < segments.size(); ++j) {
        const PlaneSegment& s = segments[i];
        const PlaneSegment& r = segments[j];
        const double o1 = Orientation(s.a, s.b, r.a), o2 = Orientation(s.a, s.b, r.b);
        const double o3 = Orientation(r.a, r.b, s.a), o4 = Orientation(r.a, r.b, s.b);
        if (o1 * o2 >= 0 || o3 * o4 >= 0) continue;
        // A proper crossing: both chains pass through one vertex.
        const std::vector<int> cj = chain_of(j);
        const bool shared = std::any_of(ci.begin(), ci.end(), [&](int v) {
          return std::find(cj.begin(), cj.end(), v) != cj.end();
        });
        EXPECT_TRUE(shared) << "round " << round << ": segments " << i << " and " << j;
      }
      // Every end well within the tolerance of its interior is on its chain.
      for (std::size_t j = 0; j < segments.size(); ++j) {
        for (const PlanePoint& p : {segments[j].a, segments[j].b}) {
          const PlaneSegment& s = segments[i];
          if (SquaredDistance(p, s.a) <= 4 * tol * tol || SquaredDistance(p, s.b) <= 4 * tol * tol) continue;
          if (SquaredDistanceToSegment(s.a, s.b, p) > 0.25 * tol * tol) continue;
          const bool on_chain = std::any_of(ci.begin(), ci.end(), [&](int v) {
            return SquaredDistance(noded.vertices[v], p) <= tol * tol;
          });
          EXPECT_TRUE(on_chain) << "round " << round << ": end of " << j << " on " << i;
        }
      }
    }
  }
}

}  // namespace
}  // namespace dxf_fixup
