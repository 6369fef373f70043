#include "kosmcalc/mainwin/mouse/show_point_info.h"

#include "kosmcalc/mainwin/mouse/coordinate_text.h"
#include "kosmcalc/mainwin/mouse/point_at.h"
#include "kosmcalc/model/point_search.h"

namespace kosmcalc::mainwin::mouse {

using namespace model;

namespace {

// The point's circle, in the canvas's mix mode; nothing for an index that
// names no entry of the point table.
void CircleAround(const Project& project, const ViewState& view, std::int16_t index,
                  ports::Canvas& canvas) {
  const BoundaryPoint* p = PointAt(project, index);
  if (!p) return;
  canvas.SetPenColour(kHighlightColour);
  const ports::TwipPoint t = ToWholeTwips(view, p->X, p->Y);
  canvas.Circle(t.x, t.y, kHighlightRadius);
}

}  // namespace

std::int16_t ShowPointInfo(Project& project, ViewState& view, PickState& picks,
                           const MousePorts& ports, const Click& click) {
  const std::int16_t mode = ports.modes.cmd_mode();
  if (project.Counts.PointCount < 1) return mode;

  ports::Canvas& canvas = ports.canvas;
  canvas.SetMixMode(ports::MixMode::Xor);
  // Only a highlight still on the picture is drawn again to remove it.
  if (picks.PickedIndex >= 0 && view.PointHighlightShown) {
    CircleAround(project, view, picks.PickedIndex, canvas);
  }
  view.PointHighlightShown = false;

  picks.PickedIndex = FindPointNear(project, click.metres.x, click.metres.y, kPointInfoTolerance);
  if (picks.PickedIndex < 0) return mode;

  CircleAround(project, view, picks.PickedIndex, canvas);
  view.PointHighlightShown = true;
  canvas.SetMixMode(ports::MixMode::Copy);
  canvas.SetPenColour(kPenAfterHighlight);
  const BoundaryPoint& p = project.BoundaryPoints[picks.PickedIndex];
  ports.status.SetPanelText(kPromptPanel, PointInfoText(picks.PickedIndex, p.X, p.Y));
  return mode;
}

}  // namespace kosmcalc::mainwin::mouse
