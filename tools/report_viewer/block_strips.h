#pragma once
// One block of a report turned into strips: bands across the sheet that the
// paging keeps whole, each with its height and its drawing (y from the
// band's top). A form is laid out by its template; a form without one shows
// its fields as a numbered list, marked as such; a plot is drawn at the
// scale all plots share. Standard library only.
#include <optional>
#include <string>
#include <vector>

#include "tools/report_viewer/form_library.h"
#include "tools/report_viewer/report_book.h"
#include "tools/report_viewer/sheet.h"

namespace report_viewer {

// The body of a sheet: below the running header, above the foot, in 0.1 mm.
inline constexpr double kBodyLeft = 150;
inline constexpr double kBodyTop = 200;
inline constexpr double kBodyWidth = kSheetWidth - 2 * kBodyLeft;
inline constexpr double kBodyBottom = kSheetHeight - 110;
inline constexpr double kBodyHeight = kBodyBottom - kBodyTop;
// One character column of a template.
inline constexpr double kColumnWidth = kBodyWidth / kSheetColumns;
// Plot units to 0.1 mm: a plot of the engine's full page width (4500 units)
// spans the body. Every plot is drawn at this scale unless it would not
// fit, so that their characters come out alike.
inline constexpr double kPlotScale = kBodyWidth / 4500.0;

// Heights of a line of each kind (0.1 mm).
inline constexpr double kTitleHeight = 66;
inline constexpr double kTextHeight = 48;
inline constexpr double kNoteHeight = 40;
inline constexpr double kSpaceHeight = 36;
inline constexpr double kTableLineHeight = 44;
inline constexpr double kMonoHeight = 40;

enum class StripKind {
  Other,
  Space,  // dropped at the top of a sheet
  Head,   // column labels: repeated when the table goes on to a new sheet
  Rows,   // rows of a table under the last labels
};

struct Strip {
  StripKind kind = StripKind::Other;
  double height = 0;
  int lines = 0;                // template lines it holds, for the reserve records
  bool keep_with_next = false;  // a heading: never the last strip of a sheet
  Sheet drawing;                // y from the strip's top
};

struct BlockStrips {
  std::vector<Strip> strips;
  // The form when it was shown as a field list for want of a template.
  std::optional<std::string> form_without_template;
  // Fields the block holds that its template places nowhere; the layout
  // lists them under the block so that no value is hidden.
  std::vector<int> unplaced_fields;
};

// The strips of one block of doc (block is one of doc's). Check-list page
// files show their lines, the first under the report's heading.
BlockStrips StripsOfBlock(const ReportDocument& doc, const ReportBlock& block, FormLibrary& forms);

}  // namespace report_viewer
