// Placing chart texts so that none covers another: the first free place,
// thinned rows of tick labels, and the charts' labels moved or thinned
// where they would run into each other, the unit labels or the axis boxes.
#include "brelpred/charts/chart_texts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "brelpred/charts/regression_chart.h"
#include "brelpred/charts/time_settlement_chart.h"
#include "brelpred/core/result_text.h"
#include "tests/brelpred/charts/chart_fixture.h"
#include "tests/brelpred/charts/recording_chart_canvas.h"

namespace {

using brelpred::charts::ChartPoint;
using brelpred::charts::ChartRect;
using brelpred::charts::ChartTexts;
using brelpred::charts::TickLabel;
using Lines = std::vector<std::string>;

// Texts 100 twips a column (two for a character beyond ASCII), 200 high.
test::RecordingChartCanvas MeasuringCanvas() {
  test::RecordingChartCanvas canvas;
  canvas.char_width = 100;
  canvas.line_height = 200;
  return canvas;
}

// Every text drawn that shows in the box (marks of days beyond the axis
// maximum fall outside it) lies whole inside it, and none covers another,
// a unit label or a region kept free.
void ExpectNoTextCovers(const test::RecordingChartCanvas& canvas, double W, double H,
                        std::vector<ChartRect> kept) {
  const ChartRect inside{0, 0, W, H};
  std::vector<std::pair<ChartRect, std::string>> boxes;
  for (const auto& t : canvas.drawn) {
    ChartRect box = canvas.TextInk(t.text);
    box.left += t.x;
    box.top += t.y;
    if (!box.Overlaps(inside)) continue;
    EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right() <= W && box.bottom() <= H)
        << t.text << " at " << t.x << " " << t.y;
    for (const auto& [other, text] : boxes)
      EXPECT_FALSE(box.Overlaps(other))
          << t.text << " at " << t.x << " " << t.y << " covers " << text;
    for (const ChartRect& k : kept)
      EXPECT_FALSE(box.Overlaps(k))
          << t.text << " at " << t.x << " " << t.y << " under " << k.left << " " << k.top;
    boxes.push_back({box, t.text});
  }
}

Lines Texts(const test::RecordingChartCanvas& canvas, const std::string& part) {
  Lines out;
  for (const auto& l : canvas.lines)
    if (l.rfind("text", 0) == 0 && l.find(part) != std::string::npos) out.push_back(l);
  return out;
}

ChartRect Box(const test::RecordingChartCanvas& canvas, const brelpred::charts::UnitLabel& u) {
  ChartRect box = canvas.TextInk(u.caption);
  box.left += u.left;
  box.top += u.top;
  return box;
}

TEST(ChartTexts, TakesTheFirstFreePlaceOrElseTheFirst) {
  auto canvas = MeasuringCanvas();
  ChartTexts texts(canvas, 5000, 5000);
  texts.KeepFree({1000, 1000, 500, 500});
  const ChartPoint places[] = {{900, 1100}, {1600, 1100}, {100, 100}};
  EXPECT_EQ(texts.Draw(places, "ab").x, 1600);
  // The same places again: the second is now taken by "ab", the third free.
  EXPECT_EQ(texts.Draw(places, "cd").x, 100);
  const ChartPoint taken[] = {{900, 1100}, {1600, 1100}};
  EXPECT_EQ(texts.Draw(taken, "ef").x, 900);
  // Outside the box is not a place.
  const ChartPoint edge[] = {{4900, 100}, {4000, 100}};
  EXPECT_EQ(texts.Draw(edge, "gh").x, 4000);
}

TEST(ChartTexts, LeadingBlanksTakeNoRoom) {
  auto canvas = MeasuringCanvas();
  ChartTexts texts(canvas, 5000, 5000);
  texts.Draw(100, 100, "ab");  // 100..300
  const ChartPoint places[] = {{200, 100}};
  EXPECT_EQ(texts.Draw(places, " x").x, 200);  // its glyph at 300..400
  EXPECT_FALSE(texts.Free(texts.BoxOf(200, 100, "x")));
}

TEST(ChartTexts, TickLabelsAreThinnedEvenlyAndLeftOutUnderKeptRegions) {
  auto canvas = MeasuringCanvas();
  ChartTexts texts(canvas, 5000, 5000);
  std::vector<TickLabel> row;
  for (int i = 0; i < 10; ++i) row.push_back({100.0 + 100 * i, 100, "abc"});  // 300 wide
  // 300 twips and a 60-twip gap need every fourth label.
  EXPECT_EQ(texts.TicksShown(row),
            (std::vector<bool>{true, false, false, false, true, false, false, false, true, false}));
  std::vector<TickLabel> apart;
  for (int i = 0; i < 4; ++i) apart.push_back({100.0 + 400 * i, 100, "abc"});
  EXPECT_EQ(texts.TicksShown(apart), (std::vector<bool>{true, true, true, true}));
  texts.KeepFree({900, 0, 100, 400});  // under the third
  EXPECT_EQ(texts.TicksShown(apart), (std::vector<bool>{true, true, false, true}));
}

// The fixture's station in a box of 3200 x 2450 twips with N = 500 days.
class ChartPlacementTest : public testing::Test {
 protected:
  brelpred::charts::TimeChartOutcome PaintTime() {
    canvas = MeasuringCanvas();
    return brelpred::charts::PaintTimeSettlementChart(data, controls, kW, kH, canvas);
  }
  std::vector<ChartRect> TimeUnitLabels() const {
    return {Box(canvas, brelpred::charts::kSettleUnitLabel),
            Box(canvas, brelpred::charts::kTimeUnitLabel),
            Box(canvas, brelpred::charts::kTimeUnitLabelShown)};
  }

  static constexpr double kW = 3200;
  static constexpr double kH = 2450;
  brelpred::ProjectData data = test::HyperbolaProject();
  brelpred::charts::TimeChartControls controls{1, "500", "1", 2, {}};
  test::RecordingChartCanvas canvas;
};

// T = 0.5625 m puts the target's settlement 0.45 m on y 1950, the line of
// the highlighted record's date: the label of what is left goes above the
// line instead of over the date.
TEST_F(ChartPlacementTest, TargetLabelLeavesTheHighlightedRecordReadable) {
  controls.AxisSettleText = "0.5625";
  ASSERT_TRUE(PaintTime().ok);
  EXPECT_EQ(Texts(canvas, "2020/05/21"), Lines{"text 850 1950 \"2020/05/21\" pen=9"});
  EXPECT_EQ(Texts(canvas, "残"), Lines{"text 1460 1750 \"残0.050m\" pen=13"});
  EXPECT_EQ(Texts(canvas, "450日"), Lines{"text 2550 1150 \"450日\" pen=13"});  // its own place
  ExpectNoTextCovers(canvas, kW, kH, TimeUnitLabels());
}

TEST_F(ChartPlacementTest, DayLabelsAreThinnedWhereTheyWouldRunTogether) {
  controls.AxisDaysText = "30000";  // 31 ticks every 1000 days, 66.7 twips apart
  ASSERT_TRUE(PaintTime().ok);
  int lines = 0;
  for (const auto& l : canvas.lines)
    if (l.rfind("line", 0) == 0 && l.find(" 300 ") != std::string::npos &&
        l.find(" 350 pen=0") != std::string::npos)
      ++lines;
  EXPECT_EQ(lines, 31);
  // " 10000" is 500 wide; with the 60-twip gap every ninth label fits, and
  // " 9000" lies under "（日）" (780..1380).
  // The labels, 200 high, stand 30 twips above the ticks (y 300).
  EXPECT_EQ(Texts(canvas, " 70 \""),
            (Lines{"text 500 70 \" 0\" pen=0", "text 1700 70 \" 18000\" pen=0",
                   "text 2300 70 \" 27000\" pen=0"}));
  ExpectNoTextCovers(canvas, kW, kH, TimeUnitLabels());
}

TEST_F(ChartPlacementTest, LabelsUnderTheUnitLabelOrAnAxisBoxAreLeftOut) {
  // The axis box of the time maximum over the right end of the time axis.
  const ChartRect txt_n{kW - 700, 60, 615, 270};
  controls.covered = {txt_n};
  controls.AxisDaysText = "100";  // ticks every 10 days, 200 twips apart
  ASSERT_TRUE(PaintTime().ok);
  Lines labels = Texts(canvas, " 70 \"");
  // " 10" to " 40" come within 30 twips of "（日）" (780..1380), " 90" and
  // " 100" of the box (2500..3115); " 40" moves right along its tick
  // (x 1500) until it clears the unit label, the others cannot. Every
  // second label of the row, so the 40, 60 and 80 of the rest.
  EXPECT_EQ(labels, (Lines{"text 500 70 \" 0\" pen=0", "text 1315 70 \" 40\" pen=0",
                           "text 1700 70 \" 60\" pen=0", "text 2100 70 \" 80\" pen=0"}));
  auto kept = TimeUnitLabels();
  kept.push_back(txt_n);
  ExpectNoTextCovers(canvas, kW, kH, kept);
}

TEST_F(ChartPlacementTest, TopOrdinateLabelUnderTheUnitLabelIsLeftOut) {
  const auto texts = brelpred::StationResultTexts(data.Station[1]);
  const brelpred::charts::RegressionChartControls regression{1, texts.Alpha, texts.Beta};
  // The highest ordinate, 800, lies on the top of the axis (y 100); its
  // label at (200, 50) would lie under "(日/ｍ)" at (60, 60).
  canvas = MeasuringCanvas();
  ASSERT_TRUE(brelpred::charts::PaintRegressionChart(data, regression, 4300, 2050, canvas).ok);
  EXPECT_TRUE(Texts(canvas, "\" 800\"").empty());
  EXPECT_EQ(Texts(canvas, "\" 600\""), Lines{"text 200 450 \" 600\" pen=0"});
  ExpectNoTextCovers(canvas, 4300, 2050, {Box(canvas, brelpred::charts::kRegressionUnitLabel)});
}

// The settlement labels start at x 300 and their ticks at 650: " 0.4" in
// a font 100 twips a column would reach 700 and read "0.47" with its tick.
// Each ends clear of its tick, however wide, and the time labels end above
// theirs (y 300).
TEST_F(ChartPlacementTest, TickLabelsStayClearOfTheirTicks) {
  struct Case {
    const char* settle_max;
    int axis_mode;
  };
  for (const Case c : {Case{"1", 0}, Case{"1.2", 0}, Case{"4", 0}, Case{"25", 0}, Case{"1", 1}}) {
    controls.AxisSettleText = c.settle_max;
    controls.AxisDaysText = "1000";
    data.TimeAxisMode = static_cast<std::int16_t>(c.axis_mode);
    ASSERT_TRUE(PaintTime().ok);
    int settle_labels = 0;
    int time_labels = 0;
    for (const auto& t : canvas.drawn) {
      ChartRect box = canvas.TextInk(t.text);
      box.left += t.x;
      box.top += t.y;
      if (t.y <= 100) {  // a label of the time axis
        ++time_labels;
        EXPECT_LE(box.bottom(), 300 - 30) << t.text << " at T " << c.settle_max;
      } else if (t.x < 650) {  // starts left of the settlement ticks: one of their labels
        ++settle_labels;
        EXPECT_LE(box.right(), 650 - 30) << t.text << " at T " << c.settle_max;
      }
    }
    EXPECT_GE(settle_labels, 3) << c.settle_max;
    EXPECT_GE(time_labels, 1) << c.settle_max;
    ExpectNoTextCovers(canvas, kW, kH, TimeUnitLabels());
  }
}

// A first observation on 1 January puts that year's tick on the settlement
// axis (x 700) under the unit label "（年）": the year moves left along its
// tick instead of being left out.
TEST_F(ChartPlacementTest, TheYearOfAFirstObservationOnTheFirstOfJanuaryIsLabelled) {
  data.TimeAxisMode = 1;
  auto& s = data.Station[1];
  for (int j = 1; j <= s.Count; ++j)
    s.ObsDate[j] += *brelpred::MakeDate({2021, 1, 1}) - test::Apr2020(0);
  ASSERT_TRUE(PaintTime().ok);
  const Lines year = Texts(canvas, "\"21\"");
  ASSERT_EQ(year.size(), 1u);
  for (const auto& t : canvas.drawn) {
    if (t.text != "21") continue;
    ChartRect box = canvas.TextInk(t.text);
    box.left += t.x;
    EXPECT_LE(box.left, 700);  // it still reaches its tick
    EXPECT_GE(box.right(), 700);
  }
  ExpectNoTextCovers(canvas, kW, kH, TimeUnitLabels());
}

// Every circle of a colour drawn, as its box.
std::vector<ChartRect> Circles(const test::RecordingChartCanvas& canvas, const std::string& pen) {
  std::vector<ChartRect> out;
  for (const auto& l : canvas.lines) {
    if (l.rfind("circle ", 0) != 0 || l.find(" pen=" + pen) == std::string::npos) continue;
    double x = 0, y = 0, r = 0;
    std::sscanf(l.c_str(), "circle %lf %lf %lf", &x, &y, &r);
    out.push_back({x - r, y - r, 2 * r, 2 * r});
  }
  return out;
}

// A target day early on a long time axis puts the label of the horizontal
// line across the rest of the curve ("90%" over it): the labels keep clear
// of the curve's dots and markers and of the observations, for each target.
TEST_F(ChartPlacementTest, TargetLabelsKeepClearOfTheCurveAndTheReadings) {
  struct Case {
    std::int16_t option;
    const char* label;  // a part of the horizontal line's label
  };
  for (const Case c :
       {Case{brelpred::kSettleLeavePeriod, "残"}, Case{brelpred::kSettleConsolidation, "%"},
        Case{brelpred::kSettleResidual, "残"}}) {
    data = test::HyperbolaProject();
    data.SettleOption = c.option;
    data.ConsolPercent = 90;
    data.ResidualSettle = 0.05;
    ASSERT_EQ(brelpred::CalcPrediction(data.Station[1], brelpred::SettingsOf(data)).status,
              brelpred::FitStatus::Fitted);
    for (const char* days : {"5000", "2000", "500"}) {
      controls.AxisDaysText = days;
      ASSERT_TRUE(PaintTime().ok);
      std::vector<ChartRect> covered = Circles(canvas, "12");
      for (const ChartRect& r : Circles(canvas, "9")) covered.push_back(r);
      ASSERT_GT(covered.size(), 100u);
      int targets = 0;
      for (const auto& t : canvas.drawn) {
        if (t.text.find(c.label) == std::string::npos && t.text.find("日") == std::string::npos)
          continue;
        ++targets;
        ChartRect box = canvas.TextInk(t.text);
        box.left += t.x;
        box.top += t.y;
        for (const ChartRect& r : covered)
          EXPECT_FALSE(box.Overlaps(r)) << t.text << " at N " << days << " over the circle at "
                                        << r.left + r.width / 2 << " " << r.top + r.height / 2;
      }
      EXPECT_EQ(targets, 2) << c.label << " " << days;
    }
  }
}

}  // namespace
