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

class Pager {
 public:
  void NewSheet() {
    sheets_.emplace_back();
    y_ = kBodyTop;
    fresh_ = true;
    last_head_.reset();
  }

  void LayOutPage(const PageStrips& page) {
    if (sheets_.empty() || !fresh_) NewSheet();
    const std::vector<Strip>& strips = page.strips;
    for (std::size_t i = 0; i < strips.size(); ++i) {
      if (page.keep_lines[i]) KeepTogether(strips, i, *page.keep_lines[i]);
      const Strip& s = strips[i];
      if (s.kind == StripKind::Space && fresh_) continue;
      if (ChainHeight(strips, i) > Remaining() && !fresh_) {
        const std::optional<Strip> head = last_head_;
        NewSheet();
        if (s.kind == StripKind::Rows && head) Place(*head);
      }
      Place(s);
    }
  }

  std::vector<Sheet> TakeSheets() {
    if (sheets_.empty()) NewSheet();
    return std::move(sheets_);
  }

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
    AppendDrawing(sheets_.back(), s.drawing, y_);
    y_ += s.height;
    fresh_ = false;
    if (s.kind == StripKind::Head) {
      last_head_ = s;
    } else if (s.kind != StripKind::Rows) {
      last_head_.reset();
    }
  }

  std::vector<Sheet> sheets_;
  double y_ = kBodyTop;
  bool fresh_ = true;
  std::optional<Strip> last_head_;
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

DocumentLayout LayOutDocument(const ReportDocument& doc, FormLibrary& forms) {
  DocumentLayout layout;
  Pager pager;
  for (const ReportPage& page : doc.pages) {
    PageStrips strips;
    for (const ReportBlock& block : page.blocks) {
      BlockStrips b = StripsOfBlock(doc, block, forms);
      for (std::size_t k = 0; k < b.strips.size(); ++k) {
        strips.keep_lines.push_back(k == 0 ? block.keep_lines : std::nullopt);
        strips.strips.push_back(std::move(b.strips[k]));
      }
      auto& missing = layout.forms_without_template;
      if (b.form_without_template &&
          std::find(missing.begin(), missing.end(), *b.form_without_template) == missing.end()) {
        missing.push_back(*b.form_without_template);
      }
      for (int field : b.unplaced_fields) {
        const std::pair<std::string, int> entry{block.form, field};
        auto& unplaced = layout.unplaced_fields;
        if (std::find(unplaced.begin(), unplaced.end(), entry) == unplaced.end()) {
          unplaced.push_back(entry);
        }
      }
    }
    pager.LayOutPage(strips);
  }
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

}  // namespace report_viewer
