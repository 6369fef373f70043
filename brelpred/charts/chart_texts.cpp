/*
 * Places chart texts where they cover neither earlier texts nor the drawing. A text's ink is
 * measured at the origin, moved to a candidate place, then tested against the bounds, the boxes in
 * taken_ and those in drawing_. Draw records each drawn box in taken_, so the order of calls
 * decides which text yields. TicksShown thins tick labels to an evenly spaced subset.
 */
#include "brelpred/charts/chart_texts.h"

namespace brelpred::charts {

namespace {

// The ink of a text measured at (0, 0), moved to (x, y).
ChartRect Moved(ChartRect ink, double x, double y) {
  ink.left += x;
  ink.top += y;
  return ink;
}

}  // namespace

ChartRect ChartTexts::BoxOf(double x, double y, std::string_view text) const {
  return Moved(canvas_.TextInk(text), x, y);
}

// A box with neither width nor height passes at once; any other box must lie inside bounds_ and
// overlap no text already drawn.
bool ChartTexts::FreeOfTexts(const ChartRect& box) const {
  if (box.width <= 0 && box.height <= 0) return true;  // no glyphs, nothing to cover
  if (box.left < bounds_.left || box.top < bounds_.top || box.right() > bounds_.right() ||
      box.bottom() > bounds_.bottom())
    return false;
  for (const ChartRect& t : taken_)
    if (box.Overlaps(t)) return false;
  return true;
}

bool ChartTexts::Free(const ChartRect& box) const {
  if (!FreeOfTexts(box)) return false;
  if (box.width <= 0 && box.height <= 0) return true;
  for (const ChartRect& d : drawing_)
    if (box.Overlaps(d)) return false;
  return true;
}

// Tries the places in order: the first clear of texts and drawing, else the first clear of texts,
// else the first place. An empty list draws nothing.
ChartPoint ChartTexts::Draw(std::span<const ChartPoint> places, std::string_view text) {
  if (places.empty()) return {};
  // Measured once: only the place changes from one try to the next.
  const ChartRect ink = canvas_.TextInk(text);
  const auto first_where = [&](auto&& free) -> const ChartPoint* {
    for (const ChartPoint& p : places)
      if (free(Moved(ink, p.x, p.y))) return &p;
    return nullptr;
  };
  const ChartPoint* found = first_where([this](const ChartRect& b) { return Free(b); });
  if (!found) found = first_where([this](const ChartRect& b) { return FreeOfTexts(b); });
  const ChartPoint at = found ? *found : places.front();
  canvas_.Text(at.x, at.y, text);
  taken_.push_back(Moved(ink, at.x, at.y));
  return at;
}

std::vector<bool> ChartTexts::TicksShown(const std::vector<TickLabel>& labels) const {
  std::vector<ChartRect> boxes;
  std::vector<bool> free;
  for (const TickLabel& l : labels) {
    // Half the gap kept on either side, from its neighbours and from
    // whatever else it comes near.
    ChartRect box = BoxOf(l.x, l.y, l.text);
    if (box.width > 0) {
      box.left -= kTickGap / 2;
      box.width += kTickGap;
    }
    free.push_back(Free(box));
    boxes.push_back(box);
  }
  const std::size_t n = labels.size();
  std::vector<bool> shown(n, false);
  // Finds the smallest stride k at which each free label among every k-th, counted from the first,
  // clears the previous free one. If labels 0 and 1 clash, k = 2 tries labels 0, 2 and 4.
  for (std::size_t k = 1; k <= n; ++k) {
    const ChartRect* last = nullptr;
    bool apart = true;
    for (std::size_t i = 0; i < n && apart; i += k) {
      if (!free[i]) continue;
      if (last && last->Overlaps(boxes[i])) apart = false;
      last = &boxes[i];
    }
    if (!apart) continue;
    for (std::size_t i = 0; i < n; i += k) shown[i] = free[i];
    break;
  }
  return shown;
}

void DrawTicks(const std::vector<Tick>& ticks, ChartTexts& texts, ChartCanvas& canvas) {
  std::vector<TickLabel> labels;
  for (const Tick& t : ticks) labels.push_back(t.label);
  const std::vector<bool> shown = texts.TicksShown(labels);
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    const Tick& t = ticks[i];
    canvas.Line(t.x1, t.y1, t.x2, t.y2);
    if (shown[i]) texts.Draw(t.label.x, t.label.y, t.label.text);
  }
}

}  // namespace brelpred::charts
