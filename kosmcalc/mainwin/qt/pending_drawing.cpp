/*
 * Clears the canvas, then draws the section's boundary in two passes with copy mode, a solid
 * one-pixel pen and no fill. Lines come first in kWhite, then the points as kYellow circles of
 * kPointRadius on top. Every position is mapped to whole twips through the view.
 */
#include "kosmcalc/mainwin/qt/pending_drawing.h"

namespace kosmcalc::mainwin::qt {

namespace {

constexpr int kWhite = 15;
constexpr int kYellow = 14;
constexpr int kPointRadius = 30;  // twips

}  // namespace

void DrawSectionOutline(const model::Project& project, const model::ViewState& view,
                        model::Canvas& canvas) {
  canvas.SetMixMode(model::MixMode::Copy);
  canvas.SetLineStyle(model::LineStyle::Solid);
  canvas.SetPenWidth(1);
  canvas.SetFillStyle(model::FillStyle::Transparent);
  canvas.Clear();
  const auto& points = project.BoundaryPoints;
  const int point_count = project.Counts.PointCount;
  auto in_use = [&](int index) { return index >= 0 && index < point_count; };
  canvas.SetPenColour(kWhite);
  for (int i = 0; i < project.Counts.LineCount; ++i) {
    const auto& line = project.BoundaryLines[static_cast<std::size_t>(i)];
    // A line whose start or end index is negative, or at or past PointCount, is skipped so no
    // point is read out of range.
    if (!in_use(line.StartPoint) || !in_use(line.EndPoint)) continue;
    const auto& a = points[static_cast<std::size_t>(line.StartPoint)];
    const auto& b = points[static_cast<std::size_t>(line.EndPoint)];
    const model::TwipPoint p = model::ToWholeTwips(view, a.X, a.Y);
    const model::TwipPoint q = model::ToWholeTwips(view, b.X, b.Y);
    canvas.Line(p.x, p.y, q.x, q.y);
  }
  canvas.SetPenColour(kYellow);
  for (int i = 0; i < point_count; ++i) {
    const auto& point = points[static_cast<std::size_t>(i)];
    const model::TwipPoint p = model::ToWholeTwips(view, point.X, point.Y);
    canvas.Circle(p.x, p.y, kPointRadius);
  }
}

}  // namespace kosmcalc::mainwin::qt
