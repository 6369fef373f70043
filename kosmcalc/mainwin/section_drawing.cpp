#include "kosmcalc/mainwin/section_drawing.h"

#include "kosmcalc/mainwin/drawing_layers.h"

namespace kosmcalc::mainwin {

namespace {

using ports::FillStyle;
using ports::LineStyle;
using ports::MixMode;

bool IsPointIndex(std::int16_t i) {
  return i >= 0 && i < model::kPointSlots;
}

// While a line chain is added and its start point is picked, a paint only
// moves the band from the start point to the cursor: drawing the old band a
// second time in XOR erases it. Pen colour, width and style stay as set
// (after a full drawing colour 11, width 1, solid).
void MoveRubberBand(const model::BoundaryPoint& start, model::ViewState& view,
                    ports::Canvas& canvas) {
  canvas.SetMixMode(ports::MixMode::Xor);
  const ports::TwipPoint p = model::ToWholeTwips(view, start.X, start.Y);
  const ports::TwipPoint old_end = model::ToWholeTwips(view, view.RubberX, view.RubberY);
  canvas.Line(p.x, p.y, old_end.x, old_end.y);
  const ports::TwipPoint new_end = model::ToWholeTwips(view, view.CursorX, view.CursorY);
  canvas.Line(p.x, p.y, new_end.x, new_end.y);
  view.RubberX = view.CursorX;
  view.RubberY = view.CursorY;
}

void DrawEverything(const model::Project& project, model::ViewState& view,
                    const model::PickState& picks, const DrawingWindowState& window,
                    ports::Canvas& canvas) {
  canvas.Clear();
  view.PointHighlightShown = false;
  // The next rubber band starts with length 0 at the picked point.
  if (IsPointIndex(picks.PickedIndex)) {
    const model::BoundaryPoint& p = project.BoundaryPoints[picks.PickedIndex];
    view.RubberX = p.X;
    view.RubberY = p.Y;
  }

  const Drawing d{project, view, picks, window, canvas};
  DrawBlockFills(d);
  canvas.SetFillColour(kBlack);
  canvas.SetFillStyle(ports::FillStyle::Transparent);
  canvas.SetPenWidth(1);
  DrawGrid(d);
  DrawPositions(d);
  canvas.SetLineStyle(ports::LineStyle::Solid);
  canvas.SetPenWidth(3);
  DrawSheetPiles(d);
  canvas.SetPenWidth(1);
  DrawBoundaryPoints(d);
  DrawBoundaryLines(d);
  DrawTerrainLines(d);
  DrawGuideLines(d);
  DrawLoads(d);
  if (window.settled_surface_shown) DrawSettledSurface(d);
  DrawBlockLabels(d);

  // What the next paint and the procedures drawing between two paints start
  // from; mix mode, width, style and fill stay as the layers left them.
  canvas.SetPenColour(kBoundaryColour);
  canvas.SetFont(kTextPoints, false);
}

}  // namespace

PaintWay PaintSection(const model::Project& project, model::ViewState& view,
                      const model::PickState& picks, DrawingWindowState& window,
                      ports::Canvas& canvas) {
  const bool adding_lines =
      window.cmd_mode == model::CMD_LINE_ADD || window.cmd_mode == model::CMD_TERRAIN_ADD;
  if (adding_lines && picks.PickedIndex != -1) {
    if (window.picture_blank) {
      // XOR on a blank picture would leave the band alone on black: the
      // full drawing comes first, and it also does what a zoom asked for.
      if (window.old_mode == model::OLD_MODE_FULL_REDRAW) window.old_mode = 0;
    } else {
      // A picked index outside the point table moves no band.
      if (IsPointIndex(picks.PickedIndex)) {
        MoveRubberBand(project.BoundaryPoints[picks.PickedIndex], view, canvas);
      }
      // The first paint after a zoom that returned to this mode draws the
      // whole picture in the new view, once.
      if (window.old_mode != model::OLD_MODE_FULL_REDRAW) return PaintWay::RubberBand;
      window.old_mode = 0;
    }
  }
  DrawEverything(project, view, picks, window, canvas);
  return PaintWay::Full;
}

}  // namespace kosmcalc::mainwin
