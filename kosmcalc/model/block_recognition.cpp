#include "kosmcalc/model/block_recognition.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>

#include "kosmcalc/model/line_picking.h"
#include "kosmcalc/model/plane_geometry.h"

namespace kosmcalc::model {

namespace {

constexpr std::int16_t kRightButton = 2;
constexpr double kDegreesPerRadian = 180 / kPi;
constexpr double kNoTurn = -99999.999;
// A walk around the click sums to one clockwise turn, degrees.
constexpr double kOneTurn = 360;
constexpr double kTurnTolerance = 0.00001;  // degrees

// Vertices of the walk: up to 257 recorded (one per step), then the first
// point that closes it and the copy of vertex 0.
constexpr int kWalkSlots = kMaxWalkSteps + 2;

struct Walk {
  std::array<double, kWalkSlots> x{};  // m
  std::array<double, kWalkSlots> y{};  // m
  std::array<std::int16_t, kWalkSlots> point{};
  int n = 0;  // vertices recorded

  bool Visited(std::int16_t p) const {
    return std::find(point.begin(), point.begin() + n, p) != point.begin() + n;
  }
  void Record(const Project& project, std::int16_t p) {
    x[n] = project.BoundaryPoints[p].X;
    y[n] = project.BoundaryPoints[p].Y;
    point[n] = p;
    ++n;
  }
};

bool IsPointIndex(std::int16_t p) {
  return p >= 0 && p < kPointSlots;
}

// Walks from prev -> cur along the lines listed at each point, taking at
// every point the sharpest right turn, and returns true when the walk comes
// back to its first point. picks.PickedIndex holds the line arrived on. A
// walk that reaches a point it recorded before, a dangling end, a point with
// no way on, or that does not close within 257 steps is open.
bool WalkRegion(const Project& project, const LineTable& lines, std::int16_t prev, std::int16_t cur,
                PickState& picks, Walk& walk) {
  const auto& points = project.BoundaryPoints;
  const std::int16_t first = prev;
  for (int step = 0; step < kMaxWalkSteps; ++step) {
    if (walk.Visited(cur)) return false;
    walk.Record(project, cur);
    const BoundaryPoint& here = points[cur];
    const int slots = std::clamp<int>(here.LineIdCount, 0, kLineIdSlots);
    if (slots < 2) return false;  // dangling end

    // AngleBetween is the clockwise angle from the way back to the way on:
    // the largest is the sharpest right turn; a tie keeps the earlier slot.
    double best = kNoTurn;
    std::int16_t next_line = -1;
    std::int16_t next_point = -1;
    for (int t = 0; t < slots; ++t) {
      const std::int16_t id = here.LineIds[t];
      if (id == picks.PickedIndex) continue;
      if (id < 0 || id >= kLineSlots) continue;
      const BoundaryLine& line = lines[id];
      const std::int16_t other = line.StartPoint == cur ? line.EndPoint : line.StartPoint;
      if (!IsPointIndex(other)) continue;
      const double a = AngleBetween(here.X, here.Y, points[other].X, points[other].Y,
                                    points[prev].X, points[prev].Y);
      if (a > best) {
        best = a;
        next_line = id;
        next_point = other;
      }
    }
    // Only the line arrived on is listed here (a line from the point to
    // itself): no way on.
    if (next_line == -1) return false;

    prev = cur;
    cur = next_point;
    picks.PickedIndex = next_line;
    if (cur == first) {
      walk.Record(project, first);
      walk.x[walk.n] = walk.x[0];
      walk.y[walk.n] = walk.y[0];
      walk.point[walk.n] = walk.point[0];
      return true;  // n counts first, not the closing copy
    }
  }
  return false;
}

// Sum of the clockwise angles the outline turns through as seen from the
// click, degrees: 360 when it winds once clockwise around the click.
double ClockwiseWinding(const Walk& walk, WorldPoint c) {
  double sum = 0;
  for (int e = 1; e <= walk.n; ++e) {
    double a = AngleBetween(c.x, c.y, walk.x[e], walk.y[e], walk.x[e - 1], walk.y[e - 1]) *
               kDegreesPerRadian;
    if (a > 180) a -= 360;
    sum += a;
  }
  return sum;
}

void Store(LineSet set, Project& project, WorldPoint c, const Walk& walk, const PickState& picks,
           const BlockPorts& ports) {
  const auto n = static_cast<std::int16_t>(walk.n);
  const std::span<const double> x = std::span(walk.x).first(walk.n + 1);
  const std::span<const double> y = std::span(walk.y).first(walk.n + 1);
  const std::int16_t mode = ports.modes.cmd_mode();
  if (set == LineSet::Terrain) {
    if (mode == CMD_CUT_NEW) AddCutBlock(project, c.x, c.y, x, y, n, ports.repaint);
    if (mode == CMD_CUT_RELOCATE_TO) {
      SetCutBlock(project, c.x, c.y, x, y, n, picks.PickList, ports.repaint);
    }
    return;
  }
  if (mode == CMD_EMB_NEW) AddEmbBlock(project, c.x, c.y, x, y, n, ports.repaint);
  if (mode == CMD_SOIL_NEW) AddSoilBlock(project, c.x, c.y, x, y, n, ports.repaint);
  if (mode == CMD_EMB_RELOCATE_TO) {
    SetEmbBlock(project, c.x, c.y, x, y, n, picks.PickList, ports.repaint);
  }
  if (mode == CMD_SOIL_RELOCATE_TO) {
    SetSoilBlock(project, c.x, c.y, x, y, n, picks.PickList, ports.repaint);
  }
}

void LeaveRelocation(LineSet set, PickState& picks, const BlockPorts& ports) {
  const std::int16_t mode = ports.modes.cmd_mode();
  if (set == LineSet::Boundary && (mode == CMD_EMB_RELOCATE_TO || mode == CMD_SOIL_RELOCATE_TO)) {
    ports.modes.set_cmd_mode(CMD_BLOCK_RELOCATE);
  }
  if (set == LineSet::Terrain && mode == CMD_CUT_RELOCATE_TO) {
    ports.modes.set_cmd_mode(CMD_CUT_RELOCATE);
  }
  picks.PickList[0] = -1;
  picks.PickList[1] = -1;
  picks.PickedIndex = -1;
  ports.repaint.Refresh();
}

void Recognize(LineSet set, std::int16_t button, float px, float py, Project& project,
               const ViewState& view, PickState& picks, const BlockPorts& ports) {
  const bool terrain = set == LineSet::Terrain;
  const LineTable& lines = terrain ? project.TerrainLines : project.BoundaryLines;
  const std::int16_t line_count =
      terrain ? project.Counts.TerrainLineCount : project.Counts.LineCount;
  if (line_count <= 0) return;
  if (button == kRightButton) {
    LeaveRelocation(set, picks, ports);
    return;
  }

  const WorldPoint c = ToWorld(view, px, py);
  if (PickNearestLineOf(set, project, view, picks, px, py) < 0) return;
  const BoundaryLine& start = lines[picks.PickedIndex];
  const BoundaryPoint& s = project.BoundaryPoints[start.StartPoint];
  const BoundaryPoint& e = project.BoundaryPoints[start.EndPoint];

  // Start so that the click lies on the right of the first step (y up): the
  // walk then runs clockwise around the region holding the click. Bearings
  // are clockwise from +y, taken into [0, 2 pi).
  double a1 = Bearing(e.Y - s.Y, e.X - s.X);
  double a2 = Bearing(c.y - s.Y, c.x - s.X);
  if (a1 < 0) a1 += kTwoPi;
  if (a2 < 0) a2 += kTwoPi;
  const double d = a1 - a2;
  const bool from_start = d > kPi || (d >= -kPi && d <= 0);
  const std::int16_t prev = from_start ? start.StartPoint : start.EndPoint;
  const std::int16_t cur = from_start ? start.EndPoint : start.StartPoint;

  Walk walk;
  if (!WalkRegion(project, lines, prev, cur, picks, walk)) {
    // Without a word the user cannot tell a missed click from a region that
    // a dangling line or a gap leaves open.
    ports.status.SetPanelText(kPromptPanel, kNoClosedRegionText);
    return;
  }

  // A closed walk on the outer side of the network runs anticlockwise
  // around the click, or around nothing that holds it.
  if (std::fabs(ClockwiseWinding(walk, c) - kOneTurn) >= kTurnTolerance) {
    ports.messages.Show(
        {"領域外が指定されました", ports::MessageIcon::None, ports::MessageButtons::Ok, "", 0});
    return;
  }
  if (walk.n > kMaxVertices) {
    ports.messages.Show(
        {"ブロックを構成する境界点が制限を超えました。(" + std::to_string(walk.n) + ">100)",
         ports::MessageIcon::None, ports::MessageButtons::Ok, "", 0});
    return;
  }
  Store(set, project, c, walk, picks, ports);
  picks.PickedIndex = -1;
}

}  // namespace

void RecognizeBlock(std::int16_t button, float px, float py, Project& project,
                    const ViewState& view, PickState& picks, const BlockPorts& ports) {
  Recognize(LineSet::Boundary, button, px, py, project, view, picks, ports);
}

void RecognizeCutBlock(std::int16_t button, float px, float py, Project& project,
                       const ViewState& view, PickState& picks, const BlockPorts& ports) {
  Recognize(LineSet::Terrain, button, px, py, project, view, picks, ports);
}

}  // namespace kosmcalc::model
