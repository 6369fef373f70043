/*
 * Turns one report block into strips, choosing among three layouts. A check-list page gives the
 * report heading and its own lines. A form with a template is laid out by it, either in full-width
 * bands or beside the plot. A form without one shows its fields as a number-and-value table under
 * a line that says why. While template text is filled, the `used` set collects every field number
 * the text refers to, and AddUnplaced then lists the block's other fields. The plot, when not
 * already drawn beside the lines, and any plot problem always come last.
 */
#include "tools/report_viewer/block_strips.h"

#include <algorithm>
#include <set>

#include "tools/report_viewer/plot_extent.h"
#include "tools/report_viewer/table_run.h"
#include "tools/report_viewer/viewer_problems.h"

namespace report_viewer {
namespace {

// The gap is both the plot's y offset inside its strip and part of the strip's height. PlotBox
// leaves room for it twice, so a plot strip never exceeds the body height.
constexpr double kPlotGap = 20;    // above and below a plot
constexpr double kBesideGap = 40;  // between a plot and the lines beside it
// Template columns of the number and value columns of the field-list table.
constexpr int kFieldListWidths[] = {8, 60};

// Field n of the block as shown: superscripts turned, the blanks that align
// it in the file dropped (the layout aligns it). The last record of a
// number wins, as it would overwrite the others on a form.
std::string FieldText(const ReportBlock& block, int n) {
  // Scanning from the back makes the last record of a number win: records 5:"A" then 5:"B" give
  // "B". A number with no record gives an empty string.
  for (auto it = block.fields.rbegin(); it != block.fields.rend(); ++it) {
    if (it->number == n) return std::string(TrimBlanks(DisplayText(it->text)));
  }
  return {};
}

// Every {nn} mark in the text counts as placed, even when the block has no record of that number.
std::string Filled(std::string_view text, const ReportBlock& block, std::set<int>& used) {
  for (int n : FieldsIn(text)) used.insert(n);
  return FillFields(text, [&block](int n) { return FieldText(block, n); });
}

// A single-line strip whose one text box starts at x and fills the strip's height.
Strip TextStrip(std::string text, TextStyle style, double height, double x, double width) {
  Strip s;
  s.height = height;
  s.lines = 1;
  s.drawing.texts.push_back({{x, 0, width, height}, std::move(text), style, Align::Left});
  return s;
}

// The lines of a template in the band from x, width wide.
std::vector<Strip> TemplateStrips(const FormTemplate& form, const ReportBlock& block, double x,
                                  double width, std::set<int>& used) {
  std::vector<Strip> strips;
  const std::vector<TemplateLine>& lines = form.lines;
  // Each case advances i itself, because a table run consumes several lines at once.
  for (std::size_t i = 0; i < lines.size();) {
    const TemplateLine& line = lines[i];
    switch (line.kind) {
      case TemplateLineKind::Title: {
        Strip s =
            TextStrip(Filled(line.text, block, used), TextStyle::Title, kTitleHeight, x, width);
        // A title must not end a sheet, so the paging keeps it with the strip that follows.
        s.keep_with_next = true;
        strips.push_back(std::move(s));
        ++i;
        break;
      }
      case TemplateLineKind::Text:
        strips.push_back(
            TextStrip(Filled(line.text, block, used), TextStyle::Body, kTextHeight, x, width));
        ++i;
        break;
      case TemplateLineKind::Note:
        strips.push_back(
            TextStrip(Filled(line.text, block, used), TextStyle::Note, kNoteHeight, x, width));
        ++i;
        break;
      case TemplateLineKind::Space: {
        Strip s;
        s.kind = StripKind::Space;
        // The height scales with the count: "space 3" gives 3 × 36 = 108.
        s.height = kSpaceHeight * line.count;
        s.lines = line.count;
        strips.push_back(std::move(s));
        ++i;
        break;
      }
      case TemplateLineKind::Head:
      case TemplateLineKind::Row: {
        // A run of table lines stays in one strip: cells may join across them.
        std::size_t end = i;
        // Gathers the whole run of consecutive Head and Row lines. With Head, Row, Row, Text
        // starting at i, the run holds 3 lines and i jumps to the Text line.
        while (end < lines.size() && (lines[end].kind == TemplateLineKind::Head ||
                                      lines[end].kind == TemplateLineKind::Row)) {
          ++end;
        }
        std::vector<const TemplateLine*> run;
        for (std::size_t k = i; k < end; ++k) run.push_back(&lines[k]);
        strips.push_back(TableRunStrip(
            run, x, [&](std::string_view text) { return Filled(text, block, used); }));
        i = end;
        break;
      }
    }
  }
  return strips;
}

// The numbered fields as a table of number and value: what a form without
// a template shows.
std::vector<Strip> FieldListStrips(const ReportBlock& block, const std::string& why) {
  std::vector<Strip> strips;
  // The reason line comes first and is kept even when the block has no fields.
  strips.push_back(TextStrip(why, TextStyle::Problem, kTextHeight, kBodyLeft, kBodyWidth));
  if (block.fields.empty()) return strips;
  TemplateLine head;
  head.kind = TemplateLineKind::Head;
  // Each row below copies this head, so every line of the table shares the same two widths.
  head.widths.assign(std::begin(kFieldListWidths), std::end(kFieldListWidths));
  head.cells = {{CellJoin::None, "番号"}, {CellJoin::None, "値"}};
  // Values go in literally, so a {nn} inside a field's text is not filled a second time.
  auto as_is = [](std::string_view text) { return std::string(text); };
  Strip head_strip = TableRunStrip({&head}, kBodyLeft, as_is);
  strips.push_back(std::move(head_strip));
  for (const FieldValue& f : block.fields) {
    TemplateLine row = head;
    row.kind = TemplateLineKind::Row;
    // Numbers are padded to two digits, so 7 shows as "07".
    row.cells = {{CellJoin::None, (f.number < 10 ? "0" : "") + std::to_string(f.number)},
                 {CellJoin::None, std::string(TrimBlanks(DisplayText(f.text)))}};
    strips.push_back(TableRunStrip({&row}, kBodyLeft, as_is));
  }
  return strips;
}

// The plot at the shared scale, narrowed to width and to a sheet's body.
Box PlotBox(const reportdata::PzkFile& plot, double width) {
  // The scale is the smallest of three: the shared scale, the fit to width, and the fit to the
  // body height less both gaps. For example, a plot 9000 units wide given the full body width gets
  // half the shared scale, since kBodyWidth / 9000 is half of kBodyWidth / 4500.
  const PlotExtent e = PlotExtentOf(plot);
  double scale = kPlotScale;
  scale = std::min(scale, width / e.Width());
  scale = std::min(scale, (kBodyHeight - 2 * kPlotGap) / e.Height());
  // The box is sized only, at the origin; callers position it.
  return {0, 0, e.Width() * scale, e.Height() * scale};
}

Strip PlotStrip(const std::shared_ptr<const reportdata::PzkFile>& plot) {
  Box box = PlotBox(*plot, kBodyWidth);
  // Centred across the body, one gap below the strip's top.
  box.x = kBodyLeft + (kBodyWidth - box.w) / 2;
  box.y = kPlotGap;
  Strip s;
  s.height = box.h + 2 * kPlotGap;
  s.lines = 1;
  s.drawing.plots.push_back({box, plot});
  return s;
}

// Template lines beside the plot in one strip, the plot taking its share
// of the width on its side.
Strip BesideStrip(const FormTemplate& form, const ReportBlock& block, std::set<int>& used) {
  // The plot's share of the body: at 30 percent it takes 0.3 × kBodyWidth.
  const double plot_width = kBodyWidth * form.plot.percent / 100.0;
  Box box = PlotBox(*block.plot_data, plot_width);
  const bool left = form.plot.place == PlotPlace::Left;
  // The lines take the side away from the plot, with kBesideGap between them and the plot.
  const double lines_x = left ? kBodyLeft + plot_width + kBesideGap : kBodyLeft;
  const double lines_width = kBodyWidth - plot_width - kBesideGap;
  // The plot is centred within its own share, which may be wider than the scaled plot.
  box.x = left ? kBodyLeft + (plot_width - box.w) / 2
               : kBodyLeft + kBodyWidth - plot_width + (plot_width - box.w) / 2;
  box.y = kPlotGap;
  Strip s;
  s.drawing.plots.push_back({box, block.plot_data});
  double y = kPlotGap;
  // The template strips are stacked from one gap below the top. Each strip's drawing is shifted
  // down by the height of those before it, and their line counts are summed.
  for (Strip& part : TemplateStrips(form, block, lines_x, lines_width, used)) {
    AppendDrawing(s.drawing, part.drawing, y);
    y += part.height;
    s.lines += part.lines;
  }
  // The strip is as tall as the taller of the plot with its gaps and the stacked lines with a
  // bottom gap.
  s.height = std::max(box.h + 2 * kPlotGap, y + kPlotGap);
  return s;
}

// The heading record titles the first page; the running header names the
// report on every sheet.
std::vector<Strip> CheckListStrips(const ReportDocument& doc, const ReportBlock& block) {
  std::vector<Strip> strips;
  // Compares addresses, so block must be an element of doc itself and not a copy; doc must have at
  // least one page with a block.
  const bool first = &block == &doc.pages.front().blocks.front();
  if (first && !doc.heading.empty()) {
    Strip title = TextStrip(doc.heading, TextStyle::Title, kTitleHeight, kBodyLeft, kBodyWidth);
    title.keep_with_next = true;
    strips.push_back(std::move(title));
  }
  for (const std::string& line : block.page_lines) {
    strips.push_back(TextStrip(line, TextStyle::Mono, kMonoHeight, kBodyLeft, kBodyWidth));
  }
  return strips;
}

// Lists the fields that no template text referred to. Each number appears once, even when the
// block repeats it, and the numbers are also recorded in unplaced_fields.
void AddUnplaced(const ReportBlock& block, const std::set<int>& used, BlockStrips& out) {
  std::string list;
  for (const FieldValue& f : block.fields) {
    if (used.contains(f.number) || std::find(out.unplaced_fields.begin(), out.unplaced_fields.end(),
                                             f.number) != out.unplaced_fields.end()) {
      continue;
    }
    out.unplaced_fields.push_back(f.number);
    list += (f.number < 10 ? "　0" : "　") + std::to_string(f.number) + "：" +
            std::string(TrimBlanks(DisplayText(f.text)));
  }
  // No strip is added when every field was placed.
  if (!list.empty()) {
    out.strips.push_back(
        TextStrip("様式にない項目" + list, TextStyle::Problem, kNoteHeight, kBodyLeft, kBodyWidth));
  }
}

}  // namespace

BlockStrips StripsOfBlock(const ReportDocument& doc, const ReportBlock& block, FormLibrary& forms) {
  BlockStrips out;
  auto add = [&out](std::vector<Strip> strips) {
    for (Strip& s : strips) out.strips.push_back(std::move(s));
  };
  // Only a check-list document's blocks that name a form are laid out as pages. Its blocks without
  // a form name fall through to the field path below.
  const bool check_list_page = doc.kind == ReportKind::CheckList && !block.form.empty();
  bool plot_done = false;
  if (check_list_page) {
    add(CheckListStrips(doc, block));
    if (block.page_problem) {
      out.strips.push_back(TextStrip(ProblemText(*block.page_problem), TextStyle::Problem,
                                     kTextHeight, kBodyLeft, kBodyWidth));
    }
  } else if (!block.form.empty() || !block.fields.empty()) {
    // A block with fields but no form name gets a default problem, which marks it missing and
    // sends it to the field list. Being static, it outlives the reference taken from it, just as
    // the cache's entries do.
    static const std::variant<FormTemplate, TemplateProblem> kNoForm = TemplateProblem{};
    // The reference returned by Find points into the library's map, so it stays valid while forms
    // lives.
    const auto& found = block.form.empty() ? kNoForm : forms.Find(block.form);
    if (const auto* form = std::get_if<FormTemplate>(&found)) {
      std::set<int> used;
      // The plot goes beside the lines only when the template places it left or right; otherwise
      // it follows the template strips.
      if (block.plot_data && form->plot.place != PlotPlace::Below) {
        out.strips.push_back(BesideStrip(*form, block, used));
        plot_done = true;
      } else {
        add(TemplateStrips(*form, block, kBodyLeft, kBodyWidth, used));
      }
      // Runs after the template strips, so the list of unplaced fields appears beneath them.
      AddUnplaced(block, used, out);
    } else {
      // The form name is recorded as given; it is empty when the block had fields but named no
      // form.
      out.form_without_template = block.form;
      add(FieldListStrips(block, FieldListText(block.form, std::get<TemplateProblem>(found))));
    }
  }
  // Check-list pages and field lists also get their plot here, after everything else.
  if (block.plot_data && !plot_done) out.strips.push_back(PlotStrip(block.plot_data));
  if (block.plot_problem) {
    out.strips.push_back(TextStrip(ProblemText(*block.plot_problem), TextStyle::Problem,
                                   kTextHeight, kBodyLeft, kBodyWidth));
  }
  return out;
}

}  // namespace report_viewer
