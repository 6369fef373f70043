/*
 * Checks RebuildLineIds, which gives each point the indices of the lines ending at it, in LineIds,
 * with LineIdCount as the number of slots in use. Each test fills a line table with SetLines,
 * rebuilds for one LineSet and reads the result back as text through Adjacency. The cases fix the
 * order (by line index, once per end), show that a terrain rebuild replaces the boundary one
 * rather than adding to it, and show that only counted lines take part. They also show that a
 * point keeps at most nine ids and that ends outside the point table are skipped.
 */
#include "kosmcalc/model/line_adjacency.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kosmcalc::model {
namespace {

// Sets the table to the given (start, end) pairs and count to their number.
void SetLines(LineTable& table, std::int16_t& count,
              const std::vector<std::pair<int, int>>& lines) {
  // The count is the number of pairs; table entries past it keep whatever they held before.
  count = static_cast<std::int16_t>(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    table[i] = {static_cast<std::int16_t>(lines[i].first),
                static_cast<std::int16_t>(lines[i].second)};
  }
}

// The adjacency of the first n points as text: "0:0,3 1:0,1 ...".
std::string Adjacency(const Project& p, int n) {
  std::string text;
  for (int i = 0; i < n; ++i) {
    if (i) text += ' ';
    text += std::to_string(i) + ':';
    const auto& pt = p.BoundaryPoints[i];
    // Only the first LineIdCount slots are printed, so stale ids beyond the count stay hidden.
    for (int s = 0; s < pt.LineIdCount; ++s) {
      if (s) text += ',';
      text += std::to_string(pt.LineIds[s]);
    }
  }
  return text;
}

TEST(RebuildLineIds, ListsEachLineAtBothEndsInLineOrder) {
  auto p = std::make_unique<Project>();
  p->Counts.PointCount = 5;
  // A square 0-1-2-3 with a diagonal 1-3, point 4 unconnected.
  SetLines(p->BoundaryLines, p->Counts.LineCount, {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {1, 3}});
  RebuildLineIds(*p, LineSet::Boundary);
  EXPECT_EQ(Adjacency(*p, 5), "0:0,3 1:0,1,4 2:1,2 3:2,3,4 4:");
}

TEST(RebuildLineIds, TerrainLinesReplaceTheBoundaryAdjacency) {
  auto p = std::make_unique<Project>();
  p->Counts.PointCount = 3;
  SetLines(p->BoundaryLines, p->Counts.LineCount, {{0, 1}, {1, 2}});
  SetLines(p->TerrainLines, p->Counts.TerrainLineCount, {{2, 0}});
  RebuildLineIds(*p, LineSet::Boundary);
  RebuildLineIds(*p, LineSet::Terrain);
  EXPECT_EQ(Adjacency(*p, 3), "0:0 1: 2:0");
  // Slots beyond the count keep what the boundary rebuild left.
  EXPECT_EQ(p->BoundaryPoints[1].LineIds[0], 0);
  EXPECT_EQ(p->BoundaryPoints[1].LineIds[1], 1);
}

TEST(RebuildLineIds, OnlyLinesInUseCount) {
  auto p = std::make_unique<Project>();
  p->Counts.PointCount = 3;
  SetLines(p->BoundaryLines, p->Counts.LineCount, {{0, 1}, {1, 2}});
  // Cutting the count to 1 leaves 1-2 in the table but outside the rebuild.
  p->Counts.LineCount = 1;
  RebuildLineIds(*p, LineSet::Boundary);
  EXPECT_EQ(Adjacency(*p, 3), "0:0 1:0 2:");
}

TEST(RebuildLineIds, LineFromAPointToItselfIsListedTwice) {
  auto p = std::make_unique<Project>();
  p->Counts.PointCount = 1;
  SetLines(p->BoundaryLines, p->Counts.LineCount, {{0, 0}});
  RebuildLineIds(*p, LineSet::Boundary);
  EXPECT_EQ(Adjacency(*p, 1), "0:0,0");
}

TEST(RebuildLineIds, NeverWritesBeyondTheNinthSlot) {
  auto p = std::make_unique<Project>();
  p->Counts.PointCount = 13;
  std::vector<std::pair<int, int>> star;
  for (int i = 1; i <= 12; ++i) star.emplace_back(0, i);  // 12 lines at point 0
  SetLines(p->BoundaryLines, p->Counts.LineCount, star);
  RebuildLineIds(*p, LineSet::Boundary);
  // Point 0 has twelve lines, but its count stops at nine.
  EXPECT_EQ(p->BoundaryPoints[0].LineIdCount, 9);
  EXPECT_EQ(Adjacency(*p, 1), "0:0,1,2,3,4,5,6,7,8");
  // Each of points 1..12 still gets its one line, so dropping point 0's overflow costs no other
  // point an entry.
  EXPECT_EQ(Adjacency(*p, 13).substr(Adjacency(*p, 1).size()),
            " 1:0 2:1 3:2 4:3 5:4 6:5 7:6 8:7 9:8 10:9 11:10 12:11");
  // The next point's fields are untouched.
  EXPECT_EQ(p->BoundaryPoints[1].LineIds[1], -1);
}

TEST(RebuildLineIds, EndsOutsideTheTableAreSkipped) {
  auto p = std::make_unique<Project>();
  p->Counts.PointCount = 2;
  SetLines(p->BoundaryLines, p->Counts.LineCount, {{-1, 1}, {0, 600}});
  RebuildLineIds(*p, LineSet::Boundary);
  EXPECT_EQ(Adjacency(*p, 2), "0:1 1:0");
}

}  // namespace
}  // namespace kosmcalc::model
