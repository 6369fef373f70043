#include "kosmcalc/mainwin/drawing_layers.h"

namespace kosmcalc::mainwin {

namespace {
constexpr int kGridReach = 500;  // m, the grid spans -500..500 both ways
constexpr int kGridStep = 10;    // m
}  // namespace

// Grid lines every 10 m from -500 to 500 m, in the current pen width and
// style, each with its value: x values along the top edge 50 twips right of
// their line, y values along the left edge 50 twips below theirs.
void DrawGrid(const Drawing& d) {
  d.canvas.SetPenColour(kGridColour);
  for (int x = -kGridReach; x <= kGridReach; x += kGridStep) {
    d.WorldLine(x, -kGridReach, x, kGridReach);
    d.canvas.Text(d.Map(x, 0).x + 50, 0, NumberText(x));
  }
  for (int y = -kGridReach; y <= kGridReach; y += kGridStep) {
    d.WorldLine(-kGridReach, y, kGridReach, y);
    d.canvas.Text(0, d.Map(0, y).y + 50, NumberText(y));
  }
}

}  // namespace kosmcalc::mainwin
