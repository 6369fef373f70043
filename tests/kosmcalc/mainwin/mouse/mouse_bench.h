#pragma once
// Test bench for the mouse on the section drawing: the section editor
// fixture (project from section text, a view of -100..100 m at 100 twips
// per m, recording fakes on one log) with the rest of the window's ports,
// and a driver that presses and moves the mouse in metres.
#include <string>
#include <vector>

#include "kosmcalc/mainwin/mouse_dispatch.h"
#include "kosmcalc/mainwin/paint_port.h"
#include "tests/kosmcalc/model/section_editor.h"
#include "tests/kosmcalc/support/recording_pan_bars.h"

namespace test {

using kosmcalc::mainwin::Click;
using kosmcalc::mainwin::MousePorts;

// Writes "paint" and, in place of the section drawing, does what its paint
// does in the line-adding modes with a chain point picked: the XOR band
// from the point to RubberX, RubberY is drawn again (which erases it), the
// band to CursorX, CursorY drawn, and the rubber end moved to the cursor.
class RubberBandPaint : public kosmcalc::mainwin::PaintPort {
 public:
  RubberBandPaint(std::vector<std::string>& log, const Project& project, ViewState& view,
                  const PickState& picks, const PickModePort& modes, ports::Canvas& canvas)
      : log_(log), project_(project), view_(view), picks_(picks), modes_(modes), canvas_(canvas) {}

  void Paint() override {
    log_.push_back("paint");
    const std::int16_t mode = modes_.cmd_mode();
    if ((mode != CMD_LINE_ADD && mode != CMD_TERRAIN_ADD) || picks_.PickedIndex < 0) return;
    const BoundaryPoint& p = project_.BoundaryPoints[picks_.PickedIndex];
    const ports::TwipPoint from = ToWholeTwips(view_, p.X, p.Y);
    const ports::TwipPoint old_end = ToWholeTwips(view_, view_.RubberX, view_.RubberY);
    const ports::TwipPoint new_end = ToWholeTwips(view_, view_.CursorX, view_.CursorY);
    canvas_.SetMixMode(ports::MixMode::Xor);
    canvas_.Line(from.x, from.y, old_end.x, old_end.y);
    canvas_.Line(from.x, from.y, new_end.x, new_end.y);
    view_.RubberX = view_.CursorX;
    view_.RubberY = view_.CursorY;
  }

 private:
  std::vector<std::string>& log_;
  const Project& project_;
  ViewState& view_;
  const PickState& picks_;
  const PickModePort& modes_;
  ports::Canvas& canvas_;
};

struct MouseBench : SectionEditor {
  RecordingPanBars pan_bars{&log};
  RubberBandPaint paint{log, *project, view, picks, window, canvas};
  MousePorts mouse{window, paint, window, window, window, window, pan_bars, canvas, messages};

  // The twips of a position in metres: whole numbers in the test view.
  Click At(std::int16_t buttons, double x, double y) const {
    return kosmcalc::mainwin::MakeClick(view, buttons, Px(x), Py(y));
  }
  void Down(std::int16_t buttons, double x, double y) {
    kosmcalc::mainwin::pic_gm_MouseDown(*project, view, picks, mouse, At(buttons, x, y));
  }
  void Move(double x, double y) {
    kosmcalc::mainwin::pic_gm_MouseMove(*project, view, picks, mouse, At(0, x, y));
  }
  // The log so far, emptied.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(log);
    return out;
  }
  // The messages shown so far, as the log has them.
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const std::string& line : log) {
      if (line.rfind("message ", 0) == 0) out.push_back(line);
    }
    return out;
  }
  std::string Point(int i) const {
    return "(" + Num(project->BoundaryPoints[i].X) + "," + Num(project->BoundaryPoints[i].Y) + ")";
  }
  std::string Lines(LineSet set = LineSet::Boundary) const {
    const LineTable& t = set == LineSet::Terrain ? project->TerrainLines : project->BoundaryLines;
    const int n =
        set == LineSet::Terrain ? project->Counts.TerrainLineCount : project->Counts.LineCount;
    std::string text;
    for (int i = 0; i < n; ++i) {
      if (!text.empty()) text += "; ";
      text += std::to_string(t[i].StartPoint) + "-" + std::to_string(t[i].EndPoint);
    }
    return text;
  }
};

}  // namespace test
