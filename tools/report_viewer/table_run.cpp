/*
 * Draws a run of template table lines as one Strip. Each cell that starts a span gets four rules,
 * a shaded ground when its line is a head line, and its filled text inside the padding. Joined
 * cells are not drawn themselves; the cell that owns them widens right over Left joins and grows
 * down over Up joins. The strip's kind and keep_with_next follow from whether the lines are all
 * heads, all rows or mixed.
 */
#include "tools/report_viewer/table_run.h"

#include <cstddef>

namespace report_viewer {
namespace {

constexpr double kRuleWidth = 1.5;  // 0.15 mm
constexpr double kCellPadding = 6;  // between a cell's text and its rules
constexpr std::string_view kMark = "※";

void Rule(Sheet& d, double x1, double y1, double x2, double y2) {
  d.lines.push_back({x1, y1, x2, y2, kRuleWidth});
}

// Left edge of column c and right edge of column last of a line at x.
double ColumnLeft(const TemplateLine& line, std::size_t c, double x) {
  // Sums the widths of whole columns before c, so c may equal widths.size(); passing last + 1
  // gives the right edge of a span.
  for (std::size_t k = 0; k < c; ++k) x += line.widths[k] * kColumnWidth;
  return x;
}

}  // namespace

bool LooksNumeric(std::string_view t) {
  // The prefix, spaces, unit and sign are stripped in this order, so "※ -12.5m" becomes "12.5" and
  // passes, while "." or "1.2.3" fails.
  if (t.starts_with(kMark)) t.remove_prefix(kMark.size());
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  if (!t.empty() && (t.back() == 'm' || t.back() == '%')) t.remove_suffix(1);
  if (!t.empty() && (t.front() == '-' || t.front() == '+')) t.remove_prefix(1);
  bool digit = false;
  bool point = false;
  for (char c : t) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  // An empty or sign-only text has no digit and is not numeric.
  return digit;
}

Strip TableRunStrip(const std::vector<const TemplateLine*>& run, double x,
                    const std::function<std::string(std::string_view)>& fill) {
  Strip s;
  bool heads = true;
  bool rows = true;
  for (std::size_t r = 0; r < run.size(); ++r) {
    const TemplateLine& line = *run[r];
    const bool head = line.kind == TemplateLineKind::Head;
    // heads stays true only when every line of the run is a head line, rows only when none is.
    heads = heads && head;
    rows = rows && !head;
    for (std::size_t c = 0; c < line.cells.size(); ++c) {
      // A cell joined to a neighbour is covered by the span of the cell it joins.
      if (line.cells[c].join != CellJoin::None) continue;
      std::size_t last = c;
      while (last + 1 < line.cells.size() && line.cells[last + 1].join == CellJoin::Left) ++last;
      std::size_t bottom = r;
      // A following line with fewer than c + 1 cells ends the span downward.
      while (bottom + 1 < run.size() && run[bottom + 1]->cells.size() > c &&
             run[bottom + 1]->cells[c].join == CellJoin::Up) {
        ++bottom;
      }
      const double left = ColumnLeft(line, c, x);
      const double right = ColumnLeft(line, last + 1, x);
      const double top = r * kTableLineHeight;
      const double low = (bottom + 1) * kTableLineHeight;
      if (head) s.drawing.shades.push_back({{left, top, right - left, low - top}});
      // Each span draws all four of its rules, so an edge shared by two cells is drawn twice.
      Rule(s.drawing, left, top, right, top);
      Rule(s.drawing, left, low, right, low);
      Rule(s.drawing, left, top, left, low);
      Rule(s.drawing, right, top, right, low);
      std::string text = fill(line.cells[c].text);
      // An empty filled text still leaves the ruled, and possibly shaded, cell.
      if (text.empty()) continue;
      const Align align = head ? Align::Centre : LooksNumeric(text) ? Align::Right : Align::Centre;
      s.drawing.texts.push_back(
          {{left + kCellPadding, top, right - left - 2 * kCellPadding, low - top},
           std::move(text),
           head ? TextStyle::HeadCell : TextStyle::Cell,
           align});
    }
  }
  s.height = run.size() * kTableLineHeight;
  s.lines = static_cast<int>(run.size());
  s.kind = heads ? StripKind::Head : rows ? StripKind::Rows : StripKind::Other;
  s.keep_with_next = heads;
  return s;
}

}  // namespace report_viewer
