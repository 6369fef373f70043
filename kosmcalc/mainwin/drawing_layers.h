#pragma once
// The layers of the full section drawing, in the order the drawing calls
// them, and what they share. Each layer sets the drawing state it needs and
// leaves it set, so the order of the calls is part of the picture.
#include <cstdint>
#include <string>

#include "kosmcalc/mainwin/section_drawing.h"

namespace kosmcalc::mainwin {

// Colour numbers of the 16-colour palette.
inline constexpr int kBlack = 0;
inline constexpr int kDrainedClayColour = 3;
inline constexpr int kClayColour = 4;  // also the hatch of cut blocks
inline constexpr int kOtherSoilColour = 6;
inline constexpr int kEmbankmentColour = 7;
inline constexpr int kGridColour = 8;
inline constexpr int kTerrainColour = 10;  // also cut and embankment labels
inline constexpr int kBoundaryColour = 11;
inline constexpr int kPositionColour = 12;   // also the settled surface
inline constexpr int kSheetPileColour = 13;  // also soil-layer labels
inline constexpr int kHighlightColour = 14;  // marks, guide lines, loads

inline constexpr int kTextPoints = 9;
inline constexpr int kLabelPoints = 11;

// One full drawing: what it reads and where it draws.
struct Drawing {
  const model::Project& project;
  const model::ViewState& view;
  const model::PickState& picks;
  const DrawingWindowState& window;
  ports::Canvas& canvas;

  ports::TwipPoint Map(double x, double y) const { return model::ToWholeTwips(view, x, y); }
  // A line between two world points, m.
  void WorldLine(double x1, double y1, double x2, double y2) const {
    const ports::TwipPoint a = Map(x1, y1);
    const ports::TwipPoint b = Map(x2, y2);
    canvas.Line(a.x, a.y, b.x, b.y);
  }
};

// Entries 0 .. count - 1 of a table of `slots` entries; a count beyond the
// table (only a damaged file could give one) reads no further than the table.
inline int UsedEntries(std::int16_t count, int slots) {
  return count < 0 ? 0 : (count > slots ? slots : count);
}

// A number printed as a number: a blank or a minus sign before it, one blank
// after it (" 10 ", "-10 ").
std::string NumberText(double value);

void DrawBlockFills(const Drawing& d);  // soil layers, embankments (XOR), cuts
void DrawGrid(const Drawing& d);        // 10 m grid with its values
void DrawPositions(const Drawing& d);   // calculation positions
void DrawSheetPiles(const Drawing& d);
void DrawBoundaryPoints(const Drawing& d);
void DrawBoundaryLines(const Drawing& d);  // with marks and their extensions
void DrawTerrainLines(const Drawing& d);
void DrawGuideLines(const Drawing& d);      // intersection modes 18 to 20
void DrawLoads(const Drawing& d);           // strip, point, line loads
void DrawSettledSurface(const Drawing& d);  // with the position settlements
void DrawBlockLabels(const Drawing& d);     // K, M, S and the number

}  // namespace kosmcalc::mainwin
