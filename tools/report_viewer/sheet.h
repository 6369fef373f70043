#pragma once
// A laid-out sheet of paper: what the viewer shows on the screen and prints,
// as boxes of text, lines, shaded boxes and plots in tenths of a millimetre
// from the sheet's top left corner. The screen and the printer paint the
// same sheets. Standard library only.
#include <memory>
#include <string>
#include <vector>

#include "reportdata/pzk_file.h"

namespace report_viewer {

// A4 upright, in 0.1 mm.
inline constexpr double kSheetWidth = 2100;
inline constexpr double kSheetHeight = 2970;

struct Box {
  double x = 0, y = 0, w = 0, h = 0;
  double Bottom() const { return y + h; }
  double Right() const { return x + w; }
  bool operator==(const Box&) const = default;
};

// How a text is drawn; the painter picks the font for each.
enum class TextStyle {
  Title,     // a form's heading
  Body,      // a line of text
  Note,      // explanations under a table
  Cell,      // a value in a table
  HeadCell,  // a column label
  Mono,      // a check-list line, in a fixed-width font
  Header,    // the sheet's running header
  Footer,    // the file name at the sheet's foot
  Problem,   // a file that could not be used, in red
};
enum class Align { Left, Centre, Right };

// A text fitted into its box: never wider than the box (the painter narrows
// its characters when it would be) and centred on the box's height.
struct SheetText {
  Box box;
  std::string text;  // UTF-8
  TextStyle style = TextStyle::Body;
  Align align = Align::Left;
};

struct SheetLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double width = 2;  // 0.1 mm
};

// A box filled light grey (the column labels of a table).
struct SheetShade {
  Box box;
};

// A plot drawn into box at its own proportions.
struct SheetPlot {
  Box box;
  std::shared_ptr<const reportdata::PzkFile> plot;
};

struct Sheet {
  std::vector<SheetShade> shades;
  std::vector<SheetLine> lines;
  std::vector<SheetText> texts;
  std::vector<SheetPlot> plots;
};

}  // namespace report_viewer

namespace report_viewer {

// Adds the drawing of from to to, moved down by dy.
inline void AppendDrawing(Sheet& to, const Sheet& from, double dy) {
  for (SheetShade s : from.shades) {
    s.box.y += dy;
    to.shades.push_back(s);
  }
  for (SheetLine l : from.lines) {
    l.y1 += dy;
    l.y2 += dy;
    to.lines.push_back(l);
  }
  for (SheetText t : from.texts) {
    t.box.y += dy;
    to.texts.push_back(std::move(t));
  }
  for (SheetPlot p : from.plots) {
    p.box.y += dy;
    to.plots.push_back(std::move(p));
  }
}

}  // namespace report_viewer
