#include "common/format.h"
#include "kosmcalc/mainwin/drawing_layers.h"

namespace kosmcalc::mainwin {

namespace {
constexpr int kSurfaceDotRadius = 12;             // twips
constexpr double kLeastShownSettlement = 0.0005;  // m; this or less shows no value
constexpr int kSettlementTextRise = 300;          // twips above the picture's bottom edge
}  // namespace

// The settled ground surface as a small circle at every profile point
// (ground level less settlement, at the scale of the section), and under
// every calculation position its settlement near the bottom edge. The rows
// are read whether a calculation has run or not.
void DrawSettledSurface(const Drawing& d) {
  const model::Project& p = d.project;
  d.canvas.SetPenColour(kPositionColour);
  for (int j = 0; j < model::kProfileRows; ++j) {
    const model::ResultRow& row = p.ProfileResult[j];
    const ports::TwipPoint c = d.Map(row.X, row.GroundLevel - row.Settlement);
    d.canvas.Circle(c.x, c.y, kSurfaceDotRadius);
  }

  // A position's result row is the first with exactly its X and a
  // settlement above 0.0005 m; rows with its X and less settlement are passed
  // over, and a position without such a row shows nothing.
  const int positions = UsedEntries(p.Counts.PositionCount, model::kPositionSlots);
  for (int i = 0; i < positions; ++i) {
    const double x = p.Conditions.PositionX[i];
    for (int j = 0; j < model::kPositionResultRows; ++j) {
      const model::ResultRow& row = p.PositionResult[j];
      if (row.X == x && row.Settlement > kLeastShownSettlement) {
        d.canvas.Text(d.Map(x, 0).x + 50, d.view.PicHeight - kSettlementTextRise,
                      common::FormatMask(row.Settlement, "#0.000"));
        break;
      }
    }
  }
}

}  // namespace kosmcalc::mainwin
