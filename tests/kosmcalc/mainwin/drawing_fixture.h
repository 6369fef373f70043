#pragma once
// A small section to draw: a fresh project, a fixed view, the pick state and
// the window state, drawn onto the recording canvas.
//
// The view puts world (0, 0) at 0.7 twips right of the left edge and 1000.7
// twips down, at 100 twips per m: X = 100 x + 0.7, Y = 1000.7 - 100 y, then
// truncated towards zero. So x = 4 gives 400 (not 401: no rounding), x = -1
// gives -99 (not -100: no floor), y = 2 gives 800.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kosmcalc/mainwin/section_drawing.h"
#include "tests/support/recording_canvas.h"

namespace test {

using namespace kosmcalc::model;
using kosmcalc::mainwin::DrawingWindowState;
using kosmcalc::mainwin::PaintSection;
using kosmcalc::mainwin::PaintWay;

inline ViewState DrawingView() {
  ViewState v;
  v.ViewXMin = -0.007;
  v.ViewYMax = 10.007;
  v.ViewScale = 100;
  v.PicWidth = 2000;
  v.PicHeight = 1500;
  return v;
}

struct DrawingFixture {
  std::unique_ptr<Project> project = std::make_unique<Project>();
  ViewState view = DrawingView();
  PickState picks;
  DrawingWindowState window{.cmd_mode = CMD_IDLE, .old_mode = 0, .settled_surface_shown = false};
  RecordingCanvas canvas;

  Project& p() { return *project; }

  std::int16_t AddPoint(double x, double y) {
    const std::int16_t i = p().Counts.PointCount++;
    p().BoundaryPoints[i].X = x;
    p().BoundaryPoints[i].Y = y;
    return i;
  }
  std::int16_t AddLine(std::int16_t a, std::int16_t b) {
    const std::int16_t i = p().Counts.LineCount++;
    p().BoundaryLines[i] = {a, b};
    return i;
  }
  std::int16_t AddTerrainLine(std::int16_t a, std::int16_t b) {
    const std::int16_t i = p().Counts.TerrainLineCount++;
    p().TerrainLines[i] = {a, b};
    return i;
  }
  // A used block with the outline (x0, y0) .. (x1, y1), clockwise with y up
  // and the closing copy, and its label point at (cx, cy).
  static SectionBlock& Box(BlockTable& table, std::int16_t& count, double x0, double y0, double x1,
                           double y1, double cx, double cy) {
    SectionBlock& b = table[count++];
    const double xs[] = {x0, x0, x1, x1, x0};
    const double ys[] = {y0, y1, y1, y0, y0};
    for (int v = 0; v < 5; ++v) {
      b.VertexX[v] = xs[v];
      b.VertexY[v] = ys[v];
    }
    b.VertexCount = 4;
    b.CentreX = cx;
    b.CentreY = cy;
    return b;
  }

  PaintWay Paint() { return PaintSection(*project, view, picks, window, canvas); }

  // The lines drawn, without the grid (colour 8, 202 lines and 202 values).
  std::vector<std::string> WithoutGrid() const {
    std::vector<std::string> out;
    for (const std::string& l : canvas.lines) {
      if (l.find(" pen=8 ") == std::string::npos) out.push_back(l);
    }
    return out;
  }
  std::vector<std::string> Containing(std::string_view part) const {
    std::vector<std::string> out;
    for (const std::string& l : canvas.lines) {
      if (l.find(part) != std::string::npos) out.push_back(l);
    }
    return out;
  }
};

}  // namespace test
