/*
 * Parses a form template one line at a time. The first line must begin with the template mark.
 * Blank lines and lines whose first non-blank is '#' are skipped, and every other line starts with
 * a keyword. "columns" sets the widths that later head and row lines take, "plot" sets where the
 * plot goes, and the content keywords each append a TemplateLine. Any error throws TemplateError
 * carrying the current line number. FieldAt and FieldsIn find the {nn} marks that layout fills in.
 */
#include "tools/report_viewer/form_template.h"

#include <array>
#include <charconv>
#include <numeric>

namespace report_viewer {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view s) {
  const std::size_t first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // Returns an empty view for a line that is all blanks.
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

std::optional<int> Number(std::string_view word) {
  int value = 0;
  // The whole word must be a number: "12a" and "" fail. A form such as "-3" parses, but every
  // caller rejects values below 1.
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  // Runs of spaces and tabs count as one separator.
  while (!(s = Trim(s)).empty()) {
    const std::size_t end = s.find_first_of(kBlanks);
    words.push_back(s.substr(0, end));
    if (end == std::string_view::npos) break;
    s.remove_prefix(end);
  }
  return words;
}

struct Keyword {
  std::string_view word;
  TemplateLineKind kind;
};
// Keywords match only in lower case.
constexpr std::array<Keyword, 6> kLineKeywords{{
    {"title", TemplateLineKind::Title},
    {"text", TemplateLineKind::Text},
    {"note", TemplateLineKind::Note},
    {"space", TemplateLineKind::Space},
    {"head", TemplateLineKind::Head},
    {"row", TemplateLineKind::Row},
}};

// Reads one template line after its keyword; widths are those of the last
// "columns" line.
class Parser {
 public:
  FormTemplate Parse(std::string_view text) {
    int number = 0;
    while (!text.empty()) {
      const std::size_t end = text.find('\n');
      std::string_view line = text.substr(0, end);
      // A last line without a newline is still read, and a CR before the newline is dropped.
      text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
      if (line.ends_with('\r')) line.remove_suffix(1);
      // Set before any check, so every Fail reports this line.
      line_ = ++number;
      if (number == 1) {
        if (!line.starts_with(kTemplateMagic)) Fail("1 行目が「#form」ではありません");
        continue;
      }
      if (Trim(line).empty() || Trim(line).starts_with('#')) continue;
      Line(Trim(line));
    }
    if (number == 0) {
      line_ = 1;
      Fail("空のファイルです");
    }
    return std::move(form_);
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const { throw TemplateError(line_, what); }

  void Line(std::string_view line) {
    const std::size_t split = line.find_first_of(kBlanks);
    const std::string_view word = line.substr(0, split);
    const std::string_view rest =
        split == std::string_view::npos ? std::string_view() : Trim(line.substr(split));
    if (word == "columns") return Columns(rest);
    if (word == "plot") return Plot(rest);
    for (const Keyword& k : kLineKeywords) {
      if (word == k.word) return Content(k.kind, rest);
    }
    Fail("不明なキーワード「" + std::string(word) + "」です");
  }

  void Columns(std::string_view rest) {
    // Each columns line replaces the widths for the table lines after it only.
    widths_.clear();
    for (std::string_view word : Words(rest)) {
      const auto width = Number(word);
      if (!width || *width < 1) Fail("列幅が正の整数ではありません");
      widths_.push_back(*width);
    }
    if (widths_.empty()) Fail("columns に列幅がありません");
    // Widths "8 60" sum to 68, which must not exceed kSheetColumns.
    if (std::accumulate(widths_.begin(), widths_.end(), 0) > kSheetColumns) {
      Fail("列幅の合計が " + std::to_string(kSheetColumns) + " を超えます");
    }
  }

  void Plot(std::string_view rest) {
    const std::vector<std::string_view> words = Words(rest);
    // "below" always takes the full width, 100 percent.
    if (words.size() == 1 && words[0] == "below") {
      form_.plot = {PlotPlace::Below, 100};
      return;
    }
    if (words.size() != 2 || (words[0] != "left" && words[0] != "right")) {
      Fail("plot には below、left 割合、right 割合のどれかを書きます");
    }
    const auto percent = Number(words[1]);
    if (!percent || *percent < 10 || *percent > 90) Fail("plot の割合が 10～90 ではありません");
    form_.plot = {words[0] == "left" ? PlotPlace::Left : PlotPlace::Right, *percent};
  }

  void Content(TemplateLineKind kind, std::string_view rest) {
    TemplateLine line;
    line.kind = kind;
    switch (kind) {
      case TemplateLineKind::Space:
        // A bare "space" keeps the line's default count.
        if (!rest.empty()) {
          const auto count = Number(rest);
          if (!count || *count < 1 || *count > 20) Fail("space の行数が 1～20 ではありません");
          line.count = *count;
        }
        break;
      case TemplateLineKind::Head:
      case TemplateLineKind::Row:
        Cells(rest, line);
        break;
      default:
        // Title, text and note lines keep the rest as written, including {nn} marks, which are
        // filled at layout.
        line.text = std::string(rest);
        break;
    }
    form_.lines.push_back(std::move(line));
  }

  // Splits the rest on '|' and trims each cell. "<" joins a cell to the one on its left and may
  // not come first. "^" joins it to the line above, which must be a table line under the same
  // columns. For example, under two columns, "a | <" makes one cell spanning both.
  void Cells(std::string_view rest, TemplateLine& line) {
    if (widths_.empty()) Fail("columns より前に表の行があります");
    line.widths = widths_;
    for (;;) {
      const std::size_t bar = rest.find('|');
      const std::string_view cell = Trim(rest.substr(0, bar));
      TemplateCell c;
      if (cell == "<") {
        if (line.cells.empty()) Fail("先頭のセルは左に結合できません");
        c.join = CellJoin::Left;
      } else if (cell == "^") {
        if (!HasTableLine()) Fail("上に結合するセルの上に同じ列の表の行がありません");
        c.join = CellJoin::Up;
      } else {
        c.text = std::string(cell);
      }
      line.cells.push_back(std::move(c));
      if (bar == std::string_view::npos) break;
      rest.remove_prefix(bar + 1);
    }
    // The cell count must equal the width count: "a | b" under three columns fails.
    if (line.cells.size() != widths_.size()) {
      Fail("セルが " + std::to_string(line.cells.size()) + " 個あり、列の数 " +
           std::to_string(widths_.size()) + " と合いません");
    }
  }

  // Text lines have no widths, so a match means the previous line is a table line under the
  // current columns.
  bool HasTableLine() const { return !form_.lines.empty() && form_.lines.back().widths == widths_; }

  FormTemplate form_;
  std::vector<int> widths_;
  int line_ = 0;
};

}  // namespace

FormTemplate ParseFormTemplate(std::string_view text) {
  return Parser().Parse(text);
}

// Only a '{', two digits and a '}' starting exactly at pos count, giving 0 to 99: "{07}" gives 7,
// while "{7}" is no field.
std::optional<int> FieldAt(std::string_view text, std::size_t pos) {
  if (pos + 4 > text.size() || text[pos] != '{' || text[pos + 3] != '}') return std::nullopt;
  const char a = text[pos + 1];
  const char b = text[pos + 2];
  if (a < '0' || a > '9' || b < '0' || b > '9') return std::nullopt;
  return (a - '0') * 10 + (b - '0');
}

std::vector<int> FieldsIn(std::string_view text) {
  std::vector<int> fields;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (auto field = FieldAt(text, i)) {
      fields.push_back(*field);
      // Skips the rest of the mark, so "{01}{02}" gives 1 and 2. In "{1{23}" only "{23}" matches.
      i += 3;
    }
  }
  return fields;
}

}  // namespace report_viewer
