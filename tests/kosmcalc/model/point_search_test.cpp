/*
 * Checks FindPointNear on small point lists and then on a Project, where only the first
 * Counts.PointCount boundary points are searched. The table pins down the expected results: -1
 * when nothing is within the tolerance, the nearest point wins, equal distances go to the higher
 * index, and a point at exactly the tolerance is found. A point inside the tolerance on each axis
 * but farther by distance is not found, and a zero tolerance matches only exact coordinates.
 */
#include "kosmcalc/model/point_search.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace kosmcalc::model {
namespace {

// Builds boundary points with only X and Y set; every other field keeps BoundaryPoint's default.
std::vector<BoundaryPoint> Points(std::initializer_list<std::pair<double, double>> xy) {
  std::vector<BoundaryPoint> points;
  for (auto [x, y] : xy) {
    BoundaryPoint p;
    p.X = x;
    p.Y = y;
    points.push_back(p);
  }
  return points;
}

TEST(FindPointNear, Cases) {
  struct Case {
    const char* name;
    std::vector<BoundaryPoint> points;
    double x, y, tol;
    int expected;
  };
  // Tie example: the query (2,0) is 2 from each of (0,0), (4,0) and (2,2), so the highest index,
  // 2, is returned.
  const Case cases[] = {
      {"no points", {}, 0, 0, 100, -1},
      {"nearest wins", Points({{0, 0}, {3, 0}, {10, 0}}), 4, 0, 100, 1},
      {"tie goes to the higher index", Points({{0, 0}, {4, 0}, {2, 2}}), 2, 0, 100, 2},
      {"none within tol", Points({{0, 0}, {5, 5}}), 20, 20, 10, -1},
      {"at exactly tol", Points({{10, 10}, {3, 4}}), 0, 0, 5, 1},
      {"box test is per axis", Points({{0, 0}}), 7, 7, 9, -1},  // 9.9 m away
      {"tol 0: exact coordinates only", Points({{1, 1}, {1.0000001, 1}}), 1, 1, 0, 0},
      {"tol 0: highest duplicate", Points({{1, 1}, {2, 2}, {1, 1}}), 1, 1, 0, 2},
      {"nearer lower index beats farther higher", Points({{1, 0}, {2, 0}}), 0.9, 0, 10, 0},
      {"DXF merge tolerance", Points({{10, 1}}), 10.0001, 1, 0.0001, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindPointNear(c.points, c.x, c.y, c.tol), c.expected) << c.name;
  }
}

TEST(FindPointNear, LooksOnlyAtThePointsInUse) {
  auto p = std::make_unique<Project>();
  p->BoundaryPoints[0].X = 50;
  p->BoundaryPoints[1].X = 1;  // slot beyond the count
  p->Counts.PointCount = 1;
  // Slot 0 is 50 away, within 100; slot 1 would be nearer at 1 but lies past the count, so index 0
  // is returned.
  EXPECT_EQ(FindPointNear(*p, 0, 0, 100), 0);
  p->Counts.PointCount = 0;
  EXPECT_EQ(FindPointNear(*p, 0, 0, 100), -1);
  p->Counts.PointCount = 2000;  // corrupt count: stop at the table's end
  // With tolerance 0 only slots exactly at (0,0) match, and ties go to the highest index, so 500
  // is the last slot the search reaches despite the count of 2000.
  EXPECT_EQ(FindPointNear(*p, 0, 0, 0), 500);
}

}  // namespace
}  // namespace kosmcalc::model
