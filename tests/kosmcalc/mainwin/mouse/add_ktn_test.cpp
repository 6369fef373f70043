/*
 * Checks add_ktn, which asks an OK/Cancel question before appending a boundary point at the given
 * coordinates. It warns instead when a counted point lies within 0.0001 in both coordinates, and
 * it stops silently when the point table is full. Each case builds its own MouseBench and reads
 * back the logged messages and Counts.PointCount.
 */
#include "kosmcalc/mainwin/mouse/add_ktn.h"

#include <gtest/gtest.h>

#include "tests/kosmcalc/mainwin/mouse/mouse_bench.h"

namespace kosmcalc::mainwin::mouse {
namespace {

using namespace model;

using Lines = std::vector<std::string>;
using Answer = ports::MessageAnswer;

// Logged before each append; with no scripted answer the point is added, as the first test relies
// on.
constexpr const char* kAsk = "message question okcancel default=0 [交点追加] 交点を作成します";
constexpr const char* kDuplicate = "message warning ok default=0 [] 同一座標の境界点が存在します。";

TEST(AddKtn, OkAppendsThePoint) {
  test::MouseBench b;
  test::PointAt(*b.project, 0, 0);
  add_ktn(*b.project, 3.333, 1.667, b.messages);
  EXPECT_EQ(b.Messages(), Lines{kAsk});
  ASSERT_EQ(b.project->Counts.PointCount, 2);
  EXPECT_EQ(b.Point(1), "(3.333,1.667)");
}

TEST(AddKtn, CancelAddsNothing) {
  test::MouseBench b;
  b.messages.Script({Answer::Cancel});
  add_ktn(*b.project, 1, 1, b.messages);
  EXPECT_EQ(b.project->Counts.PointCount, 0);
}

TEST(AddKtn, APointWithin0point0001InBothCoordinatesRefuses) {
  struct Case {
    double x, y;
    bool refused;
  };
  // 5.00009, -0.00009 is off by 0.00009 in each coordinate and is refused; 5.001 or 0.001 is off
  // by 0.001 in one coordinate and is asked.
  for (const Case c : {Case{5, 0, true}, Case{5.00009, -0.00009, true}, Case{5.001, 0, false},
                       Case{5, 0.001, false}}) {
    test::MouseBench b;
    test::PointAt(*b.project, 5, 0);
    add_ktn(*b.project, c.x, c.y, b.messages);
    EXPECT_EQ(b.Messages(), Lines{c.refused ? kDuplicate : kAsk}) << c.x << " " << c.y;
    EXPECT_EQ(b.project->Counts.PointCount, c.refused ? 1 : 2);
  }
}

// An entry beyond the count is left over from a deleted point.
TEST(AddKtn, AStaleEntryBeyondTheCountNeverRefuses) {
  test::MouseBench b;
  test::PointAt(*b.project, 0, 0);
  test::PointAt(*b.project, 5, 0);
  // Point 1 at (5,0) stays in the table but is no longer counted, so only point 0 is checked
  // against the new point.
  b.project->Counts.PointCount = 1;
  add_ktn(*b.project, 5, 0, b.messages);
  EXPECT_EQ(b.Messages(), Lines{kAsk});
  EXPECT_EQ(b.project->Counts.PointCount, 2);
}

TEST(AddKtn, AFullPointTableRefusesWithoutAsking) {
  test::MouseBench b;
  b.project->Counts.PointCount = kMaxPoints;
  for (int i = 0; i < kMaxPoints; ++i) b.project->BoundaryPoints[i].X = i;
  add_ktn(*b.project, -1, -1, b.messages);
  EXPECT_EQ(b.Messages(), Lines{});
  EXPECT_EQ(b.project->Counts.PointCount, kMaxPoints);
}

}  // namespace
}  // namespace kosmcalc::mainwin::mouse
