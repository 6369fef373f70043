/*
 * Checks PaintRegressionChart by recording every canvas call as a text line and comparing the
 * lines with exact expectations. The fixture builds its controls from the station's own result
 * texts, and Paint starts each time from a fresh canvas, so the lines hold only the latest paint.
 * That canvas measures every text as taking no room, so no label is moved or left out. Every point
 * and tick follows from the scale worked out in the comment above kW.
 */
#include "brelpred/charts/regression_chart.h"

#include <gtest/gtest.h>

#include "brelpred/core/result_text.h"
#include "tests/brelpred/charts/chart_fixture.h"
#include "tests/brelpred/charts/recording_chart_canvas.h"

namespace {

using brelpred::charts::PaintOutcome;
using brelpred::charts::PaintRegressionChart;
using brelpred::charts::RegressionChartControls;
using Lines = std::vector<std::string>;

// A box of 4300 x 2050 twips with the last point (350, 800) gives
// xs = (4300 - 800) / 350 = 10 twips/day and ys = the least of
// (2050 - 450) / {200, 400, 800} = 2 twips per day/m: (x, y) lies at
// (700 + 10 x, 1700 - 2 y).
constexpr double kW = 4300;
constexpr double kH = 2050;

class RegressionChartTest : public testing::Test {
 protected:
  RegressionChartTest() {
    // The chart draws its line from these texts, not from the station's Alpha and Beta, so a test
    // can change the line through the controls alone.
    auto texts = brelpred::StationResultTexts(data.Station[1]);
    controls = {1, texts.Alpha, texts.Beta};
  }
  PaintOutcome Paint() {
    // A default canvas has char_width and line_height 0, so every tick label is drawn at its plain
    // place.
    canvas = {};
    return PaintRegressionChart(data, controls, kW, kH, canvas);
  }
  Lines Matching(const std::string& part) const {
    Lines out;
    for (const auto& l : canvas.lines)
      if (l.find(part) != std::string::npos) out.push_back(l);
    return out;
  }

  brelpred::ProjectData data = test::HyperbolaProject();
  RegressionChartControls controls;
  test::RecordingChartCanvas canvas;
};

// Every paint that gets past its start draws these three lines first: the abscissa at y 1700 from
// 700 to 4200, and the ordinate up to y 100.
const Lines kAxes = {"clear 15", "line 700 1700 4200 1700 pen=0", "line 700 100 700 1700 pen=0"};

TEST_F(RegressionChartTest, DrawsPointsAndTheLineOfTheLabels) {
  // The result text pads 100 to four decimals behind five blanks, and the line's alpha is read
  // from that text.
  EXPECT_EQ(controls.AlphaText, "     100.0000");
  PaintOutcome out = Paint();
  ASSERT_TRUE(out.ok);
  Lines expected = kAxes;
  Lines rest = {
      // abscissa ticks every 100 days up to 350, labels below
      "line 700 1750 700 1700 pen=0", "text 500 1800 \" 0\" pen=0",
      "line 1700 1750 1700 1700 pen=0", "text 1500 1800 \" 100\" pen=0",
      "line 2700 1750 2700 1700 pen=0", "text 2500 1800 \" 200\" pen=0",
      "line 3700 1750 3700 1700 pen=0", "text 3500 1800 \" 300\" pen=0",
      // ordinate ticks every 200 days/m up to 800
      "line 650 1700 700 1700 pen=0", "text 200 1650 \" 0\" pen=0", "line 650 1300 700 1300 pen=0",
      "text 200 1250 \" 200\" pen=0", "line 650 900 700 900 pen=0", "text 200 850 \" 400\" pen=0",
      "line 650 500 700 500 pen=0", "text 200 450 \" 600\" pen=0", "line 650 100 700 100 pen=0",
      "text 200 50 \" 800\" pen=0",
      // points (50, 200), (150, 400), (350, 800)
      "circle 1200 1300 40 pen=9", "circle 2200 900 40 pen=9", "circle 4200 100 40 pen=9",
      // y = 100 + 2 x from x 0 to 350
      "line 700 1500 4200 100 pen=12"};
  expected.insert(expected.end(), rest.begin(), rest.end());
  // The whole sequence is compared, so the order of the drawing counts: axes, abscissa ticks,
  // ordinate ticks, points, then the line.
  EXPECT_EQ(canvas.lines, expected);
}

TEST_F(RegressionChartTest, NoPointsDrawOnlyTheAxes) {
  // Without results, and for station 0, neither points nor ticks are drawn and the paint still
  // succeeds.
  brelpred::ClearResults(data.Station[1]);
  EXPECT_TRUE(Paint().ok);
  EXPECT_EQ(canvas.lines, kAxes);
  controls.Station = 0;
  EXPECT_TRUE(Paint().ok);
  EXPECT_EQ(canvas.lines, kAxes);
}

TEST_F(RegressionChartTest, TickStepsFollowTheLastPoint) {
  auto& s = data.Station[1];
  // With the last point at (150, 320) the abscissa steps by 50 up to 150, and the ordinate steps
  // by 100; 400 lies beyond 320, so its ticks stop at 300.
  s.RegX[3] = 150;
  s.RegY[3] = 320;
  Paint();
  Lines texts;
  for (const auto& l : canvas.lines)
    if (l.rfind("text", 0) == 0) texts.push_back(l.substr(l.find('"')));
  EXPECT_EQ(texts, (Lines{"\" 0\" pen=0", "\" 50\" pen=0", "\" 100\" pen=0", "\" 150\" pen=0",
                          "\" 0\" pen=0", "\" 100\" pen=0", "\" 200\" pen=0", "\" 300\" pen=0"}));
}

TEST_F(RegressionChartTest, NoPositiveOrdinateKeepsTheLargeScale) {
  auto& s = data.Station[1];
  s.RegCount = 1;
  s.RegX = {0, 100};
  s.RegY = {0, 0};
  // An empty alpha draws no line; only the point and the zero tick remain.
  controls.AlphaText = "";
  EXPECT_TRUE(Paint().ok);
  // xs = 3500 / 100; the point lies on the abscissa axis at its right end
  EXPECT_EQ(Matching("circle"), Lines{"circle 4200 1700 40 pen=9"});
  EXPECT_EQ(Matching("text 200"), Lines{"text 200 1650 \" 0\" pen=0"});
  // A negative ordinate alone keeps ys at 999999.999 twips per day/m, so y -1 is drawn 999999.999
  // below the axis instead of failing.
  s.RegY = {0, -1};
  Paint();
  EXPECT_EQ(Matching("circle"), Lines{"circle 4200 1001699.999 40 pen=9"});  // 999999.999 below
}

TEST_F(RegressionChartTest, LineOnlyForAPositiveAlpha) {
  for (const char* alpha : {"", "   -100.0000", "0", "abc"}) {
    controls.AlphaText = alpha;
    Paint();
    EXPECT_TRUE(Matching("pen=12").empty()) << alpha;
  }
  // With alpha 50 and beta 1 the line runs from (0, 50) to (350, 400), that is from y 1700 - 100 =
  // 1600 to y 1700 - 800 = 900.
  controls.AlphaText = "  50.0000";  // the label's value, not the station's
  controls.BetaText = "1";
  Paint();
  EXPECT_EQ(Matching("pen=12"), Lines{"line 700 1600 4200 900 pen=12"});
}

TEST_F(RegressionChartTest, LastPointOnTheStartDayFailsAfterTheAxes) {
  // With the last point on day 0, xs = 3500 / 0 cannot be formed, so the paint fails after drawing
  // only the axes.
  data.Station[1].RegX[3] = 0;
  PaintOutcome out = Paint();
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.message, "グラフ２－表示エラー");
  EXPECT_EQ(canvas.lines, kAxes);
}

TEST_F(RegressionChartTest, PointsMissingFromTheArraysFail) {
  // RegY then lacks an entry for the third point; the paint fails after the axes, and station -1
  // fails as well.
  data.Station[1].RegY.resize(3);
  EXPECT_FALSE(Paint().ok);
  EXPECT_EQ(canvas.lines, kAxes);
  controls.Station = -1;
  EXPECT_FALSE(Paint().ok);
}

}  // namespace
