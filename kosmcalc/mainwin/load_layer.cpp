#include <array>
#include <span>

#include "common/format.h"
#include "kosmcalc/mainwin/drawing_layers.h"

namespace kosmcalc::mainwin {

namespace {

using ports::FillStyle;

// Symbol heights, m of the section per unit of load.
constexpr double kStripHeight = 0.1;      // per kN/m2
constexpr double kPointHeight = 0.01;     // per kN
constexpr double kLineHeight = 0.1;       // per kN/m
constexpr double kTriangleHalfWidth = 1;  // m

void FillSymbol(const Drawing& d, ports::FillStyle style,
                std::span<const ports::TwipPoint> vertices) {
  d.canvas.SetFillColour(kHighlightColour);
  d.canvas.SetFillStyle(style);
  d.canvas.Polygon(vertices);
}

// A band standing on the strip's two end points, 0.1 m high per kN/m2; the
// value 450 twips left of its middle and 200 twips above its higher end.
void DrawStripLoad(const Drawing& d, const model::LoadItem& load) {
  const double h = kStripHeight * load.Value;
  const std::array<ports::TwipPoint, 4> band = {
      d.Map(load.X1, load.Y1), d.Map(load.X1, load.Y1 + h), d.Map(load.X2, load.Y2 + h),
      d.Map(load.X2, load.Y2)};
  FillSymbol(d, ports::FillStyle::VerticalLines, band);
  const double high_end = load.Y1 > load.Y2 ? load.Y1 : load.Y2;
  const ports::TwipPoint at = d.Map((load.X1 + load.X2) * 0.5, high_end + h);
  d.canvas.Text(at.x - 450, at.y - 200, common::FormatMask(load.Value, "#0.000") + "kN/m2");
}

// A triangle 2 m wide with its tip at the load point and its base
// `height_per_unit` m per unit of load above it (below it for a negative
// load); the value 350 twips left of the tip and 200 twips above the base.
void DrawTriangleLoad(const Drawing& d, const model::LoadItem& load, double height_per_unit,
                      const char* unit) {
  const double base = load.Y1 + height_per_unit * load.Value;
  const std::array<ports::TwipPoint, 3> triangle = {d.Map(load.X1, load.Y1),
                                                    d.Map(load.X1 - kTriangleHalfWidth, base),
                                                    d.Map(load.X1 + kTriangleHalfWidth, base)};
  FillSymbol(d, ports::FillStyle::HorizontalLines, triangle);
  const ports::TwipPoint at = d.Map(load.X1, base);
  d.canvas.Text(at.x - 350, at.y - 200, common::FormatMask(load.Value, "#0.000") + unit);
}

}  // namespace

// Strip, point and line loads in this order, in colour 14 with the pen as
// the earlier layers left it (width 1, solid, copy). The fill of the last
// symbol stays set.
void DrawLoads(const Drawing& d) {
  const model::Project& p = d.project;
  d.canvas.SetPenColour(kHighlightColour);
  const int strips = UsedEntries(p.Counts.StripLoadCount, model::kLoadSlots);
  for (int i = 0; i < strips; ++i) DrawStripLoad(d, p.StripLoads[i]);
  const int points = UsedEntries(p.Counts.PointLoadCount, model::kLoadSlots);
  for (int i = 0; i < points; ++i) DrawTriangleLoad(d, p.PointLoads[i], kPointHeight, "kN");
  const int lines = UsedEntries(p.Counts.LineLoadCount, model::kLoadSlots);
  for (int i = 0; i < lines; ++i) DrawTriangleLoad(d, p.LineLoads[i], kLineHeight, "kN/m");
}

}  // namespace kosmcalc::mainwin
