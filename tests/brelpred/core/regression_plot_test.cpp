/*
 * Checks the regression plot that RegressionPlot draws from a station's points and fitted line. A
 * station is built by hand or fitted, then plotted. Its file bytes are either compared whole with
 * a golden file or parsed back with ReadPzk. Select then keeps the commands of one kind whose
 * coordinates mark them as x ticks, x labels or y labels, and TextsAt pairs each kept text with
 * one of its coordinates. The x scale is kx = 1400 / Xr from 500, giving 14 for Xr 100 and 7 for
 * Xr 200.
 */
#include "brelpred/core/regression_plot.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "brelpred/core/prediction.h"
#include "report_fixtures.h"
#include "reportdata/pzk_reader.h"

namespace brelpred {
namespace {

using report_fixture::FileBytes;
using report_fixture::HandProject;
using reportdata::PlotCommand;
using reportdata::PlotCommandKind;
using Numbers = std::array<std::int64_t, reportdata::kMaxPlotNumbers>;

// A station with regression points and a line set by hand (points 1..n).
StationRec Points(std::vector<std::int32_t> x, std::vector<double> y, double alpha = 0,
                  double beta = 0) {
  StationRec s;
  // RegCount counts only the real points, not the 0 placeholder stored at index 0 of both arrays.
  s.RegCount = static_cast<std::int16_t>(x.size());
  s.RegX = {0};
  s.RegX.insert(s.RegX.end(), x.begin(), x.end());
  s.RegY = {0};
  s.RegY.insert(s.RegY.end(), y.begin(), y.end());
  s.Alpha = alpha;
  s.Beta = beta;
  return s;
}

// Every plot requested through this helper is expected to draw without a fault. Its bytes are
// parsed back into commands for Select.
std::vector<PlotCommand> Commands(const StationRec& s) {
  StationPlot plot = RegressionPlot(s, "K");
  EXPECT_EQ(plot.fault, PlotFault::None);
  return reportdata::ReadPzk(plot.file.Bytes()).commands;
}

std::vector<PlotCommand> Select(const std::vector<PlotCommand>& commands, PlotCommandKind kind,
                                const std::function<bool(const Numbers&)>& keep) {
  std::vector<PlotCommand> out;
  for (const auto& c : commands) {
    if (c.kind == kind && keep(c.numbers)) out.push_back(c);
  }
  return out;
}

std::vector<std::pair<std::int64_t, std::string>> TextsAt(const std::vector<PlotCommand>& texts,
                                                          int coordinate) {
  std::vector<std::pair<std::int64_t, std::string>> out;
  for (const auto& t : texts) out.emplace_back(t.numbers[coordinate], t.text);
  return out;
}

// An x tick is a line from the axis at 2300 to 2350, which sets it apart from the grid and frame
// lines.
bool XTick(const Numbers& n) {
  return n[1] == 2300 && n[3] == 2350;
}
// X labels sit at height 2450, and y labels sit at x 280.
bool XLabel(const Numbers& n) {
  return n[1] == 2450;
}
bool YLabel(const Numbers& n) {
  return n[0] == 280;
}

// The hand station's points x = 1, 3, 9, y = 2.5, 5, 12.5 and the line
// alpha = beta = 1.25: Xr 100 * floor(109 / 100) = 100, kx 14; every
// ordinate gives 1900 / 100, so ky 19. A point at (500 + nearest(14 x),
// 2300 - nearest(19 y)): 19 * 2.5 = 47.5 and 19 * 12.5 = 237.5 go to the
// even 48 and 238. x labels every 20 days (last x 9) to E = nearest(1500 /
// 14) = 107, y labels every 50 (last y 12.5) to F = nearest(2000 / 19) = 105.
TEST(RegressionPlot, HandStationGolden) {
  ProjectData data = HandProject();
  StationRec s = data.Station[1];
  // The plot is drawn from the fit's results, so the copy is fitted first while data itself stays
  // as built.
  ASSERT_EQ(CalcPrediction(s, SettingsOf(data)).status, FitStatus::Fitted);
  ASSERT_EQ(s.RegCount, 3);

  // The name passed in becomes the first line of the file.
  StationPlot plot = RegressionPlot(s, "KAIKI_1.PZK");
  ASSERT_EQ(plot.fault, PlotFault::None);
  // Each K command is followed by its string on the next line. FileBytes turns the expected lines
  // into CP932 with CR LF endings, so whole bytes are compared.
  EXPECT_EQ(plot.file.Bytes(), FileBytes({
                                   "KAIKI_1.PZK",
                                   "45,28",
                                   "# 枠＆軸",
                                   "L    0    0 2200    0 0 2",
                                   "L 2200    0 2200 2700 0 2",
                                   "L 2200 2700    0 2700 0 2",
                                   "L    0 2700    0    0 0 2",
                                   "L  500 2300  500  300 0 2",
                                   "L  500 2300 2000 2300 0 2",
                                   "K  230 1750   70   70   90 2",
                                   "(t-t0)/(s-s0) (日/m)",
                                   "K 1100 2600   70   70    0 2",
                                   "t-t0 (日)",
                                   "K  650  200  100  100    0 2",
                                   "双曲線法算定結果図",
                                   "P  504 2242  514 2252  504 2242 1",
                                   "P  532 2195  542 2205  532 2195 1",
                                   "P  616 2052  626 2062  616 2052 1",
                                   // from (0, nearest(19 * 1.25) = 24) to (9, 237.5 -> 238)
                                   "L  500 2276  626 2062 0 2",
                                   "L  500 2300  500 2350 0 2",
                                   "L 1900 2300 1900 2350 0 2",
                                   "L  500  300  500 2300 1 1",
                                   "K  483 2450   70   70    0 2",
                                   "0",
                                   "L  780  300  780 2300 1 1",
                                   "K  745 2450   70   70    0 2",
                                   "20",
                                   "L 1060  300 1060 2300 1 1",
                                   "K 1025 2450   70   70    0 2",
                                   "40",
                                   "L 1340  300 1340 2300 1 1",
                                   "K 1305 2450   70   70    0 2",
                                   "60",
                                   "L 1620  300 1620 2300 1 1",
                                   "K 1585 2450   70   70    0 2",
                                   "80",
                                   "L 1900  300 1900 2300 1 1",
                                   "K 1848 2450   70   70    0 2",
                                   "100",
                                   "L  500 2300  450 2300 0 2",
                                   "L 2000 2300  500 2300 1 1",
                                   "K  280 2340   70   70    0 2",
                                   "    0",
                                   "L  500 1350  450 1350 0 2",
                                   "L 2000 1350  500 1350 1 1",
                                   "K  280 1390   70   70    0 2",
                                   "   50",
                                   "L  500  400  450  400 0 2",
                                   "L 2000  400  500  400 1 1",
                                   "K  280  440   70   70    0 2",
                                   "  100",
                               }));
}

TEST(RegressionPlot, XAxisReachesBeyondTheLastPoint) {
  // Last x 180, largest y 650: Xr 200, kx 7, step 100, E = nearest(214.3) =
  // 214; ky = 1900 / 700.
  auto commands = Commands(Points({50, 180}, {650, 300}));
  auto ticks = Select(commands, PlotCommandKind::Line, XTick);
  std::vector<std::int64_t> xs;
  for (const auto& t : ticks) xs.push_back(t.numbers[0]);
  // With kx 7, the ticks fall at 500 + 7 × 0, 7 × 100 and 7 × 200.
  EXPECT_EQ(xs, (std::vector<std::int64_t>{500, 1200, 1900}));
  // Each label starts 17, 35 or 52 units left of its tick for one, two or three characters: 1200 -
  // 52 = 1148 for "100".
  EXPECT_EQ(TextsAt(Select(commands, PlotCommandKind::Text, XLabel), 0),
            (std::vector<std::pair<std::int64_t, std::string>>{
                {483, "0"}, {1148, "100"}, {1848, "200"}}));
  // y labels every 100 (last y 300) to F = nearest(2000 * 700 / 1900) = 737,
  // at 2340 - floor(k * 1900 / 700).
  auto ylabels = TextsAt(Select(commands, PlotCommandKind::Text, YLabel), 1);
  // The labels run from 0 to 700 by 100, which makes eight; 800 would pass F 737.
  ASSERT_EQ(ylabels.size(), 8u);
  // 2340 - floor(100 × 1900 / 700) = 2340 - 271 = 2069. The text is right-aligned in five
  // characters.
  EXPECT_EQ(ylabels[1], (std::pair<std::int64_t, std::string>{2069, "  100"}));
  EXPECT_EQ(ylabels[7], (std::pair<std::int64_t, std::string>{440, "  700"}));

  // Last x exactly 100: Xr 200 and step 100.
  commands = Commands(Points({100}, {80}));
  EXPECT_EQ(TextsAt(Select(commands, PlotCommandKind::Text, XLabel), 0),
            (std::vector<std::pair<std::int64_t, std::string>>{
                {483, "0"}, {1148, "100"}, {1848, "200"}}));
}

TEST(RegressionPlot, PointsScaledByTheLargestPositiveOrdinate) {
  // Largest positive y 950: ky = 1900 / 1000 = 1.9; last x 150: kx 7. The
  // point (50, 300) lies at (500 + 350, 2300 - 570).
  auto commands = Commands(Points({50, 150, 160}, {300, 950, -20}));
  // The lambda keeps every marker, and the markers come out in point order.
  auto markers = Select(commands, PlotCommandKind::Marker, [](const Numbers&) { return true; });
  ASSERT_EQ(markers.size(), 3u);
  // A marker's numbers are the corner (x - 10, y - 10), the point (x, y), that corner again, and
  // then 1. Here they are (840, 1720) and (850, 1730).
  EXPECT_EQ(markers[0].numbers, (Numbers{840, 1720, 850, 1730, 840, 1720, 1}));
  // Number 3 is the point's y: 2300 - nearest(-20 × 1.9) = 2300 + 38.
  EXPECT_EQ(markers[2].numbers[3], 2300 + 38);  // below the axis: -20 * 1.9
}

TEST(RegressionPlot, YStepFromTheLastPointNotTheLargest) {
  // Last y 180 gives step 50 although another point has 900 (ky 1.9, F 1053).
  auto labels =
      TextsAt(Select(Commands(Points({20, 40}, {900, 180})), PlotCommandKind::Text, YLabel), 1);
  // A step of 50 up to F 1053 gives the labels 0, 50, …, 1050, which makes 22.
  ASSERT_EQ(labels.size(), 22u);
  EXPECT_EQ(labels[1].second, "   50");
  EXPECT_EQ(labels.back().second, " 1050");
}

TEST(RegressionPlot, FaultsInsteadOfAPlot) {
  struct Case {
    const char* what;
    StationRec station;
    PlotFault fault;
  };
  StationRec short_arrays = Points({10, 20}, {5, 6});
  // RegCount 3 needs index 3, but the arrays hold only the placeholder and two points.
  short_arrays.RegCount = 3;
  const Case cases[] = {
      // no positive ordinate: ky stays 999999.999, so -0.5 lies ~500000 units off
      {"no positive ordinate", Points({10, 20}, {-0.5, -0.6}), PlotFault::OutOfRange},
      {"alpha far off the plot", Points({10, 20}, {5, 6}, 2000), PlotFault::OutOfRange},
      // last x -30: Xr = 100 * floor(70 / 100) = 0
      {"Xr of 0", Points({10, -30}, {5, 6}), PlotFault::ZeroDivisor},
      {"RegCount beyond the arrays", short_arrays, PlotFault::BadData},
  };
  // Each case is plotted and its fault compared, and the case's name is printed with any mismatch.
  for (const auto& c : cases) EXPECT_EQ(RegressionPlot(c.station, "K").fault, c.fault) << c.what;
}

}  // namespace
}  // namespace brelpred
