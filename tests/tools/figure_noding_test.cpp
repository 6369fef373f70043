/*
 * Checks NodeFigures, which splits lines and polylines where they meet, drops what an earlier
 * figure already covers and gives up past its limits; SnapTolerance and LimitsForDrawing are
 * checked too. Figures builds figures from a short text form, and Texts writes them back in that
 * form. Node chains the two through NodeFigures with ample limits. Pieces reduces figures to their
 * undirected segments, so that drawings built differently can be compared.
 */
#include "tools/dxf_fixup/figure_noding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace dxf_fixup {
namespace {

// Both limits are far above what any test drawing needs; the give-up test lowers only the second
// one.
constexpr NodingLimits kAmple{1'000'000, 1'000'000};

// "LINE x y x y", "LW x y x y ...", "LW closed x y ...", "POLYLINE ...":
// one figure per entry, z 0.
std::vector<Figure> Figures(const std::vector<std::string>& texts) {
  std::vector<Figure> figures;
  for (const std::string& text : texts) {
    std::istringstream in(text);
    std::string kind;
    in >> kind;
    Figure f;
    // Any word other than LINE or LW gives a polyline.
    f.kind = kind == "LINE" ? FigureKind::Line
             : kind == "LW" ? FigureKind::LightweightPolyline
                            : FigureKind::Polyline;
    // A word starting with c after the kind marks the figure closed; the word itself is read and
    // thrown away.
    if (in >> std::ws && in.peek() == 'c') {
      std::string word;
      in >> word;
      f.closed = true;
    }
    Point3 p;
    while (in >> p.x >> p.y) f.points.push_back(p);
    figures.push_back(f);
  }
  return figures;
}

std::string Num(double v) {
  char text[32];
  // Negative zero prints as 0, and ten significant digits hide rounding noise, so 0.1 + 0.2 prints
  // as 0.3.
  std::snprintf(text, sizeof text, "%.10g", v == 0 ? 0.0 : v);
  return text;
}

std::vector<std::string> Texts(const std::vector<Figure>& figures) {
  std::vector<std::string> out;
  for (const Figure& f : figures) {
    std::string text = f.kind == FigureKind::Line                  ? "LINE"
                       : f.kind == FigureKind::LightweightPolyline ? "LW"
                                                                   : "POLYLINE";
    if (f.closed) text += " closed";
    for (const Point3& p : f.points) {
      text += " " + Num(p.x) + " " + Num(p.y);
      // Noding must leave every point in the plane z = 0.
      EXPECT_EQ(p.z, 0.0);
    }
    out.push_back(text);
  }
  return out;
}

std::vector<std::string> Node(const std::vector<std::string>& figures) {
  const NodedFigures noded = NodeFigures(Figures(figures), kAmple);
  EXPECT_FALSE(noded.over_budget);
  return Texts(noded.figures);
}

// The pieces of figures as a set of "x y x y" with the smaller end first.
std::set<std::string> Pieces(const std::vector<Figure>& figures) {
  std::set<std::string> pieces;
  for (const Figure& f : figures) {
    // An open figure of n points has n - 1 edges, and a closed one also has its closing edge, so a
    // closed square gives 4.
    const std::size_t n = f.points.size() - 1 + (f.closed ? 1 : 0);
    for (std::size_t i = 0; i < n; ++i) {
      Point3 a = f.points[i];
      Point3 b = f.points[(i + 1) % f.points.size()];
      // Putting the smaller end first makes a segment and its reverse the same string.
      if (std::tie(b.x, b.y) < std::tie(a.x, a.y)) std::swap(a, b);
      pieces.insert(Num(a.x) + " " + Num(a.y) + " " + Num(b.x) + " " + Num(b.y));
    }
  }
  return pieces;
}

TEST(FigureNoding, SnapToleranceFollowsTheExtent) {
  // In these cases the tolerance is a millionth of the larger side of the bounding box: a box 40
  // wide gives 40e-6, and one 6 wide and 300 high gives 300e-6.
  EXPECT_DOUBLE_EQ(SnapTolerance(Figures({"LW closed 0 0 40 0 40 -12 0 -12"})), 40e-6);
  EXPECT_DOUBLE_EQ(SnapTolerance(Figures({"LINE 0 0 0 300", "LINE 5 5 6 6"})), 300e-6);
  // Far from the origin the rounding of the coordinates sets the floor.
  EXPECT_DOUBLE_EQ(SnapTolerance(Figures({"LINE 1e8 0 1e8 10"})), 0.1);
  // No figures give zero.
  EXPECT_EQ(SnapTolerance({}), 0.0);
}

TEST(FigureNoding, FiguresKeepTheirFormWithSplitPointsInserted) {
  const struct {
    const char* what;
    std::vector<std::string> in;
    std::vector<std::string> out;
  } cases[] = {
      {"closed outline with a layer line and a marker",
       {"LW closed 0 0 40 0 40 -12 0 -12", "LINE 0 -5 40 -5", "LINE 18 0 18 1.5"},
       {"LW closed 0 0 18 0 40 0 40 -5 40 -12 0 -12 0 -5", "LINE 0 -5 40 -5", "LINE 18 0 18 1.5"}},
      {"a line split twice becomes three lines",
       {"LINE 0 0 30 0", "POLYLINE 10 5 10 -5", "LINE 20 -5 20 5"},
       {"LINE 0 0 10 0", "LINE 10 0 20 0", "LINE 20 0 30 0", "POLYLINE 10 5 10 0 10 -5",
        "LINE 20 -5 20 0", "LINE 20 0 20 5"}},
      {"the earlier figure keeps a shared edge; a closed one opens after it",
       {"LINE 0 0 10 0", "LW closed 0 0 10 0 10 10 0 10"},
       {"LINE 0 0 10 0", "LW 10 0 10 10 0 10 0 0"}},
      {"an open polyline breaks where its edge was taken",
       {"LINE 10 0 20 0", "POLYLINE 0 0 10 0 20 0 30 0"},
       {"LINE 10 0 20 0", "POLYLINE 0 0 10 0", "POLYLINE 20 0 30 0"}},
      {"a polyline going back over itself",
       {"LW 0 0 10 0 0 0 0 5"}, {"LW 0 0 10 0", "LW 0 0 0 5"}},
      {"a repeated vertex is no break",
       {"LW 0 0 10 0 10 0 10 10"}, {"LW 0 0 10 0 10 10"}},
      {"a closed polyline of two points is one edge",
       {"LW closed 0 0 10 0"}, {"LW 0 0 10 0"}},
      {"exact duplicates and zero-length lines are dropped",
       {"LINE 0 0 10 0", "LINE 10 0 0 0", "LINE 0 0 10 0", "LINE 5 5 5 5", "LW 3 3 3 3"},
       {"LINE 0 0 10 0"}},
      {"a figure inside an earlier one's edge leaves nothing",
       {"LW closed 0 0 10 0 10 10 0 10", "LINE 2 0 8 0"},
       {"LW closed 0 0 2 0 8 0 10 0 10 10 0 10"}},
  };
  // In the first case the layer line at y -5 meets both sides of the outline, and the marker
  // touches its top at x 18. The outline gains (18, 0), (40, -5) and (0, -5) in its own order,
  // while the two lines stay whole.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Node(c.in), c.out);
  }
}

TEST(FigureNoding, PolylinesAndLinesGiveTheSamePieces) {
  const std::vector<Figure> as_polylines = NodeFigures(
      Figures({"LW closed 0 0 40 0 40 -12 0 -12", "POLYLINE 0 -5 20 -4 40 -5", "LINE 18 0 18 1.5",
               "LW -5 -8 45 -8"}),
      kAmple).figures;
  const std::vector<Figure> as_lines = NodeFigures(
      Figures({"LINE -5 -8 45 -8", "LINE 40 -12 40 0", "LINE 0 0 40 0", "LINE 18 1.5 18 0",
               "LINE 0 -12 0 0", "LINE 40 -12 0 -12", "LINE 20 -4 40 -5", "LINE 0 -5 20 -4"}),
      kAmple).figures;
  EXPECT_EQ(Pieces(as_polylines), Pieces(as_lines));
  // The outline's top split at x 18 gives 2 pieces, each side split at y -5 and -8 gives 3, and
  // the bottom gives 1. The bent line gives 2, the marker 1, and the long line cut at x 0 and 40
  // gives 3: 15 in all.
  EXPECT_EQ(Pieces(as_polylines).size(), 15u);
}

TEST(FigureNoding, WorkBeyondTheLimitsGivesUp) {
  std::vector<std::string> grid;
  // Twenty horizontal and twenty vertical lines, each reaching one unit past the others at both
  // ends, cross at 400 points.
  for (int i = 0; i < 20; ++i) {
    grid.push_back("LINE -1 " + std::to_string(i) + " 20 " + std::to_string(i));
    grid.push_back("LINE " + std::to_string(i) + " -1 " + std::to_string(i) + " 20");
  }
  EXPECT_FALSE(NodeFigures(Figures(grid), kAmple).over_budget);
  const NodedFigures given_up = NodeFigures(Figures(grid), {1'000'000, 799});
  // Giving up returns no figures at all rather than a partly noded drawing.
  EXPECT_TRUE(given_up.over_budget);
  EXPECT_TRUE(given_up.figures.empty());
  // The limits grow with the drawing's size.
  EXPECT_LT(LimitsForDrawing(1000).max_split_points, LimitsForDrawing(10'000'000).max_split_points);
  EXPECT_LT(LimitsForDrawing(1000).max_pair_tests, LimitsForDrawing(10'000'000).max_pair_tests);
}

}  // namespace
}  // namespace dxf_fixup
