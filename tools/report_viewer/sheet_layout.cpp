#include "tools/report_viewer/sheet_layout.h"

#include <algorithm>
#include <optional>

#include "tools/report_viewer/block_strips.h"

namespace report_viewer {
namespace {

constexpr double kHeaderTop = 100;
constexpr double kHeaderHeight = 60;
constexpr double kHeaderRule = 172;
constexpr double kFooterTop = kSheetHeight - 90;
constexpr double kFooterHeight = 40;

// The strips of one report page, with the reserve records of its blocks.
struct PageStrips {
  std::vector<Strip> strips;
  std::vector<std::optional<int>> keep_lines;  // per strip: a block's reserve, on its first strip
};

// Pages the strips of a report onto sheets. A pager that only counts
// decides the same breaks from the same strips but puts none of them on a
// sheet: it holds one report page's strips at a time instead of every
// sheet. The strips, drawings included, are built either way, so a count
// takes most of the time of a full layout.
class Pager {
 public:
  explicit Pager(bool draw) : draw_(draw) {}

  void NewSheet() {
    if (draw_) sheets_.emplace_back();
    ++count_;
    y_ = kBodyTop;
    fresh_ = true;
    last_head_ = nullptr;
  }

  void LayOutPage(const PageStrips& page) {
    if (count_ == 0 || !fresh_) NewSheet();
    last_head_ = nullptr;
    const std::vector<Strip>& strips = page.strips;
    for (std::size_t i = 0; i < strips.size(); ++i) {
      if (page.keep_lines[i]) KeepTogether(strips, i, *page.keep_lines[i]);
      const Strip& s = strips[i];
      if (s.kind == StripKind::Space && fresh_) continue;
      if (ChainHeight(strips, i) > Remaining() && !fresh_) {
        const Strip* head = last_head_;
        NewSheet();
        if (s.kind == StripKind::Rows && head) Place(*head);
      }
      Place(s);
    }
  }

  // The sheets (at least one); none from a pager that only counts.
  std::vector<Sheet> TakeSheets() {
    if (count_ == 0) NewSheet();
    return std::move(sheets_);
  }
  int Count() const { return std::max(count_, 1); }

 private:
  double Remaining() const { return kBodyBottom - y_; }

  // A strip and the strips it keeps with: a heading is never last on a sheet.
  static double ChainHeight(const std::vector<Strip>& strips, std::size_t i) {
    double h = 0;
    for (std::size_t j = i; j < strips.size(); ++j) {
      h += strips[j].height;
      if (!strips[j].keep_with_next) break;
    }
    return h;
  }

  // Starts a new sheet when the next lines (counted by the reserve record)
  // do not fit on this one but would fit on an empty one.
  void KeepTogether(const std::vector<Strip>& strips, std::size_t i, int lines) {
    double h = 0;
    int counted = 0;
    for (std::size_t j = i; j < strips.size() && counted < lines; ++j) {
      h += strips[j].height;
      counted += strips[j].lines;
    }
    if (!fresh_ && h > Remaining() && h <= kBodyHeight) NewSheet();
  }

  void Place(const Strip& s) {
    if (draw_) AppendDrawing(sheets_.back(), s.drawing, y_);
    y_ += s.height;
    fresh_ = false;
    if (s.kind == StripKind::Head) {
      last_head_ = &s;
    } else if (s.kind != StripKind::Rows) {
      last_head_ = nullptr;
    }
  }

  bool draw_;
  std::vector<Sheet> sheets_;
  int count_ = 0;
  double y_ = kBodyTop;
  bool fresh_ = true;
  // The column labels of the table running on, within the page paged.
  const Strip* last_head_ = nullptr;
};

void AddRunningHeader(const ReportDocument& doc, int sheet, int sheets, Sheet& out) {
  std::string stamp = "作成 " + StampText(doc.stamp);
  // The check list's stamp text is the project's file title.
  if (doc.kind == ReportKind::CheckList && !TrimBlanks(doc.stamp_text).empty()) {
    stamp += "　" + std::string(TrimBlanks(doc.stamp_text));
  }
  const double third = kBodyWidth / 3;
  out.texts.push_back({{kBodyLeft, kHeaderTop, third * 1.4, kHeaderHeight},
                       doc.title,
                       TextStyle::Header,
                       Align::Left});
  out.texts.push_back({{kBodyLeft + third * 1.4, kHeaderTop, third, kHeaderHeight},
                       stamp,
                       TextStyle::Footer,
                       Align::Centre});
  out.texts.push_back({{kBodyLeft + third * 2.4, kHeaderTop, third * 0.6, kHeaderHeight},
                       SheetNumberText(sheet, sheets),
                       TextStyle::Footer,
                       Align::Right});
  out.lines.push_back({kBodyLeft, kHeaderRule, kBodyLeft + kBodyWidth, kHeaderRule, 3});
  out.texts.push_back({{kBodyLeft, kFooterTop, kBodyWidth, kFooterHeight},
                       doc.file_name,
                       TextStyle::Footer,
                       Align::Left});
}

}  // namespace

std::string SheetNumberText(int sheet, int sheets) {
  return "ページ " + std::to_string(sheet) + " / " + std::to_string(sheets);
}

namespace {

// Pages doc's strips with pager; what the layout reports of the forms goes
// to layout when given.
void PageDocument(const ReportDocument& doc, FormLibrary& forms, Pager& pager,
                  DocumentLayout* layout) {
  for (const ReportPage& page : doc.pages) {
    PageStrips strips;
    for (const ReportBlock& block : page.blocks) {
      BlockStrips b = StripsOfBlock(doc, block, forms);
      for (std::size_t k = 0; k < b.strips.size(); ++k) {
        strips.keep_lines.push_back(k == 0 ? block.keep_lines : std::nullopt);
        strips.strips.push_back(std::move(b.strips[k]));
      }
      if (!layout) continue;
      auto& missing = layout->forms_without_template;
      if (b.form_without_template &&
          std::find(missing.begin(), missing.end(), *b.form_without_template) == missing.end()) {
        missing.push_back(*b.form_without_template);
      }
      for (int field : b.unplaced_fields) {
        const std::pair<std::string, int> entry{block.form, field};
        auto& unplaced = layout->unplaced_fields;
        if (std::find(unplaced.begin(), unplaced.end(), entry) == unplaced.end()) {
          unplaced.push_back(entry);
        }
      }
    }
    pager.LayOutPage(strips);
  }
}

}  // namespace

DocumentLayout LayOutDocument(const ReportDocument& doc, FormLibrary& forms) {
  DocumentLayout layout;
  Pager pager(true);
  PageDocument(doc, forms, pager, &layout);
  layout.sheets = pager.TakeSheets();
  if (doc.pages.empty()) {
    layout.sheets.front().texts.push_back({{kBodyLeft, kBodyTop, kBodyWidth, kTextHeight},
                                           "この帳票にはページがありません。",
                                           TextStyle::Body,
                                           Align::Left});
  }
  const int count = static_cast<int>(layout.sheets.size());
  for (int k = 0; k < count; ++k) AddRunningHeader(doc, k + 1, count, layout.sheets[k]);
  return layout;
}

int CountSheets(const ReportDocument& doc, FormLibrary& forms) {
  Pager pager(false);
  PageDocument(doc, forms, pager, nullptr);
  return pager.Count();
}

}  // namespace report_viewer
