#include "kosmcalc/dialogs/curve_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

using kosmcalc::dialogs::ChartLine;
using kosmcalc::dialogs::ChartMarker;
using kosmcalc::dialogs::ChartTitles;
using kosmcalc::dialogs::CurveChartInput;
using kosmcalc::dialogs::CurveChartPicture;
using kosmcalc::dialogs::DrawCurveChart;

constexpr double kStep = 135;  // a 9-point font at 15 twips per pixel
constexpr int kNoCurve = 1;    // a name cell of the selector
constexpr int kE = 2;
constexpr int kMv = 3;
constexpr int kCv = 4;

CurveChartPicture Draw(const char* x, const char* y, int kind,
                       std::vector<std::pair<std::string, std::string>> points = {}) {
  return DrawCurveChart(CurveChartInput{x, y, kind, std::move(points), kStep, {}});
}

bool IsVertical(const ChartLine& l) {
  return l.x1 == l.x2;
}

// Where the vertical grid lines of a colour stand, left to right as drawn.
std::vector<double> VerticalsAt(const CurveChartPicture& picture, bool dotted) {
  std::vector<double> at;
  for (const ChartLine& l : picture.lines)
    if (IsVertical(l) && l.dotted == dotted && l.colour == (dotted ? 8 : 0)) at.push_back(l.x1);
  return at;
}

// Where the horizontal grid lines of a kind stand, as heights in the kind's
// units: (4240 - y) / dy.
std::vector<double> HorizontalsAt(const CurveChartPicture& picture, bool dotted, double dy) {
  std::vector<double> at;
  for (const ChartLine& l : picture.lines)
    if (!IsVertical(l) && l.dotted == dotted && l.colour == (dotted ? 8 : 0))
      at.push_back((4240 - l.y1) / dy);
  return at;
}

std::vector<std::string> Labels(const CurveChartPicture& picture) {
  std::vector<std::string> texts;
  for (const auto& t : picture.texts) texts.push_back(t.text);
  return texts;
}

void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected,
                double tolerance = 0.01) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i)
    EXPECT_NEAR(actual[i], expected[i], tolerance) << "line " << i;
}

bool Empty(const CurveChartPicture& picture) {
  return picture.lines.empty() && picture.texts.empty() && picture.markers.empty() &&
         !picture.titles;
}

TEST(CurveChart, RightAfterOpeningOnlyThePressureGridIsDrawn) {
  const CurveChartPicture p = Draw("1000", "6", kNoCurve);
  // log10(1000) comes out as 2.9999999999999996; the 0.001 added first
  // still gives four decades.
  ExpectNear(VerticalsAt(p, false), {960, 2293.33, 3626.67, 4960});
  EXPECT_EQ(VerticalsAt(p, true).size(), 24u);  // 2..9, 20..90, 200..900
  EXPECT_EQ(Labels(p), (std::vector<std::string>{" 1", " 10", " 100", " 1000"}));
  EXPECT_EQ(p.texts[1].x, 2293.3333333333335 - 100);
  EXPECT_EQ(p.texts[1].y, 4340);
  for (const ChartLine& l : p.lines) {
    EXPECT_TRUE(IsVertical(l));
    EXPECT_EQ(l.y1, 240);
    EXPECT_EQ(l.y2, 4240);
  }
  EXPECT_TRUE(p.markers.empty());
  EXPECT_FALSE(p.titles);
}

TEST(CurveChart, PressureAxesThatEndBetweenDecades) {
  const CurveChartPicture p = Draw("500", "6", kNoCurve);
  ExpectNear(VerticalsAt(p, false), {960, 960 + 1482.05, 960 + 2 * 1482.05});
  const std::vector<double> dotted = VerticalsAt(p, true);
  ASSERT_EQ(dotted.size(), 20u);           // 2..9, 20..90, 200, 300, 400, 500
  EXPECT_NEAR(dotted.back(), 4960, 1e-9);  // 500 stands on the square's right edge

  // Up to one decade, one twip per decade: the grid is squeezed against the
  // ordinate axis.
  const CurveChartPicture small = Draw("10", "6", kNoCurve);
  ExpectNear(VerticalsAt(small, false), {960, 961});
  for (double x : VerticalsAt(small, true)) EXPECT_LT(x, 961);
}

struct EGridCase {
  const char* y;
  std::vector<double> dotted;  // heights in e
  std::vector<double> solid;
  std::vector<std::string> labels;
};

class EGrid : public testing::TestWithParam<EGridCase> {};

TEST_P(EGrid, LinesAndLabels) {
  const EGridCase& c = GetParam();
  const CurveChartPicture p = Draw("1000", c.y, kE);
  const double dy = 4000 / std::stod(c.y);
  ExpectNear(HorizontalsAt(p, true, dy), c.dotted, 1e-9);
  ExpectNear(HorizontalsAt(p, false, dy), c.solid, 1e-9);
  const std::vector<std::string> labels = Labels(p);
  EXPECT_EQ(std::vector<std::string>(labels.begin() + 4, labels.end()), c.labels);
}

INSTANTIATE_TEST_SUITE_P(
    CurveChart, EGrid,
    testing::Values(EGridCase{"6", {1, 2, 3, 4, 5, 6}, {0, 2, 4, 6}, {" 0", " 2", " 4", " 6"}},
                    // Fifteen additions of 0.2 give slightly more than 3.
                    EGridCase{"3",
                              {0.2, 0.4, 0.6, 0.8, 1, 1.2, 1.4, 1.6, 1.8, 2, 2.2, 2.4, 2.6, 2.8},
                              {0, 1, 2, 3},
                              {" 0", " 1", " 2", " 3"}},
                    // CInt(2.5) is 2.
                    EGridCase{"2.5",
                              {0.2, 0.4, 0.6, 0.8, 1, 1.2, 1.4, 1.6, 1.8, 2, 2.2, 2.4},
                              {0, 1, 2},
                              {" 0", " 1", " 2"}},
                    // CInt(3.5) is 4: the lines at 4 lie above the box.
                    EGridCase{"3.5", {1, 2, 3, 4}, {0, 2, 4}, {" 0", " 2", " 4"}}));

TEST(CurveChart, ELabelsShiftLeftByTheirLength) {
  const CurveChartPicture p = Draw("1000", "12", kE);
  const auto& twelve = p.texts.back();  // two digits
  EXPECT_EQ(twelve.text, " 12");
  EXPECT_DOUBLE_EQ(twelve.x, 960 - 200 - kStep * 0.5);
  EXPECT_DOUBLE_EQ(twelve.y, 240);
  EXPECT_DOUBLE_EQ(p.texts[4].x, 760);  // " 0"
}

TEST(CurveChart, MvAxisCountsInTenThousandthsAndLabelsInMv) {
  const CurveChartPicture p = Draw("1000", "0.1", kMv);
  ASSERT_EQ(p.texts.size(), 8u);
  const std::vector<std::string> labels = {" 0.0001", " 0.001", " 0.01", " 0.1"};
  const std::vector<double> heights = {4240, 2906.67, 1573.33, 240};
  for (int j = 0; j < 4; ++j) {
    const auto& label = p.texts[4 + j];
    EXPECT_EQ(label.text, labels[j]);
    EXPECT_NEAR(label.y, heights[j], 0.01);
    // Shifted left by its length beyond one character, without the blank.
    const double length = static_cast<double>(labels[j].size()) - 1;
    EXPECT_DOUBLE_EQ(label.x, 760 - (length - 1) * kStep * 0.6);
  }
  // Dotted lines at 2..9 times each of the first three decades.
  EXPECT_EQ(HorizontalsAt(p, true, 1).size(), 24u);
  EXPECT_FALSE(p.titles);  // no points: the title stays what it was
}

TEST(CurveChart, CvAxisLabelsItsDecades) {
  const CurveChartPicture p = Draw("1000", "1000", kCv);
  const std::vector<std::string> labels = Labels(p);
  EXPECT_EQ(std::vector<std::string>(labels.begin() + 4, labels.end()),
            (std::vector<std::string>{" 1", " 10", " 100", " 1000"}));
  ExpectNear(HorizontalsAt(p, false, 4000 / 2.9999999999999996), {0, 1, 2, 3});
}

TEST(CurveChart, PointsAreJoinedInRowOrderAndTitleTheChart) {
  const CurveChartPicture p =
      Draw("1000", "3", kE, {{"10", "2.0"}, {"1000", "0.4"}, {"100", "1.2"}});
  EXPECT_EQ(p.markers, (std::vector<ChartMarker>{
                           {2293, 1573, 40, 12}, {4960, 3706, 40, 12}, {3626, 2640, 40, 12}}));
  const std::vector<ChartLine> joins(p.lines.end() - 2, p.lines.end());
  EXPECT_EQ(joins, (std::vector<ChartLine>{{2293, 1573, 4960, 3706, 12, false},
                                           {4960, 3706, 3626, 2640, 12, false}}));
  EXPECT_EQ(p.titles, (ChartTitles{"ｅ", " "}));

  EXPECT_EQ(Draw("1000", "0.1", kMv, {{"100", "0.001"}}).titles, (ChartTitles{"LogMv", "(m2/kN)"}));
  EXPECT_EQ(Draw("1000", "1000", kCv, {{"100", "50"}}).titles, (ChartTitles{"LogCv", "(cm2/日)"}));
}

TEST(CurveChart, APointWithoutALogarithmEndsThePictureUntitled) {
  // The third row has P 0: the first two points and their line, nothing more.
  const CurveChartPicture p =
      Draw("1000", "3", kE, {{"10", "2.0"}, {"100", "1.2"}, {"0", "1.0"}, {"1000", "0.4"}});
  EXPECT_EQ(p.markers.size(), 2u);
  EXPECT_EQ(std::count_if(p.lines.begin(), p.lines.end(),
                          [](const ChartLine& l) { return l.colour == 12; }),
            1);
  EXPECT_FALSE(p.titles);

  EXPECT_FALSE(Draw("1000", "0.1", kMv, {{"100", "0"}}).titles);
  EXPECT_FALSE(Draw("1000", "1000", kCv, {{"100", "-5"}}).titles);
  EXPECT_FALSE(Draw("1000", "1000", kCv, {{"-100", "5"}}).titles);
}

TEST(CurveChart, AMarkerBeyondSixteenBitsEndsThePictureUntitled) {
  const CurveChartPicture p = Draw("1000", "1000", kCv, {{"100", "10"}, {"1e300", "10"}});
  EXPECT_EQ(p.markers.size(), 1u);
  EXPECT_FALSE(p.titles);
}

TEST(CurveChart, AnEPointFarOutsideEndsThePointsButKeepsTheTitle) {
  const CurveChartPicture p =
      Draw("1000", "3", kE, {{"10", "2.0"}, {"100", "1e10"}, {"1000", "1"}});
  EXPECT_EQ(p.markers.size(), 1u);
  EXPECT_EQ(p.titles, (ChartTitles{"ｅ", " "}));
}

TEST(CurveChart, AnEmptyTableOrANameCellLeavesTheTitle) {
  // Switching from an e curve to an empty Mv curve draws the Mv grid, and
  // the title still reads e.
  const CurveChartPicture empty_mv = Draw("1000", "0.1", kMv);
  EXPECT_FALSE(empty_mv.lines.empty());
  EXPECT_FALSE(empty_mv.titles);
  // A name cell chosen with a curve still in the table: no points drawn.
  const CurveChartPicture name_cell = Draw("1000", "6", kNoCurve, {{"10", "2"}});
  EXPECT_TRUE(name_cell.markers.empty());
  EXPECT_FALSE(name_cell.titles);
}

TEST(CurveChart, MaximaThatCannotBeDrawnDrawNothing) {
  const std::vector<std::pair<std::string, std::string>> points = {{"10", "1"}};
  EXPECT_TRUE(Empty(Draw("0", "6", kE, points)));
  EXPECT_TRUE(Empty(Draw("1000", "0", kE, points)));
  EXPECT_TRUE(Empty(Draw("", "6", kE, points)));
  EXPECT_TRUE(Empty(Draw("abc", "6", kE, points)));
  EXPECT_TRUE(Empty(Draw("1e400", "6", kE, points)));
  EXPECT_TRUE(Empty(Draw("1000", "1e400", kCv, points)));
  EXPECT_TRUE(Empty(Draw("-1000", "6", kE, points)));
  EXPECT_TRUE(Empty(Draw("1000", "-0.1", kMv, points)));
  EXPECT_TRUE(Empty(Draw("1000", "-1000", kCv, points)));
  EXPECT_TRUE(Empty(Draw("1000", "40000", kE, points)));
  EXPECT_TRUE(Empty(Draw("1000", "1e305", kMv, points)));  // 1e309 units overflow
  // The same maxima are drawable for a kind that needs no logarithm of them.
  EXPECT_FALSE(Empty(Draw("1000", "-1000", kNoCurve)));
  EXPECT_FALSE(Empty(Draw("1000", "32767", kE)));
}

TEST(CurveChart, HugeMaximaStayQuick) {
  const auto start = std::chrono::steady_clock::now();
  const CurveChartPicture pressure = Draw("1e300", "1e300", kCv, {{"1e200", "1e100"}});
  const CurveChartPicture e = Draw("1e300", "32767", kE);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(VerticalsAt(pressure, false).size(), 301u);
  EXPECT_EQ(pressure.markers.size(), 1u);
  EXPECT_EQ(HorizontalsAt(e, true, 1).size(), 32767u);
  EXPECT_LT(elapsed, std::chrono::seconds(5));  // no freeze, even on a busy machine
}

}  // namespace

namespace label_layout {

using kosmcalc::dialogs::ChartText;
using kosmcalc::dialogs::kLabelGap;
using kosmcalc::dialogs::TextInk;

// A font of fixed pitch: every character 65 twips on, a glyph inked over
// its middle 55 twips and from 40 to 190 twips below the text's top; a
// blank advances without ink.
TextInk FixedPitch(std::string_view text) {
  std::size_t blanks = 0;
  while (blanks < text.size() && text[blanks] == ' ') ++blanks;
  if (blanks == text.size()) return {};
  // Characters, not bytes: the labels are ASCII.
  const double glyphs = static_cast<double>(text.size() - blanks);
  return {blanks * 65.0 + 5, 40, glyphs * 65 - 10, 150};
}

TextInk InkOf(const ChartText& t) {
  TextInk ink = FixedPitch(t.text);
  ink.left += t.x;
  ink.top += t.y;
  return ink;
}

// The horizontal and vertical distance between two inks; negative when
// they overlap that way.
double Apart(const TextInk& a, const TextInk& b) {
  const double across = std::max(b.left - (a.left + a.width), a.left - (b.left + b.width));
  const double down = std::max(b.top - (a.top + a.height), a.top - (b.top + b.height));
  return std::max(across, down);
}

struct LayoutCase {
  const char* x;
  const char* y;
  int kind;
};

// Over the maxima a user meets, no two labels come within the gap of each
// other and no ordinate label reaches within it of the axis: the Mv label
// 0.0001 at the origin no longer runs into the pressure label 1 under it,
// nor the long labels into the axis. Today's positions hold where they are
// clear (the pressure labels at 1000, the e labels but the origin one).
TEST(CurveChartLabels, NoTwoLabelsTouchAndNoneReachesTheAxis) {
  const LayoutCase cases[] = {
      {"1000", "6", kE},     {"1000", "3", kE},  {"1000", "12", kE},    {"1000", "0.1", kMv},
      {"1000", "0.10", kMv}, {"1000", "1", kMv}, {"1000", "1000", kCv}, {"100000", "100000", kCv},
      {"500", "0.01", kMv},  {"10", "6", kE},    {"5", "0.1", kMv},     {"1000", "6", kNoCurve},
  };
  for (const LayoutCase& c : cases) {
    CurveChartInput input{c.x, c.y, c.kind, {}, kStep, FixedPitch};
    const CurveChartPicture p = DrawCurveChart(input);
    ASSERT_FALSE(p.texts.empty()) << c.x << " " << c.y;
    for (std::size_t i = 0; i < p.texts.size(); ++i) {
      const TextInk a = InkOf(p.texts[i]);
      if (p.texts[i].y < 4240 + 100) {  // an ordinate label
        EXPECT_LE(a.left + a.width, 960 - kLabelGap)
            << p.texts[i].text << " at " << c.x << " " << c.y;
      }
      for (std::size_t j = i + 1; j < p.texts.size(); ++j)
        EXPECT_GE(Apart(a, InkOf(p.texts[j])), kLabelGap)
            << p.texts[i].text << " and " << p.texts[j].text << " at " << c.x << " " << c.y;
    }
  }
}

TEST(CurveChartLabels, ClearLabelsKeepTheirPlaces) {
  const CurveChartPicture measured = DrawCurveChart({"1000", "6", kE, {}, kStep, FixedPitch});
  const CurveChartPicture plain = Draw("1000", "6", kE);
  ASSERT_EQ(measured.texts.size(), plain.texts.size());
  // The four pressure labels and the e labels 2, 4 and 6 stand as before;
  // only the 0 at the origin moves left, clear of the pressure label 1.
  for (std::size_t i = 0; i < plain.texts.size(); ++i) {
    if (i == 4) {
      EXPECT_LT(measured.texts[i].x, plain.texts[i].x);
      continue;
    }
    EXPECT_EQ(measured.texts[i], plain.texts[i]) << plain.texts[i].text;
  }
}

TEST(CurveChartLabels, ACrowdedAxisLeavesLabelsOut) {
  // Up to 10 kN/m2 the decades lie a twip apart: the label 10 would print
  // over the 1 and is left out.
  const CurveChartPicture p = DrawCurveChart({"10", "6", kE, {}, kStep, FixedPitch});
  EXPECT_EQ(Labels(p), (std::vector<std::string>{" 1", " 0", " 2", " 4", " 6"}));
}

}  // namespace label_layout
