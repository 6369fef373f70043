#include "kosmcalc/mainwin/drawing_layers.h"

namespace kosmcalc::mainwin {

namespace {
constexpr double kPositionReach = 500;  // m, position lines run from -500 to 500
}

// A dotted vertical line through every calculation position, its name at
// the top, 150 twips down. Leaves the line style dotted.
void DrawPositions(const Drawing& d) {
  const model::CalcConditions& c = d.project.Conditions;
  d.canvas.SetLineStyle(ports::LineStyle::Dotted);
  d.canvas.SetPenColour(kPositionColour);
  const int used = UsedEntries(d.project.Counts.PositionCount, model::kPositionSlots);
  for (int i = 0; i < used; ++i) {
    d.WorldLine(c.PositionX[i], -kPositionReach, c.PositionX[i], kPositionReach);
    d.canvas.Text(d.Map(c.PositionX[i], 0).x + 50, 150, c.PositionName[i]);
  }
}

// Each sheet pile as a vertical line from its top to its bottom level, in
// the current pen width.
void DrawSheetPiles(const Drawing& d) {
  const int used = UsedEntries(d.project.Counts.SheetPileCount, model::kSheetPileSlots);
  for (int i = 0; i < used; ++i) {
    const model::SheetPile& pile = d.project.SheetPiles[i];
    d.canvas.SetPenColour(kSheetPileColour);
    d.WorldLine(pile.X, pile.TopLevel, pile.X, pile.BottomLevel);
  }
}

}  // namespace kosmcalc::mainwin
