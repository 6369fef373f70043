#pragma once
// A canvas for tests: keeps the drawing state and writes one text line per
// drawing call, with the state that call draws in, e.g.
//   line 120 340 560 340 pen=11 xor
//   polygon 0 0 100 0 100 100 pen=0 w=5 xor fill=6 solid
//   circle 500 500 40 pen=11 copy
//   text 550 550 "12" pen=11 size=9
//   clear
// The pen width shows only when it is not 1, "dot" only for dotted lines,
// the fill only when the fill style is not transparent. Setting the state
// writes nothing; state() shows what is set.
#include <string>
#include <string_view>
#include <vector>

#include "ports/canvas.h"

namespace test {

struct CanvasState {
  int pen_colour = 0;
  int pen_width = 1;
  ports::LineStyle line_style = ports::LineStyle::Solid;
  ports::MixMode mix_mode = ports::MixMode::Copy;
  int fill_colour = 0;
  ports::FillStyle fill_style = ports::FillStyle::Transparent;
  int font_points = 9;
  bool font_bold = false;
};

class RecordingCanvas : public ports::Canvas {
 public:
  using LineStyle = ports::LineStyle;
  using MixMode = ports::MixMode;
  using FillStyle = ports::FillStyle;

  // Lines go to log when given (to see the order among several fakes),
  // else to this canvas's own lines.
  explicit RecordingCanvas(std::vector<std::string>* log = nullptr) : out_(log ? *log : lines) {}

  void SetPenColour(int colour) override { state_.pen_colour = colour; }
  void SetPenWidth(int pixels) override { state_.pen_width = pixels; }
  void SetLineStyle(LineStyle style) override { state_.line_style = style; }
  void SetMixMode(MixMode mode) override { state_.mix_mode = mode; }
  void SetFillColour(int colour) override { state_.fill_colour = colour; }
  void SetFillStyle(FillStyle style) override { state_.fill_style = style; }
  void SetFont(int points, bool bold) override {
    state_.font_points = points;
    state_.font_bold = bold;
  }

  void Clear() override { out_.push_back("clear"); }
  void Line(int x1, int y1, int x2, int y2) override {
    out_.push_back("line " + Numbers({x1, y1, x2, y2}) + Pen());
  }
  void Circle(int x, int y, int radius) override {
    out_.push_back("circle " + Numbers({x, y, radius}) + Pen() + Fill());
  }
  void Text(int x, int y, std::string_view utf8) override {
    out_.push_back("text " + Numbers({x, y}) + " \"" + std::string(utf8) +
                   "\" pen=" + std::to_string(state_.pen_colour) + " size=" +
                   std::to_string(state_.font_points) + (state_.font_bold ? " bold" : ""));
  }
  void Polygon(std::span<const ports::TwipPoint> vertices) override {
    std::string line = "polygon";
    for (const auto& v : vertices) line += " " + Numbers({v.x, v.y});
    out_.push_back(line + Pen() + Fill());
  }

  const CanvasState& state() const { return state_; }
  std::vector<std::string> lines;

 private:
  static std::string Numbers(std::initializer_list<int> values) {
    std::string text;
    for (int v : values) {
      if (!text.empty()) text += ' ';
      text += std::to_string(v);
    }
    return text;
  }
  std::string Pen() const {
    std::string text = " pen=" + std::to_string(state_.pen_colour);
    if (state_.pen_width != 1) text += " w=" + std::to_string(state_.pen_width);
    if (state_.line_style == LineStyle::Dotted) text += " dot";
    text += state_.mix_mode == MixMode::Xor ? " xor" : " copy";
    return text;
  }
  std::string Fill() const {
    static const char* const styles[] = {"solid", "transparent", "hlines", "vlines", "cross"};
    if (state_.fill_style == FillStyle::Transparent) return "";
    return " fill=" + std::to_string(state_.fill_colour) + " " +
           styles[static_cast<int>(state_.fill_style)];
  }

  CanvasState state_;
  std::vector<std::string>& out_;
};

}  // namespace test
