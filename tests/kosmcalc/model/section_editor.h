#pragma once
// Test fixture for the section editor's mouse procedures: a fresh project
// built from short section text, a fixed view, the recording fakes on one
// log, and a click driver that clicks in metres.
//
// Section text lists line segments as "x1 y1 x2 y2; ...": end points with
// equal coordinates become one boundary point (numbered in order of first
// appearance) and each segment a line from its first to its second end.
#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "kosmcalc/model/block_store.h"
#include "kosmcalc/model/line_adjacency.h"
#include "kosmcalc/model/pick_state.h"
#include "kosmcalc/model/project.h"
#include "kosmcalc/model/view_window.h"
#include "tests/kosmcalc/support/recording_window.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/scripted_message_box.h"

namespace test {

using namespace kosmcalc::model;

inline constexpr std::int16_t kLeft = 1;
inline constexpr std::int16_t kRight = 2;
inline constexpr std::int16_t kMiddle = 4;

// -100..100 m both ways at 100 twips per m: every click of the tests is a
// whole number of twips, exact in single precision.
inline ViewState TestView() {
  ViewState v;
  v.ViewXMin = -100;
  v.ViewYMax = 100;
  v.ViewScale = 100;
  v.PicWidth = 20000;
  v.PicHeight = 20000;
  return v;
}

// Number text without trailing zeros: 10, -3.5, 0.001.
inline std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.10g", v == 0 ? 0.0 : v);
  return buf;
}

inline std::int16_t PointAt(Project& p, double x, double y) {
  for (int i = 0; i < p.Counts.PointCount; ++i) {
    if (p.BoundaryPoints[i].X == x && p.BoundaryPoints[i].Y == y)
      return static_cast<std::int16_t>(i);
  }
  const std::int16_t i = p.Counts.PointCount++;
  p.BoundaryPoints[i].X = x;
  p.BoundaryPoints[i].Y = y;
  return i;
}

// Adds the segments of text to the chosen line table and rebuilds the
// point-to-line adjacency from that table, as the palettes do.
inline void AddSection(Project& p, std::string_view text, LineSet set = LineSet::Boundary) {
  LineTable& lines = set == LineSet::Terrain ? p.TerrainLines : p.BoundaryLines;
  std::int16_t& count = set == LineSet::Terrain ? p.Counts.TerrainLineCount : p.Counts.LineCount;
  std::stringstream segments{std::string(text)};
  std::string segment;
  while (std::getline(segments, segment, ';')) {
    std::istringstream in(segment);
    double x1, y1, x2, y2;
    if (!(in >> x1 >> y1 >> x2 >> y2)) continue;
    const std::int16_t a = PointAt(p, x1, y1);
    const std::int16_t b = PointAt(p, x2, y2);
    lines[count++] = {a, b};
  }
  RebuildLineIds(p, set);
}

// A closed chain through the given points, as section text.
inline std::string Ring(const std::vector<std::pair<double, double>>& pts) {
  std::string text;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const auto& a = pts[i];
    const auto& b = pts[(i + 1) % pts.size()];
    text += Num(a.first) + " " + Num(a.second) + " " + Num(b.first) + " " + Num(b.second) + "; ";
  }
  return text;
}

// "(0,0) (0,10) (10,10) (10,0) @ (5,1)": vertices 0 .. n - 1 and the label.
inline std::string BlockText(const SectionBlock& b) {
  std::string text;
  for (int v = 0; v < b.VertexCount; ++v) {
    text += "(" + Num(b.VertexX[v]) + "," + Num(b.VertexY[v]) + ") ";
  }
  return text + "@ (" + Num(b.CentreX) + "," + Num(b.CentreY) + ")";
}

// The used blocks of a table, one per line.
inline std::vector<std::string> BlocksText(const BlockTable& t, int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(BlockText(t[i]));
  return out;
}

// Twice the signed area of the outline (shoelace): negative when the
// vertices run clockwise with y up.
inline double TwiceSignedArea(const SectionBlock& b) {
  double sum = 0;
  for (int v = 0; v < b.VertexCount; ++v) {
    sum += b.VertexX[v] * b.VertexY[v + 1] - b.VertexX[v + 1] * b.VertexY[v];
  }
  return sum;
}

struct SectionEditor {
  std::unique_ptr<Project> project = std::make_unique<Project>();
  ViewState view = TestView();
  PickState picks;
  std::vector<std::string> log;
  RecordingWindow window{&log};
  RecordingCanvas canvas{&log};
  ScriptedMessageBox messages{&log};
  BlockPorts ports{window, window, canvas, messages, window};

  float Px(double x) const { return static_cast<float>(ToPictureX(view, x)); }
  float Py(double y) const { return static_cast<float>(ToPictureY(view, y)); }
};

}  // namespace test
