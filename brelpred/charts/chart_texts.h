#pragma once
// The texts of a chart, placed so that none covers another. Each text is
// measured on the canvas and its glyphs' box kept. A label goes to the
// first of its places where it lies inside the box and covers no text drawn
// before it and no region kept free (the unit labels inside the box,
// controls lying over it); when every place is taken it goes to the first. A row of tick labels
// is thinned to every k-th label, k the smallest that keeps them apart,
// and a tick label that would lie under a kept region is left out. Where
// nothing is in the way every text stands where it was asked to.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "brelpred/charts/chart_canvas.h"

namespace brelpred::charts {

struct ChartPoint {
  double x = 0, y = 0;
};

// A label inside the chart box: its caption and top-left corner, twips.
struct UnitLabel {
  const char* caption;
  double left, top;
};

struct TickLabel {
  double x = 0, y = 0;  // top-left corner of the text
  std::string text;
};

// Room kept between neighbouring tick labels across the axis, twips.
inline constexpr double kTickGap = 60;

class ChartTexts;

// A tick line and its label.
struct Tick {
  double x1, y1, x2, y2;
  TickLabel label;
};

// Draws each tick line, in order, followed by its label unless the row of
// labels is thinned there.
void DrawTicks(const std::vector<Tick>& ticks, ChartTexts& texts, ChartCanvas& canvas);

class ChartTexts {
 public:
  // The box is width x height twips.
  ChartTexts(ChartCanvas& canvas, double width, double height)
      : canvas_(canvas), bounds_{0, 0, width, height} {}

  // A region no text may cover.
  void KeepFree(const ChartRect& region) { taken_.push_back(region); }
  // A region of drawing (the curve, the readings) that a label avoids where
  // it can; covering it is still better than covering a text.
  void KeepClear(const ChartRect& region) { drawing_.push_back(region); }
  // The glyphs of a text shown at (x, y) by something else (a label).
  void KeepFree(double x, double y, std::string_view text) { KeepFree(BoxOf(x, y, text)); }

  // Where the text's glyphs fall with its top-left corner at (x, y).
  ChartRect BoxOf(double x, double y, std::string_view text) const;
  // True when a text there would lie inside the box and cover nothing kept,
  // drawing kept clear included.
  bool Free(const ChartRect& box) const;

  // Draws the text at the first free place; when none is, at the first
  // that covers only drawing; else at the first. The place it took.
  ChartPoint Draw(std::span<const ChartPoint> places, std::string_view text);
  ChartPoint Draw(double x, double y, std::string_view text) {
    const ChartPoint place{x, y};
    return Draw(std::span(&place, 1), text);
  }

  // Which of a row of tick labels to draw (then each through Draw): every
  // k-th from the first, k the smallest that leaves kTickGap twips between
  // neighbours across and keeps them from covering each other, without
  // those that would come within half of that of something kept.
  std::vector<bool> TicksShown(const std::vector<TickLabel>& labels) const;

 private:
  ChartCanvas& canvas_;
  // Inside the box and clear of the texts and kept regions.
  bool FreeOfTexts(const ChartRect& box) const;

  ChartRect bounds_;
  std::vector<ChartRect> taken_;
  std::vector<ChartRect> drawing_;
};

}  // namespace brelpred::charts
