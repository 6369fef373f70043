#pragma once
// The viewer's form templates (".PFM" in the program folder): how a form
// block of a report is laid out, which numbered field goes where, and what
// labels and units stand beside it. The format is described in FORMS.md in
// this folder. Standard library only.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace report_viewer {

// The first line of every template, so that a check-list page file (which
// shares the extension) is never taken for one.
inline constexpr std::string_view kTemplateMagic = "#form";

// The width of a sheet's body in character columns (a half-width
// character takes one column).
inline constexpr int kSheetColumns = 100;

enum class TemplateLineKind { Title, Text, Note, Space, Head, Row };

// One cell of a table line. A join cell belongs to the cell on its left
// ("<") or above it ("^") and has no text of its own.
enum class CellJoin { None, Left, Up };
struct TemplateCell {
  CellJoin join = CellJoin::None;
  std::string text;  // UTF-8 with "{NN}" where field NN goes
};

struct TemplateLine {
  TemplateLineKind kind = TemplateLineKind::Text;
  std::string text;                 // Title, Text, Note: UTF-8 with "{NN}"
  int count = 1;                    // Space: empty lines
  std::vector<int> widths;          // Head, Row: column widths
  std::vector<TemplateCell> cells;  // Head, Row: one per width
};

// Where a form's plot goes: under the form's lines across the sheet, or
// beside them taking a share of the sheet's width.
enum class PlotPlace { Below, Left, Right };
struct PlotPlacement {
  PlotPlace place = PlotPlace::Below;
  int percent = 100;  // Left, Right: the plot's share of the width
};

struct FormTemplate {
  std::vector<TemplateLine> lines;
  PlotPlacement plot;
};

// A template that breaks the format: the line (1-based) and what is wrong,
// in Japanese, for the one who writes templates.
struct TemplateError : std::runtime_error {
  TemplateError(int line, const std::string& what) : std::runtime_error(what), line(line) {}
  int line;
};

// Reads a template's text (UTF-8, LF or CR LF line ends). Throws
// TemplateError.
FormTemplate ParseFormTemplate(std::string_view text);

// The field numbers "{NN}" in a text, in order, and the text with each
// replaced by what value returns for it.
std::vector<int> FieldsIn(std::string_view text);
template <typename Value>
std::string FillFields(std::string_view text, Value value);

// "{NN}" at pos of text: its field number, or nothing.
std::optional<int> FieldAt(std::string_view text, std::size_t pos);

template <typename Value>
std::string FillFields(std::string_view text, Value value) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    if (auto field = FieldAt(text, i)) {
      out += value(*field);
      i += 4;
    } else {
      out += text[i++];
    }
  }
  return out;
}

}  // namespace report_viewer
