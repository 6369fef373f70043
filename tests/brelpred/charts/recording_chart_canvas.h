#pragma once
// A chart canvas for tests: one text line per drawing call, with the state
// the call draws in, numbers to three decimals without trailing zeros:
//   clear 15
//   line 700 350 2700 350 pen=0
//   line 900 350 900 2450 pen=9 dot
//   circle 900 850 50 pen=12 fill=4
//   text 750 612.5 "Sa'" pen=12
#include <optional>
#include <string>
#include <vector>

#include "brelpred/charts/chart_canvas.h"
#include "common/format.h"

namespace test {

class RecordingChartCanvas : public brelpred::charts::ChartCanvas {
 public:
  void Clear(int colour) override { lines.push_back("clear " + std::to_string(colour)); }
  void SetForeColour(int colour) override { fore_ = colour; }
  void SetLineStyle(brelpred::charts::ChartLineStyle style) override { style_ = style; }
  void SetFill(std::optional<int> colour) override { fill_ = colour; }
  void Line(double x1, double y1, double x2, double y2) override {
    lines.push_back("line " + Num(x1) + " " + Num(y1) + " " + Num(x2) + " " + Num(y2) + Pen());
  }
  void Circle(double x, double y, double radius) override {
    std::string line = "circle " + Num(x) + " " + Num(y) + " " + Num(radius) + Pen();
    if (fill_) line += " fill=" + std::to_string(*fill_);
    lines.push_back(line);
  }
  void Text(double x, double y, std::string_view utf8) override {
    drawn.push_back({x, y, std::string(utf8)});
    lines.push_back("text " + Num(x) + " " + Num(y) + " \"" + std::string(utf8) +
                    "\" pen=" + std::to_string(fore_));
  }

  // The glyphs' box: char_width twips a column (two for a character
  // beyond ASCII), line_height high; leading blanks not counted. Both 0
  // (the default): texts take no room and never cover each other.
  brelpred::charts::ChartRect TextInk(std::string_view utf8) const override {
    double blanks = 0;
    double columns = 0;
    bool leading = true;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
      const auto byte = static_cast<unsigned char>(utf8[i]);
      if ((byte & 0xC0) == 0x80) continue;  // continuation byte
      const double wide = byte < 0x80 ? 1 : 2;
      if (leading && byte == ' ') {
        blanks += wide;
        continue;
      }
      leading = false;
      columns += wide;
    }
    return {blanks * char_width, 0, columns * char_width, columns > 0 ? line_height : 0};
  }

  struct DrawnText {
    double x, y;
    std::string text;
  };

  std::vector<std::string> lines;
  std::vector<DrawnText> drawn;  // every Text call
  double char_width = 0;
  double line_height = 0;

 private:
  static std::string Num(double v) {
    std::string text = common::Format("%.3f", v);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
  }
  std::string Pen() const {
    return " pen=" + std::to_string(fore_) +
           (style_ == brelpred::charts::ChartLineStyle::Dotted ? " dot" : "");
  }

  int fore_ = 0;
  brelpred::charts::ChartLineStyle style_ = brelpred::charts::ChartLineStyle::Solid;
  std::optional<int> fill_;
};

}  // namespace test
