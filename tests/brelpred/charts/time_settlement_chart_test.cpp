/*
 * Checks PaintTimeSettlementChart by comparing recorded canvas lines with exact expectations for
 * the fixture's hyperbola station, whose fit the first test pins down. Paint starts from a fresh
 * canvas each time. The helpers filter the lines: WithoutCurveDots drops the radius-10 circles of
 * the curve, DayTicks keeps the time ticks, and Matching keeps any line holding a part. The canvas
 * measures every text as taking no room, so labels keep their plain places. Coordinates follow the
 * scale given in the comment above kW.
 */
#include "brelpred/charts/time_settlement_chart.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "tests/brelpred/charts/chart_fixture.h"
#include "tests/brelpred/charts/recording_chart_canvas.h"

namespace {

using brelpred::charts::PaintTimeSettlementChart;
using brelpred::charts::TimeChartControls;
using brelpred::charts::TimeChartOutcome;
using Lines = std::vector<std::string>;

// A box of 3200 x 2450 twips with N = 500 days and T = 1 m gives
// xs = (3200 - 1200) / 500 = 4 twips/day and ys = (2450 - 450) / 1 = 2000
// twips/m: day d at x 700 + 4 d, settlement s at y 350 + 2000 s.
constexpr double kW = 3200;
constexpr double kH = 2450;

class TimeChartTest : public testing::Test {
 protected:
  TimeChartOutcome Paint() {
    // A default canvas has no text size, so no label is thinned or moved.
    canvas = {};
    return PaintTimeSettlementChart(data, controls, kW, kH, canvas);
  }
  // The drawing without the small circles of the curve (one per day).
  Lines WithoutCurveDots() const {
    Lines out;
    for (const auto& l : canvas.lines)
      if (l.find(" 10 pen=12") == std::string::npos) out.push_back(l);
    return out;
  }
  // The tick lines of the time axis, from y 300 to y 350.
  Lines DayTicks() const {
    Lines out;
    for (const auto& l : canvas.lines) {
      // Fields are compared as strings, so only ticks that start exactly at y 300 and end exactly
      // at 350 count.
      std::istringstream in(l);
      std::string kind, x1, y1, x2, y2;
      in >> kind >> x1 >> y1 >> x2 >> y2;
      if (kind == "line" && y1 == "300" && y2 == "350") out.push_back(l);
    }
    return out;
  }
  Lines Matching(const std::string& part) const {
    Lines out;
    for (const auto& l : canvas.lines)
      if (l.find(part) != std::string::npos) out.push_back(l);
    return out;
  }

  brelpred::ProjectData data = test::HyperbolaProject();
  // Station 1, N 500 days, T 1 m, record 2 highlighted and no covered regions.
  TimeChartControls controls{1, "500", "1", 2, {}};
  test::RecordingChartCanvas canvas;
};

// The time axis runs along the top at y 350 to x 700 + 4 x 500 = 2700; the settlement axis runs
// down to y 350 + 2000 x 1 = 2350.
const Lines kAxes = {"clear 15", "line 700 350 2700 350 pen=0", "line 700 350 700 2350 pen=0"};

TEST_F(TimeChartTest, FixtureFitIsTheHyperbola) {
  const auto& s = data.Station[1];
  // The fit is settlement x / (100 + 2x): the final settlement 0.5 m is 1 / Beta, the curve covers
  // days 0 to 951, and the target day is 450.
  EXPECT_EQ(s.Beta, 2);
  EXPECT_EQ(s.Alpha, 100);
  EXPECT_EQ(s.FinalSettle, 0.5);
  EXPECT_EQ(s.CurveFirst, 0);
  EXPECT_EQ(s.CurveLast, 951);
  EXPECT_EQ(s.TargetDay, 450);
}

TEST_F(TimeChartTest, DrawsTheWholeChartOfAFittedStation) {
  TimeChartOutcome out = Paint();
  ASSERT_TRUE(out.ok);
  EXPECT_EQ(out.unit_caption, "（日）");
  Lines expected = kAxes;
  Lines rest = {
      // settlement ticks every 0.2 m, labels 50 twips above
      "line 700 350 650 350 pen=0", "text 300 300 \" 0\" pen=0", "line 700 750 650 750 pen=0",
      "text 300 700 \" 0.2\" pen=0", "line 700 1150 650 1150 pen=0", "text 300 1100 \" 0.4\" pen=0",
      "line 700 1550 650 1550 pen=0", "text 300 1500 \" 0.6\" pen=0",
      "line 700 1950 650 1950 pen=0", "text 300 1900 \" 0.8\" pen=0",
      "line 700 2350 650 2350 pen=0", "text 300 2300 \" 1\" pen=0",
      // day ticks every 100 days
      "line 700 300 700 350 pen=0", "text 500 100 \" 0\" pen=0", "line 1100 300 1100 350 pen=0",
      "text 900 100 \" 100\" pen=0", "line 1500 300 1500 350 pen=0", "text 1300 100 \" 200\" pen=0",
      "line 1900 300 1900 350 pen=0", "text 1700 100 \" 300\" pen=0",
      "line 2300 300 2300 350 pen=0", "text 2100 100 \" 400\" pen=0",
      "line 2700 300 2700 350 pen=0", "text 2500 100 \" 500\" pen=0",
      // observations on days 0, 50, 150, 350
      "circle 700 350 40 pen=9", "circle 900 850 40 pen=9", "circle 1300 1100 40 pen=9",
      "circle 2100 1225 40 pen=9",
      // record 2 highlighted: cross through (900, 850), number, date, settlement
      "line 900 350 900 2450 pen=9 dot", "line 700 850 3200 850 pen=9 dot",
      "text 800 1750 \" 2\" pen=9", "text 850 1950 \"2020/05/21\" pen=9",
      "text 800 2150 \" 0.25\" pen=9",
      // Sa = record 1, Sa' = record 4; text at half the point's y
      "line 700 350 700 350 pen=12 dot", "text 750 175 \"Sa\" pen=12",
      "line 2100 350 2100 1225 pen=12 dot", "text 2150 612.5 \"Sa'\" pen=12",
      // 10 % markers: first days with x / (100 + 2x) >= 0.05, 0.10, ... 0.45
      "circle 724 457.143 50 pen=12 fill=4",    // day 6: 6/112
      "circle 752 556.349 50 pen=12 fill=4",    // day 13: 13/126
      "circle 788 655.556 50 pen=12 fill=4",    // day 22: 22/144
      "circle 836 754.762 50 pen=12 fill=4",    // day 34: 34/168
      "circle 900 850 50 pen=12 fill=4",        // day 50: 0.25
      "circle 1000 950 50 pen=12 fill=4",       // day 75: 0.3
      "circle 1168 1050.599 50 pen=12 fill=4",  // day 117: 117/334
      "circle 1500 1150 50 pen=12 fill=4",      // day 200: 0.4
      "circle 2500 1250 50 pen=12 fill=4",      // day 450: 0.45
      // leaving period 450 days: curve 0.45 m, 0.05 m left
      "line 2500 350 2500 1250 pen=13 dot", "line 700 1250 2500 1250 pen=13 dot",
      "text 2550 800 \"450日\" pen=13", "text 1460 1250 \"残0.050m\" pen=13"};
  expected.insert(expected.end(), rest.begin(), rest.end());
  // ElementsAreArray reports the first line that differs when the drawings do not match.
  EXPECT_THAT(WithoutCurveDots(), testing::ElementsAreArray(expected));
  // one small circle for each of the other curve days 0..951
  EXPECT_EQ(canvas.lines.size() - expected.size(), 952u - 9u);
  auto sa_end =
      std::find(canvas.lines.begin(), canvas.lines.end(), "text 2150 612.5 \"Sa'\" pen=12");
  ASSERT_NE(sa_end, canvas.lines.end());
  // The first line after the Sa' label is the dot of curve day 0.
  EXPECT_EQ(*(sa_end + 1), "circle 700 350 10 pen=12");  // day 0
}

TEST_F(TimeChartTest, AxisMaximaOutsideTheirRangeDrawOnlyTheAxes) {
  // For N or T that is zero, empty, not a number, negative or above 30000, the paint succeeds
  // without a caption and draws only the clear and the two axes.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"0", "1"},   {"", "1"},   {"abc", "1"}, {"30001", "1"},  {"-5", "1"},
      {"500", "0"}, {"500", ""}, {"500", "x"}, {"500", "30001"}};
  for (const auto& [n, t] : cases) {
    controls.AxisDaysText = n;
    controls.AxisSettleText = t;
    TimeChartOutcome out = Paint();
    EXPECT_TRUE(out.ok);
    EXPECT_FALSE(out.unit_caption) << n << " " << t;
    EXPECT_EQ(canvas.lines.size(), 3u) << n << " " << t;
  }
  // 30000 is still inside the range, and a leading blank does not stop T being read.
  controls.AxisDaysText = "30000";
  controls.AxisSettleText = " 30000";
  Paint();
  EXPECT_GT(canvas.lines.size(), 3u);
}

// Tick texts along one axis: the x of the text for day ticks (y 100), the
// text for settlement ticks (x 300).
Lines TickTexts(const Lines& lines, const std::string& at) {
  Lines out;
  for (const auto& l : lines)
    if (l.rfind("text", 0) == 0 && l.find(at) != std::string::npos) out.push_back(l);
  return out;
}

TEST_F(TimeChartTest, DayTickStepFollowsTheAxisMaximum) {
  // For N 501, xs = 2000 / 501, so day 200 is at x 700 + 798.403 and its label starts 200 to the
  // left, at 1298.403.
  controls.AxisDaysText = "501";  // step 200; xs = 2000 / 501
  Paint();
  Lines texts;
  for (const auto& l : canvas.lines)
    if (l.rfind("text", 0) == 0 && l.find(" 100 \"") != std::string::npos) texts.push_back(l);
  EXPECT_EQ(texts, (Lines{"text 500 100 \" 0\" pen=0", "text 1298.403 100 \" 200\" pen=0",
                          "text 2096.806 100 \" 400\" pen=0"}));
  // N 100 gives a step of 10 and ticks for days 0, 10, ... 100.
  controls.AxisDaysText = "100";  // step 10, 11 ticks
  Paint();
  EXPECT_EQ(DayTicks().size(), 11u);
}

TEST_F(TimeChartTest, SettlementTicksStopBeforeAStepProductAboveTheMaximum) {
  // For T 1.2, ys = 2000 / 1.2, so 0.4 m is at y 1016.667 and its label 50 above; 3 x 0.4 in
  // doubles lies above 1.2, so no tick is drawn for 1.2.
  controls.AxisSettleText = "1.2";  // step 0.4; 3 x 0.4 lies just above 1.2
  Paint();
  EXPECT_EQ(TickTexts(canvas.lines, "text 300 "),
            (Lines{"text 300 300 \" 0\" pen=0", "text 300 966.667 \" 0.4\" pen=0",
                   "text 300 1633.333 \" 0.8\" pen=0"}));
}

TEST_F(TimeChartTest, YearsAndMonthsTickEveryFirstOfAMonth) {
  // Mode 1 puts a tick on the first of every month and labels the years.
  data.TimeAxisMode = 1;
  TimeChartOutcome out = Paint();
  EXPECT_EQ(out.unit_caption, "（年）");
  Lines ticks = DayTicks();
  // 1 April 2020 (day 0) to 1 August 2021 (day 487); 1 September 2021 is
  // day 518 > 500. x = 700 + 4 d.
  const int days[] = {0,   30,  61,  91,  122, 153, 183, 214, 244,
                      275, 306, 334, 365, 395, 426, 456, 487};
  Lines expected;
  for (int d : days) {
    std::string x = std::to_string(700 + 4 * d);
    expected.push_back("line " + x + " 300 " + x + " 350 pen=0");
  }
  EXPECT_EQ(ticks, expected);
  EXPECT_EQ(Matching("\"21\""), Lines{"text 1725 100 \"21\" pen=0"});  // 1 Jan 2021, day 275
  // Day 0 is 1 April 2020, so no January 2020 tick exists to carry "20".
  EXPECT_TRUE(Matching("\"20\"").empty());
}

TEST_F(TimeChartTest, YearsAndMonthsFromTheFirstOfJanuaryLabelTheAxisItself) {
  data.TimeAxisMode = 1;
  auto& s = data.Station[1];
  // Every date moves by the same number of days, so record 1 falls on 1 January 2021 and that
  // year's tick is day 0, on the settlement axis.
  for (int j = 1; j <= s.Count; ++j)
    s.ObsDate[j] += *brelpred::MakeDate({2021, 1, 1}) - test::Apr2020(0);
  Paint();
  // Only one tick line is drawn at x 700, and its year label stands to its left, at 625.
  EXPECT_EQ(Matching("\"21\""), Lines{"text 625 100 \"21\" pen=0"});
  EXPECT_EQ(Matching("line 700 300 700 350").size(), 1u);
}

TEST_F(TimeChartTest, YearsAndMonthsWithoutRecordsDrawNoTimeTicks) {
  data.TimeAxisMode = 1;
  // Station 2 still gets the year caption in mode 1, but no month ticks.
  controls.Station = 2;
  TimeChartOutcome out = Paint();
  EXPECT_EQ(out.unit_caption, "（年）");
  EXPECT_TRUE(DayTicks().empty());
}

TEST_F(TimeChartTest, AnotherAxisNotationLeavesTheCaptionAndDrawsNoTimeTicks) {
  // Mode 2 succeeds, but gives no caption and no day labels.
  data.TimeAxisMode = 2;
  TimeChartOutcome out = Paint();
  EXPECT_TRUE(out.ok);
  EXPECT_FALSE(out.unit_caption);
  EXPECT_TRUE(Matching("text 500 100").empty());
}

TEST_F(TimeChartTest, HighlightOnlyForARecordOfTheStation) {
  // 0 and 5 are outside the four records, so no cross is drawn.
  for (int v : {0, 5}) {
    controls.Record = v;
    Paint();
    EXPECT_TRUE(Matching("pen=9 dot").empty()) << v;
  }
  controls.Record = 1;
  Paint();
  // Record 1 at (700, 350): the cross runs to the box's full height of 2450 and width of 3200.
  EXPECT_EQ(Matching("pen=9 dot"),
            (Lines{"line 700 350 700 2450 pen=9 dot", "line 700 350 3200 350 pen=9 dot"}));
}

TEST_F(TimeChartTest, WindowMarksOnlyForRecordsOfTheStation) {
  auto& s = data.Station[1];
  // With both window ends outside the records, neither mark nor label is drawn.
  s.Sa = 0;
  s.SaEnd = 5;
  Paint();
  EXPECT_TRUE(Matching("pen=12 dot").empty());
  EXPECT_TRUE(Matching("\"Sa").empty());
}

TEST_F(TimeChartTest, InvalidRecordsAreGrey) {
  // A nonzero ObsSW marks record 3, which is drawn with pen 8 instead of pen 9.
  data.Station[1].ObsSW[3] = 1;
  Paint();
  EXPECT_EQ(Matching(" 40 pen="),
            (Lines{"circle 700 350 40 pen=9", "circle 900 850 40 pen=9",
                   "circle 1300 1100 40 pen=8", "circle 2100 1225 40 pen=9"}));
}

// A record whose settlement was emptied has no place: no circle, and
// neither the cross of the record shown nor a window mark stand on it.
TEST_F(TimeChartTest, ARecordWithoutASettlementIsNotDrawn) {
  auto& s = data.Station[1];
  s.ObsSettle[3] = brelpred::kNoSettlement;
  s.SaEnd = 3;
  controls.Record = 3;
  EXPECT_TRUE(Paint().ok);
  EXPECT_EQ(Matching(" 40 pen="), (Lines{"circle 700 350 40 pen=9", "circle 900 850 40 pen=9",
                                         "circle 2100 1225 40 pen=9"}));
  EXPECT_TRUE(Matching("pen=9 dot").empty());
  EXPECT_EQ(Matching("pen=12 dot").size(), 1u);  // Sa on record 1 only
  EXPECT_TRUE(Matching("\"Sa'\"").empty());
}

// Options 0 to 2 label the horizontal line with what is left, the percentage or the residual
// settlement; option 3 draws no target texts.
TEST_F(TimeChartTest, TargetLabelFollowsTheSettleOption) {
  struct Case {
    std::int16_t option;
    Lines texts;
  };
  const Case cases[] = {
      {0, {"text 2550 800 \"450日\" pen=13", "text 1460 1250 \"残0.050m\" pen=13"}},
      {1, {"text 2550 800 \"450日\" pen=13", "text 1600 1250 \"90%\" pen=13"}},
      {2, {"text 2550 800 \"450日\" pen=13", "text 1320 1250 \"残0.200m\" pen=13"}},
      {3, {}},
  };
  for (const auto& c : cases) {
    data.SettleOption = c.option;  // the chart reads the stored TargetDay 450
    Paint();
    Lines texts;
    for (const auto& l : Matching("pen=13"))
      if (l.rfind("text", 0) == 0) texts.push_back(l);
    EXPECT_EQ(texts, c.texts) << c.option;
  }
}

TEST_F(TimeChartTest, NoTargetDayMarksDayZero) {
  // A target day of 0 shrinks both lines to the point (700, 350) and leaves the whole final
  // settlement of 0.5 m.
  data.Station[1].TargetDay = 0;
  Paint();
  EXPECT_EQ(Matching("pen=13"),
            (Lines{"line 700 350 700 350 pen=13 dot", "line 700 350 700 350 pen=13 dot",
                   "text 750 350 \"0日\" pen=13", "text 560 350 \"残0.500m\" pen=13"}));
}

TEST_F(TimeChartTest, WithoutACurveNeitherCurveNorTarget) {
  // Without results, no markers, target or curve dots are drawn.
  brelpred::ClearResults(data.Station[1]);
  Paint();
  EXPECT_TRUE(Matching("pen=12 fill").empty());
  EXPECT_TRUE(Matching("pen=13").empty());
  EXPECT_TRUE(Matching(" 10 pen=12").empty());
}

TEST_F(TimeChartTest, SeveralStepsOnOneDayAreMarkedOnTheFollowingDays) {
  auto& s = data.Station[1];
  s.CurveFirst = 0;
  s.CurveLast = 4;
  // Day 0 already reaches 30 %, so the 10, 20 and 30 % markers fall on days 0, 1 and 2, and only
  // days 3 and 4 keep dots.
  s.Curve = {0.15, 0.16, 0.17, 0.18, 0.19};  // 30 % to 38 % of 0.5 m
  s.TargetDay = 0;
  data.SettleOption = brelpred::kSettleNone;
  Paint();
  EXPECT_EQ(Matching(" pen=12 fill=4").size(), 3u);
  EXPECT_EQ(Matching(" 10 pen=12").size(), 2u);
  // Day 2 lies at x 700 + 4 x 2 = 708 and y 350 + 2000 x 0.17 = 690.
  EXPECT_EQ(Matching("circle 708 690 50 pen=12 fill=4").size(), 1u);  // day 2, 0.17 m
}

TEST_F(TimeChartTest, FaultsStopThePaintAndKeepWhatIsDrawn) {
  struct Case {
    const char* what;
    void (*spoil)(brelpred::StationRec&);
  };
  // Each fault makes the paint fail with the chart's message, and the three opening lines are
  // still drawn before it stops.
  const Case cases[] = {
      {"final settlement 0", [](brelpred::StationRec& s) { s.FinalSettle = 0; }},
      {"curve shorter than its last day", [](brelpred::StationRec& s) { s.Curve.resize(100); }},
      {"target beyond the curve", [](brelpred::StationRec& s) { s.TargetDay = 5000; }},
      {"records missing", [](brelpred::StationRec& s) { s.ObsSettle.resize(3); }},
  };
  for (const auto& c : cases) {
    brelpred::ProjectData spoiled = test::HyperbolaProject();
    c.spoil(spoiled.Station[1]);
    canvas = {};
    TimeChartOutcome out = PaintTimeSettlementChart(spoiled, controls, kW, kH, canvas);
    EXPECT_FALSE(out.ok) << c.what;
    EXPECT_EQ(out.message, "グラフ１－表示エラー") << c.what;
    ASSERT_GE(canvas.lines.size(), 3u) << c.what;
    EXPECT_EQ(Lines(canvas.lines.begin(), canvas.lines.begin() + 3), kAxes) << c.what;
  }
}

TEST_F(TimeChartTest, StationZeroIsTheEmptyRecord) {
  controls.Station = 0;
  TimeChartOutcome out = Paint();
  EXPECT_TRUE(out.ok);
  // Station 0 draws, beyond the three opening lines, six settlement ticks and six day ticks, each
  // a line and a label, and nothing else.
  EXPECT_EQ(canvas.lines.size(), 3u + 12u + 12u);  // axes, six settlement and six day ticks
  controls.Station = 21;
  // Station 21 makes the paint fail.
  EXPECT_FALSE(Paint().ok);
}

}  // namespace
