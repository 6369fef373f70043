#pragma once
// The consolidation-curve chart of the soil-constants dialog (Picture1): the
// pressure P on a logarithmic axis to the right, upwards the void ratio e on
// a linear axis or Mv or Cv on a logarithmic one, and the points of the point
// table joined in row order. The chart reads the screen, never the model:
// the two axis boxes' texts, the selector's current column and the point
// table's texts. It is built anew at every paint as a display list that the
// box on screen paints; the fixed axis lines, the axis titles and the two
// boxes are the box's own and stay on top.
//
// Twips from the box's top-left corner, y down. The plot is the square from
// (960, 240) to (4960, 4240).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kosmcalc::dialogs {

inline constexpr double kChartX0 = 960;     // twips, left edge of the plot
inline constexpr double kChartY0 = 4240;    // twips, bottom edge of the plot
inline constexpr double kChartSide = 4000;  // twips, the plot is square
inline constexpr int kChartBoxWidth = 5715;
inline constexpr int kChartBoxHeight = 4815;

// Selector columns, which are the curve kinds the chart draws.
inline constexpr int kELogPColumn = 2;
inline constexpr int kLogMvColumn = 3;
inline constexpr int kLogCvColumn = 4;

// Colours of the 16-colour palette.
inline constexpr int kChartGridColour = 0;    // decade and whole-number lines, labels
inline constexpr int kChartStepColour = 8;    // dotted lines between them
inline constexpr int kChartPointColour = 12;  // markers and the lines joining them
inline constexpr int kChartMarkerRadius = 40;

struct ChartLine {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  int colour = 0;
  bool dotted = false;
  bool operator==(const ChartLine&) const = default;
};

// Text with its top-left corner at (x, y), in the box's own font.
struct ChartText {
  double x = 0;
  double y = 0;
  std::string text;
  int colour = 0;
  bool operator==(const ChartText&) const = default;
};

// A circle outlined and filled in its colour.
struct ChartMarker {
  int x = 0;
  int y = 0;
  int radius = 0;
  int colour = 0;
  bool operator==(const ChartMarker&) const = default;
};

// The two-line ordinate title (lbl_1 above lbl_2).
struct ChartTitles {
  std::string upper;
  std::string lower;
  bool operator==(const ChartTitles&) const = default;
};

struct CurveChartPicture {
  std::vector<ChartLine> lines;  // grid first, then the lines joining the points
  std::vector<ChartText> texts;
  std::vector<ChartMarker> markers;
  // Set only when the paint gets as far as the title; otherwise the box
  // keeps the title it shows.
  std::optional<ChartTitles> titles;
};

// Where a text's glyphs fall when its top-left corner is at (0, 0), twips;
// leading blanks, which print nothing, are not part of it.
struct TextInk {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

// Room kept between a label and the ordinate axis or another label, twips
// (4 pixels).
inline constexpr double kLabelGap = 60;

struct CurveChartInput {
  std::string_view x_text;  // txt_x: pressure-axis maximum, kN/m2
  std::string_view y_text;  // txt_y: ordinate maximum, e, m2/kN or cm2/day
  int kind = 0;             // the selector's current column; 2..4 draw a curve
  // P and V texts of the point table's data rows, in shown units.
  std::vector<std::pair<std::string, std::string>> points;
  // Font size in points times twips per pixel: shifts the ordinate labels
  // left by their length.
  double label_step = 0;
  // Measures a text in the box's font. When given, an ordinate label that
  // would reach within kLabelGap of the axis ends that far left of it, the
  // label at the origin also clears the pressure label there, and a label
  // that would come within kLabelGap of the one before it on its axis is
  // left out; where nothing is in the way every label stands as above.
  std::function<TextInk(std::string_view)> measure;
};

// The maximum an axis box's text gives: the text wholly a number, 0 for an
// empty box; nothing for any other text ("12abc" is not 12), which is then
// neither drawn nor stored.
std::optional<double> ReadAxisBox(std::string_view text);

// The whole picture for one paint. Maxima that cannot be drawn (0, a
// negative pressure maximum, a negative Mv or Cv maximum, an e maximum
// beyond the 16-bit range, a text that is no number) give an empty picture.
// Among the points, a pressure or an Mv or Cv value of 0 or less, or a
// marker outside the 16-bit range, ends the picture at that point with no
// title; an e point more than 32000 twips from the top edge ends the points
// but keeps the title.
CurveChartPicture DrawCurveChart(const CurveChartInput& input);

}  // namespace kosmcalc::dialogs
