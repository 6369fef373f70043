// Storing imported segments as boundary points and lines, the scale
// dialog's OK, and the extents as the dialog shows them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kosmcalc/model/dxf_import.h"
#include "tests/kosmcalc/model/custom_dxf_text.h"

namespace kosmcalc::model {
namespace {

using test::NumberText;

// "x y" of points 0 .. PointCount - 1, joined by "; ".
std::string PointsText(const Project& p) {
  std::string text;
  for (int i = 0; i < p.Counts.PointCount; ++i) {
    if (i > 0) text += "; ";
    text += NumberText(p.BoundaryPoints[i].X) + " " + NumberText(p.BoundaryPoints[i].Y);
  }
  return text;
}

// "start-end" of lines 0 .. count - 1, joined by " ".
std::string LinesText(const Project& p, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += " ";
    text += std::to_string(p.BoundaryLines[i].StartPoint) + "-" +
            std::to_string(p.BoundaryLines[i].EndPoint);
  }
  return text;
}

std::string ExtentsText(const DxfExtents& e) {
  return "x " + NumberText(e.MinX) + ".." + NumberText(e.MaxX) + " y " + NumberText(e.MinY) + ".." +
         NumberText(e.MaxY);
}

DxfSegment Seg(double x1, double y1, double x2, double y2) {
  return {x1, y1, 0, x2, y2, 0};
}

TEST(StoreDxfSegments, RoundsMergesAndNumbersInOrderOfMeeting) {
  struct Case {
    const char* name;
    std::vector<DxfSegment> segments;
    const char* points;
    const char* lines;
    const char* extents;
  };
  const Case cases[] = {
      {"ends round to mm, 0.499 mm and more away from zero",
       {Seg(0.00049, 1, 10.0004, 1)},
       "0 1; 10 1",
       "0-1",
       "x 0..10 y 1..1"},
      {"negative values round by their magnitude",
       {Seg(-1.2345, -0.0004989, -2.0005, 3.999501)},
       "-1.235 0; -2.001 4",
       "0-1",
       "x -2.001..-1.235 y 0..4"},
      {"a shared end is one point",
       {Seg(0, 0, 5.0004, 0), Seg(4.9996, 0, 5, 3)},
       "0 0; 5 0; 5 3",
       "0-1 1-2",
       "x 0..5 y 0..3"},
      {"ends a mm apart stay two points",
       {Seg(0, 0, 5, 0), Seg(5.001, 0, 5, 3)},
       "0 0; 5 0; 5.001 0; 5 3",
       "0-1 2-3",
       "x 0..5.001 y 0..3"},
      {"zero length after rounding: a line from the point to itself",
       {Seg(1, 1, 1.0004, 0.9996)},
       "1 1",
       "0-0",
       "x 1..1 y 1..1"},
      {"a segment met twice gives two lines",
       {Seg(0, 0, 1, 0), Seg(0, 0, 1, 0), Seg(1, 0, 0, 0)},
       "0 0; 1 0",
       "0-1 0-1 1-0",
       "x 0..1 y 0..0"},
      {"extents start from the first segment, not from 0",
       {Seg(10, 20, 12, 21), Seg(11, 25, 13, 19)},
       "10 20; 12 21; 11 25; 13 19",
       "0-1 2-3",
       "x 10..13 y 19..25"},
  };
  for (const Case& c : cases) {
    auto p = std::make_unique<Project>();
    const DxfStoreResult r = StoreDxfSegments(*p, c.segments);
    EXPECT_EQ(PointsText(*p), c.points) << c.name;
    EXPECT_EQ(LinesText(*p, r.LineCount), c.lines) << c.name;
    EXPECT_EQ(ExtentsText(r.Extents), c.extents) << c.name;
    EXPECT_FALSE(r.LimitReached) << c.name;
    EXPECT_EQ(p->Counts.LineCount, 0) << c.name;  // left for the caller
  }
}

// n segments, each with two ends of its own: 2n points.
std::vector<DxfSegment> Disjoint(int n) {
  std::vector<DxfSegment> s;
  for (int i = 0; i < n; ++i) s.push_back(Seg(i, 0, i, 1));
  return s;
}

// A chain through n + 1 points.
std::vector<DxfSegment> Chain(int n) {
  std::vector<DxfSegment> s;
  for (int i = 0; i < n; ++i) s.push_back(Seg(i, 0, i + 1, 0));
  return s;
}

// n segments between the same two points.
std::vector<DxfSegment> Repeated(int n) {
  return std::vector<DxfSegment>(n, Seg(0, 0, 1, 0));
}

TEST(StoreDxfSegments, TablesHoldFiveHundredAndNothingBeyond) {
  struct Case {
    const char* name;
    std::vector<DxfSegment> segments;
    int points, lines;
    bool limit;
    double max_x;
  };
  const Case cases[] = {
      {"exactly 500 points", Disjoint(250), 500, 250, false, 249},
      {"a 501st and 502nd point", Disjoint(251), 500, 250, true, 249},
      {"chain needing 501 points", Chain(500), 500, 499, true, 499},
      {"chain of exactly 500 points", Chain(499), 500, 499, false, 499},
      {"exactly 500 lines", Repeated(500), 2, 500, false, 1},
      {"a 501st line", Repeated(501), 2, 500, true, 1},
  };
  for (const Case& c : cases) {
    auto p = std::make_unique<Project>();
    const DxfStoreResult r = StoreDxfSegments(*p, c.segments);
    EXPECT_EQ(p->Counts.PointCount, c.points) << c.name;
    EXPECT_EQ(r.LineCount, c.lines) << c.name;
    EXPECT_EQ(r.LimitReached, c.limit) << c.name;
    EXPECT_EQ(r.Extents.MaxX, c.max_x) << c.name;
    // Slot 500 is never written.
    EXPECT_EQ(p->BoundaryPoints[500].X, 0) << c.name;
    EXPECT_EQ(p->BoundaryLines[500].StartPoint, -1) << c.name;
    // Every stored line ends at stored points.
    for (int i = 0; i < r.LineCount; ++i) {
      ASSERT_LT(p->BoundaryLines[i].StartPoint, c.points) << c.name << " line " << i;
      ASSERT_LT(p->BoundaryLines[i].EndPoint, c.points) << c.name << " line " << i;
    }
  }
}

TEST(StoreDxfSegments, ASegmentWithoutRoomLeavesNoPointBehind) {
  // 499 points, then a segment with two new ends: its start would fit, its
  // end would not, so neither is kept.
  std::vector<DxfSegment> segments = Chain(498);
  segments.push_back(Seg(1000, 0, 1001, 0));
  auto p = std::make_unique<Project>();
  const DxfStoreResult r = StoreDxfSegments(*p, segments);
  EXPECT_TRUE(r.LimitReached);
  EXPECT_EQ(p->Counts.PointCount, 499);
  EXPECT_EQ(r.LineCount, 498);
  EXPECT_EQ(p->BoundaryPoints[499].X, 0);
  EXPECT_EQ(r.Extents.MaxX, 498);
}

TEST(ApplyDxfScaling, ScalesThenShiftsThePointsInUse) {
  struct Case {
    const char* name;
    DxfScaling scaling;
    const char* points;
  };
  const Case cases[] = {
      {"scale 1, no offset", {1, 0, 0}, "800 -5; 5 2.5"},
      {"millimetres to metres", {0.001, 0, 0}, "0.8 -0.005; 0.005 0.0025"},
      {"offsets act on the scaled coordinates", {2, 10, -1}, "1610 -11; 20 4"},
      {"scale 0 puts every point at the offsets", {0, 3, 4}, "3 4; 3 4"},
      {"a negative scale mirrors", {-1, 0, 0}, "-800 5; -5 -2.5"},
  };
  for (const Case& c : cases) {
    auto p = std::make_unique<Project>();
    p->BoundaryPoints[0].X = 800;
    p->BoundaryPoints[0].Y = -5;
    p->BoundaryPoints[1].X = 5;
    p->BoundaryPoints[1].Y = 2.5;
    p->BoundaryPoints[2].X = 7;  // beyond the count
    p->Counts.PointCount = 2;
    ApplyDxfScaling(*p, c.scaling);
    EXPECT_EQ(PointsText(*p), c.points) << c.name;
    EXPECT_EQ(p->BoundaryPoints[2].X, 7) << c.name;
  }
}

TEST(DxfExtentText, PlainDecimalsWithoutPaddingOrExponent) {
  EXPECT_EQ(DxfExtentText(10), "10");
  EXPECT_EQ(DxfExtentText(0), "0");
  EXPECT_EQ(DxfExtentText(-0.0), "0");
  EXPECT_EQ(DxfExtentText(-3.5), "-3.5");
  EXPECT_EQ(DxfExtentText(12345.678), "12345.678");
  EXPECT_EQ(DxfExtentText(0.001), "0.001");
  EXPECT_EQ(DxfExtentText(-8.125), "-8.125");
  EXPECT_EQ(DxfExtentText(1e16), "10000000000000000");
}

// What the limit message reports: every segment a line, and the ends that
// stay apart after rounding to mm each a point, as the store would merge
// them.
TEST(CountDxfElements, CountsTheWholeDrawingAsItWouldBeStored) {
  const std::vector<DxfSegment> segments = {
      Seg(0, 0, 1, 0),
      Seg(1.0004, 0, 2, 0),        // starts on (1, 0) after rounding
      Seg(-0.0001, 0.0004, 2, 0),  // from (-0, 0) to (2, 0): two lines between the same points
      Seg(5, 5, 5, 5),             // one point
      Seg(1.0005, 0, 3, 0),        // 1.0005 rounds up to 1.001
  };
  const DxfElementCount count = CountDxfElements(segments);
  EXPECT_EQ(count.Points, 6u);
  EXPECT_EQ(count.Lines, 5u);
  EXPECT_EQ(DxfLimitMessage(count),
            "要素数が500を超えました。\n"
            "変換後の図面は境界点6個、境界線5本です（線分は交点と接点で分割されます）。");
}

}  // namespace
}  // namespace kosmcalc::model
