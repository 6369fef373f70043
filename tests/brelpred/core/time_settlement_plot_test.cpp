/*
 * Tests TimeSettlementPlot, which turns a station's records and fitted curve into a PZK plot file
 * or reports a fault instead. Most tests read the file back with ReadPzk and pick out commands by
 * kind and by their numbers with the helpers below. Coordinates are worked from x = 500 + kx × day
 * and y = 500 + ky × settlement, with kx = 3500 / Xmax and ky = 2000 / Ymax. One test checks every
 * byte for a fitted hand-made station; the others use stations whose results are set directly.
 */
#include "brelpred/core/time_settlement_plot.h"

#include <gtest/gtest.h>

#include <algorithm>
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
using report_fixture::MakeStation;
using reportdata::PlotCommand;
using reportdata::PlotCommandKind;

// Fits a copy of station 1 with the project's settings, leaving data unfitted; EXPECT rather than
// ASSERT lets the caller's own checks still run and report.
StationRec FittedHandStation(const ProjectData& data) {
  StationRec s = data.Station[1];
  EXPECT_EQ(CalcPrediction(s, SettingsOf(data)).status, FitStatus::Fitted);
  return s;
}

// A station with results set by hand: records on day 0 and on day
// last_record_day, the curve rising evenly from 0 to final_settle * 0.9 over
// days 0..curve_last.
StationRec Synthetic(std::int32_t curve_last, double final_settle, int last_record_day = 0) {
  // Two records on the same day with the window 1..2, so unless moved the last record sits on day
  // 0 and the curve alone sets Xmax.
  StationRec s = MakeStation("S", {{"2020-01-01", 0.0}, {"2020-01-01", 0.0}}, 1, 2);
  // Moves record 2 last_record_day days after record 1, which lets a case make the records reach
  // past the curve.
  s.ObsDate[2] += last_record_day;
  s.CurveLast = curve_last;
  // One curve value per day 0..curve_last, so Curve[curve_last] is in range.
  s.Curve.assign(static_cast<std::size_t>(curve_last) + 1, 0.0);
  // A straight rise that stops at 90 % of Sf: with curve_last 10 and final_settle 0.8, day 5 holds
  // 0.8 × 0.9 × 5 / 10 = 0.36 m.
  for (std::int32_t d = 0; d <= curve_last; ++d) s.Curve[d] = final_settle * 0.9 * d / curve_last;
  s.FinalSettle = final_settle;
  s.RegCount = 1;
  return s;
}

std::vector<PlotCommand> Commands(const StationPlot& plot) {
  // A plot with a fault is still read, so the caller's checks then report what went wrong in the
  // commands as well.
  EXPECT_EQ(plot.fault, PlotFault::None);
  return reportdata::ReadPzk(plot.file.Bytes()).commands;
}

using Numbers = std::array<std::int64_t, reportdata::kMaxPlotNumbers>;

// The commands of one kind that pass a test of their numbers.
std::vector<PlotCommand> Select(const std::vector<PlotCommand>& commands, PlotCommandKind kind,
                                const std::function<bool(const Numbers&)>& keep) {
  std::vector<PlotCommand> out;
  // Keeps file order, which the column comparisons below rely on.
  for (const auto& c : commands) {
    if (c.kind == kind && keep(c.numbers)) out.push_back(c);
  }
  return out;
}

std::vector<std::int64_t> Column(const std::vector<PlotCommand>& commands, int i) {
  std::vector<std::int64_t> out;
  // The i-th number of each command in file order; for a tick list, i = 0 gives the x where each
  // tick starts.
  for (const auto& c : commands) out.push_back(c.numbers[i]);
  return out;
}

// The numbers of every command, in file order.
std::vector<Numbers> AllNumbers(const std::vector<PlotCommand>& commands) {
  std::vector<Numbers> out;
  for (const auto& c : commands) out.push_back(c.numbers);
  return out;
}

std::vector<std::pair<std::int64_t, std::string>> TextsAt(const std::vector<PlotCommand>& texts,
                                                          int coordinate) {
  std::vector<std::pair<std::int64_t, std::string>> out;
  // Pairs each text with one of its coordinates, so a label's position and its words are checked
  // together.
  for (const auto& t : texts) out.emplace_back(t.numbers[coordinate], t.text);
  return out;
}

// Ticks below the time axis (y 500 -> 450) and the labels at y = 450.
bool TimeTick(const Numbers& n) {
  // n[0]..n[3] are the two ends; the trailing 0 and 2 set ticks apart from grid lines (1 1) and
  // curve segments (0 1).
  return n[1] == 500 && n[3] == 450 && n[4] == 0 && n[5] == 2;
}
bool TimeLabel(const Numbers& n) {
  // n[4] is 0 for upright texts, which leaves out the notes turned by 90; a target-day label at y
  // 450 counts as a time label.
  return n[1] == 450 && n[4] == 0;
}

// The hand station: Xmax 100 (curve to day 12, last record day 19), kx 35;
// Ymax floor((0.8 + 0.2) * 10) * 0.1 = 1.0 m, ky 2000. Every coordinate
// below is worked from these: an observation (d, s) at (500 + floor(35 d),
// 500 + floor(2000 s)), the curve d / (1.25 + 1.25 d).
TEST(TimeSettlementPlot, HandStationGolden) {
  ProjectData data = HandProject();
  StationRec s = FittedHandStation(data);
  // These ASSERTs pin the fit, so a mismatch in the bytes below points at the plot rather than at
  // CalcPrediction.
  ASSERT_EQ(s.Beta, 1.25);
  ASSERT_EQ(s.Alpha, 1.25);
  ASSERT_EQ(s.FinalSettle, 0.8);
  ASSERT_EQ(s.CurveFirst, 0);
  ASSERT_EQ(s.CurveLast, 12);
  ASSERT_EQ(s.TargetDay, 5);

  // The name passed in comes back as the first line of the file.
  StationPlot plot = TimeSettlementPlot(s, TimePlotOptionsOf(data), "YOSOKU1.PZK");
  ASSERT_EQ(plot.fault, PlotFault::None);
  // Each observation marker runs from 8 left of and below its point to the point itself, and each
  // pair of curve marks ends on the curve point from 6 and 12 back; day 1 at 0.4 m lies at (500 +
  // 35, 500 + 800) = (535, 1300).
  EXPECT_EQ(plot.file.Bytes(), FileBytes({
                                   "YOSOKU1.PZK",
                                   "45,30",
                                   "# 枠＆軸",
                                   // frame and axes
                                   "L    0    0 4200    0 0 2",
                                   "L 4200    0 4200 2700 0 2",
                                   "L 4200 2700    0 2700 0 2",
                                   "L    0 2700    0    0 0 2",
                                   "L  500  500 4100  500 0 2",
                                   "L  500  500  500 2600 0 2",
                                   // 100-day ticks at 0 and 100 (35 * 100 = 3500); one label
                                   // (step 200): "0" starts floor(17.5) = 17 before day 0
                                   "L  500  500  500  450 0 2",
                                   "L 4000  500 4000  450 0 2",
                                   "L  500  500  500 2600 1 1",
                                   "K  483  450   70   70    0 2",
                                   "0",
                                   "K 1600  200  100  100    0 2",
                                   "実測及び予想沈下経時曲線",
                                   "K 1900  350   70   70    0 2",
                                   "経  過  時  間 (日)",
                                   // 0.1-m ticks; the repeated sums of 0.1 fall just below 0.8,
                                   // 0.9 and 1.0, so floor gives 1599, 1799, 1999
                                   "L  500  500  450  500 0 2",
                                   "L  500  700  450  700 0 2",
                                   "L  500  900  450  900 0 2",
                                   "L  500 1100  450 1100 0 2",
                                   "L  500 1300  450 1300 0 2",
                                   "L  500 1500  450 1500 0 2",
                                   "L  500 1700  450 1700 0 2",
                                   "L  500 1900  450 1900 0 2",
                                   "L  500 2099  450 2099 0 2",
                                   "L  500 2299  450 2299 0 2",
                                   "L  500 2499  450 2499 0 2",
                                   // 0.2-m grid lines and labels 35 above them
                                   "L  500  500 4100  500 1 1",
                                   "K  330  535   70   70    0 2",
                                   "0.0",
                                   "L  500  900 4100  900 1 1",
                                   "K  330  935   70   70    0 2",
                                   "0.2",
                                   "L  500 1300 4100 1300 1 1",
                                   "K  330 1335   70   70    0 2",
                                   "0.4",
                                   "L  500 1700 4100 1700 1 1",
                                   "K  330 1735   70   70    0 2",
                                   "0.6",
                                   "L  500 2100 4100 2100 1 1",
                                   "K  330 2135   70   70    0 2",
                                   "0.8",
                                   "L  500 2500 4100 2500 1 1",
                                   "K  330 2535   70   70    0 2",
                                   "1.0",
                                   "K  180 1250   70   70    0 2",
                                   "沈",
                                   "K  180 1450   70   70    0 2",
                                   "下",
                                   "K  180 1650   70   70    0 2",
                                   "量",
                                   "K  160 1850   70   70    0 2",
                                   "(m)",
                                   // observations: days 0, 1, 3, 9, 19 at 0, 0.4, 0.6, 0.72, 0.76 m
                                   "P  492  492  500  500  492  492 1",
                                   "P  527 1292  535 1300  527 1292 1",
                                   "P  597 1692  605 1700  597 1692 1",
                                   "P  807 1932  815 1940  807 1932 1",
                                   "P 1157 2012 1165 2020 1157 2012 1",
                                   // the curve from the origin; marks on days 1..8 (50 % on day 1
                                   // already, one pair a day); day 9 gives 0.72 / 0.8 * 100 =
                                   // 89.99999999999999 in doubles, so the 90 % pair falls on day 10
                                   "L  500  500  500  500 0 1",
                                   "L  500  500  535 1300 0 1",
                                   "P  529 1294  535 1300  529 1294 1",
                                   "P  523 1288  535 1300  523 1288 1",
                                   "L  535 1300  570 1566 0 1",
                                   "P  564 1560  570 1566  564 1560 1",
                                   "P  558 1554  570 1566  558 1554 1",
                                   "L  570 1566  605 1700 0 1",
                                   "P  599 1694  605 1700  599 1694 1",
                                   "P  593 1688  605 1700  593 1688 1",
                                   "L  605 1700  640 1780 0 1",
                                   "P  634 1774  640 1780  634 1774 1",
                                   "P  628 1768  640 1780  628 1768 1",
                                   "L  640 1780  675 1833 0 1",
                                   "P  669 1827  675 1833  669 1827 1",
                                   "P  663 1821  675 1833  663 1821 1",
                                   "L  675 1833  710 1871 0 1",
                                   "P  704 1865  710 1871  704 1865 1",
                                   "P  698 1859  710 1871  698 1859 1",
                                   "L  710 1871  745 1900 0 1",
                                   "P  739 1894  745 1900  739 1894 1",
                                   "P  733 1888  745 1900  733 1888 1",
                                   "L  745 1900  780 1922 0 1",
                                   "P  774 1916  780 1922  774 1916 1",
                                   "P  768 1910  780 1922  768 1910 1",
                                   "L  780 1922  815 1940 0 1",
                                   "L  815 1940  850 1954 0 1",
                                   "P  844 1948  850 1954  844 1948 1",
                                   "P  838 1942  850 1954  838 1942 1",
                                   "L  850 1954  885 1966 0 1",
                                   "L  885 1966  920 1976 0 1",
                                   // leaving period: day 5 (x 675), curve 2/3 m (y 1833), Sf 0.8 m
                                   // (y 2100); the note 0.8 - 2/3 = "0.133m" (6 characters) at
                                   // nearest(17.5 * 6 + (0.8 + 2/3) * 0.5 * 2000) = 1572
                                   "L  675  450  675 2100 0 1",
                                   "L  650 2100  700 2100 0 1",
                                   "L  675 2100  665 2070 0 1",
                                   "L  675 2100  685 2070 0 1",
                                   "L  675 1833  665 1863 0 1",
                                   "L  675 1833  685 1863 0 1",
                                   "K  655 2072   70   70   90 1",
                                   "0.133m",
                                   "K  658  450   70   70    0 1",
                                   "5",
                                   // the window's records 1 (day 0, 0 m) and 4 (day 9, 0.72 m)
                                   "L  500  500  600  400 0 1",
                                   "L  600  400  700  400 0 1",
                                   "K  600  400   70   70    0 1",
                                   "Sa",
                                   "L  815 1940  915 1840 0 1",
                                   "L  915 1840 1015 1840 0 1",
                                   "K  915 1840   70   70    0 1",
                                   "Sa'",
                                   "L 3000 2100 4000 2100 0 2",
                                   "K 3000 2170   70   70    0 2",
                                   "最終沈下量 0.800m",
                               }));
}

// Xmax is the next multiple of 100 above the later of CurveLast and the last record's day: 350 and
// 120 give 400, 400 gives 500, 50 and 250 give 300.
TEST(TimeSettlementPlot, ElapsedDayAxisFromTheCurveOrTheLastRecord) {
  struct Case {
    std::int32_t curve_last;
    int last_record_day;
    std::vector<std::int64_t> ticks;
    std::vector<std::pair<std::int64_t, std::string>> labels;
  };
  const Case cases[] = {
      // Xmax 400 (the curve), kx 8.75; labels start floor(17.5 n) early
      {350, 120, {500, 1375, 2250, 3125, 4000}, {{483, "0"}, {2198, "200"}, {3948, "400"}}},
      // 400 gives Xmax 500, not 400: kx 7
      {400, 0, {500, 1200, 1900, 2600, 3300, 4000}, {{483, "0"}, {1848, "200"}, {3248, "400"}}},
      // Xmax 300 from the last record on day 250: kx 3500 / 300
      {50, 250, {500, 1666, 2833, 4000}, {{483, "0"}, {2781, "200"}}},
  };
  for (const auto& c : cases) {
    // Default options and a short file name; only the time axis is looked at here.
    auto commands =
        Commands(TimeSettlementPlot(Synthetic(c.curve_last, 0.5, c.last_record_day), {}, "Y"));
    // Ticks every 100 days at 500 + floor(kx × d); labels every 200 days, shifted left by
    // floor(17.5 × characters), e.g. "200" at kx 7 lands at 500 + 1400 − 52 = 1848.
    EXPECT_EQ(Column(Select(commands, PlotCommandKind::Line, TimeTick), 0), c.ticks)
        << c.curve_last;
    EXPECT_EQ(TextsAt(Select(commands, PlotCommandKind::Text, TimeLabel), 0), c.labels)
        << c.curve_last;
  }
}

TEST(TimeSettlementPlot, SettlementAxisByRepeatedAddition) {
  // Sf 0.85 m: Ymax 1.0, ky 2000.
  auto commands = Commands(TimeSettlementPlot(Synthetic(10, 0.85), {}, "Y"));
  // Settlement ticks run left from x 500 to 450, one every 0.1 m from 0 up to Ymax.
  auto ticks = Select(commands, PlotCommandKind::Line,
                      [](const Numbers& n) { return n[0] == 500 && n[2] == 450; });
  EXPECT_EQ(Column(ticks, 1), (std::vector<std::int64_t>{500, 700, 900, 1100, 1300, 1500, 1700,
                                                         1900, 2099, 2299, 2499}));
  auto grid = Select(commands, PlotCommandKind::Line,
                     [](const Numbers& n) { return n[0] == 500 && n[2] == 4100 && n[4] == 1; });
  // Grid lines every 0.2 m are dashed (n[4] 1) across to x 4100 and land on 2100 and 2500 exactly,
  // so they are placed without the drift the ticks show.
  EXPECT_EQ(Column(grid, 1), (std::vector<std::int64_t>{500, 900, 1300, 1700, 2100, 2500}));
  auto labels =
      Select(commands, PlotCommandKind::Text, [](const Numbers& n) { return n[0] == 330; });
  EXPECT_EQ(
      TextsAt(labels, 1),
      (std::vector<std::pair<std::int64_t, std::string>>{
          {535, "0.0"}, {935, "0.2"}, {1335, "0.4"}, {1735, "0.6"}, {2135, "0.8"}, {2535, "1.0"}}));

  // Sf 1.234 m: Ymax 1.4, so 15 ticks and the labels end at 1.4.
  commands = Commands(TimeSettlementPlot(Synthetic(10, 1.234), {}, "Y"));
  // Ymax is floor((1.234 + 0.2) × 10) × 0.1 = 1.4, and 0.0 to 1.4 by 0.1 makes 15 ticks.
  EXPECT_EQ(Select(commands, PlotCommandKind::Line,
                   [](const Numbers& n) { return n[0] == 500 && n[2] == 450; })
                .size(),
            15u);
  labels = Select(commands, PlotCommandKind::Text, [](const Numbers& n) { return n[0] == 330; });
  // 0.0 to 1.4 by 0.2 makes 8 labels, the last one at Ymax.
  ASSERT_EQ(labels.size(), 8u);
  EXPECT_EQ(labels.back().text, "1.4");
}

TEST(TimeSettlementPlot, CalendarAxisFromTheFirstRecordsYear) {
  // D1 20 May 2005, Xmax 1000 (kx 3.5). 1 January 2006, 2007, 2008 lie 226,
  // 591 and 956 days on: lines at 500 + nearest(3.5 d) = 1291, 2568 (2068.5
  // to the even 2068), 3846, labels at 500 + floor(3.5 d) - 35.
  StationRec s = Synthetic(950, 0.5);
  // Both records on one date keep the last record on day 0, so Xmax 1000 comes from the curve
  // ending on day 950.
  s.ObsDate[1] = s.ObsDate[2] = report_fixture::DateOf("2005-05-20");
  TimePlotOptions calendar;
  // TimeAxisMode 1 selects the calendar axis; the default options used in the other tests give
  // elapsed days.
  calendar.TimeAxisMode = 1;
  auto commands = Commands(TimeSettlementPlot(s, calendar, "Y"));

  // Year lines are full-height dashed lines from y 500 to 2600.
  auto years = Select(commands, PlotCommandKind::Line,
                      [](const Numbers& n) { return n[1] == 500 && n[3] == 2600 && n[4] == 1; });
  EXPECT_EQ(Column(years, 0), (std::vector<std::int64_t>{1291, 2568, 3846}));
  // Year labels have two characters, hence the shift of floor(17.5 × 2) = 35.
  EXPECT_EQ(TextsAt(Select(commands, PlotCommandKind::Text, TimeLabel), 0),
            (std::vector<std::pair<std::int64_t, std::string>>{
                {1256, "06"}, {2533, "07"}, {3811, "08"}}));
  // Month ticks from 1 June 2005 (day 12, x 542) to 1 February 2008 (day
  // 987, x 3954); 1 March 2008 lies beyond day 1000. Three year ticks
  // besides: 30 + 3.
  auto ticks = Column(Select(commands, PlotCommandKind::Line, TimeTick), 0);
  ASSERT_EQ(ticks.size(), 33u);
  EXPECT_EQ(ticks.front(), 542);
  // max_element, not back(), since month and year ticks share one list and their order is not
  // checked.
  EXPECT_EQ(*std::max_element(ticks.begin(), ticks.end()), 3954);
}

TEST(TimeSettlementPlot, MarksOnTheFollowingDaysWhenTheCurveStartsHigh) {
  // The curve starts on day 2 at 35 % of Sf = 1 m (Ymax 1.2, ky 2000 / 1.2);
  // its first segment comes from day 1 on the time axis. Marks: day 2 (10 %),
  // 3 (20 %), 4 (30 %); day 5 at 39 % is below 40 %, day 6 at 41 % takes it.
  StationRec s = Synthetic(6, 1.0);
  s.CurveFirst = 2;
  s.Curve = {0, 0, 0.35, 0.36, 0.37, 0.39, 0.41};
  auto commands = Commands(TimeSettlementPlot(s, {}, "Y"));
  auto segments = Select(commands, PlotCommandKind::Line,
                         [](const Numbers& n) { return n[4] == 0 && n[5] == 1; });
  ASSERT_FALSE(segments.empty());
  // From day 1 on the axis (535, 500) to day 2 at floor(0.35 × 2000 / 1.2) = 583 above the origin,
  // so y 1083; the seventh number is 0 for every line checked here.
  EXPECT_EQ(segments.front().numbers, (Numbers{535, 500, 570, 1083, 0, 1, 0}));
  auto small_marks =
      Select(commands, PlotCommandKind::Marker, [](const Numbers& n) { return n[2] - n[0] == 6; });
  // Small marks end on days 2, 3, 4 and 6; day 5 gets none, so a percentage not yet reached waits
  // for a later day, one pair a day at most.
  EXPECT_EQ(Column(small_marks, 2), (std::vector<std::int64_t>{570, 605, 640, 710}));
  EXPECT_EQ(Column(small_marks, 3), (std::vector<std::int64_t>{1083, 1099, 1116, 1183}));
  // Each small mark has a large partner ending on the same point, so both counts are 4.
  EXPECT_EQ(
      Select(commands, PlotCommandKind::Marker, [](const Numbers& n) { return n[2] - n[0] == 12; })
          .size(),
      4u);
}

TEST(TimeSettlementPlot, DegreeOfConsolidationArrowFromTheAxisToTheCurve) {
  // 70 % of 0.8 m is first exceeded on day 3 (0.6 m): xt 105, yt 1200. The
  // note "70%" stands at nearest(17.5 * 3 + 0.6 * 0.5 * 2000) = nearest(652.5)
  // = 652, the even neighbour.
  ProjectData data = HandProject();
  // A 70 % consolidation target replaces the hand project's own option, which moves the fitted
  // TargetDay from 5 to 3.
  data.SettleOption = kSettleConsolidation;
  data.ConsolPercent = 70;
  StationRec s = FittedHandStation(data);
  ASSERT_EQ(s.TargetDay, 3);
  auto commands = Commands(TimeSettlementPlot(s, TimePlotOptionsOf(data), "Y"));
  // A line up from the tick row at y 450 to the target settlement, a short crossbar there, then
  // two heads pointing at the curve point and two at the axis line y 500.
  const std::vector<Numbers> arrow = {
      {605, 450, 605, 1700, 0, 1, 0},  {580, 1700, 630, 1700, 0, 1, 0},
      {605, 1700, 595, 1670, 0, 1, 0}, {605, 1700, 615, 1670, 0, 1, 0},
      {605, 500, 595, 530, 0, 1, 0},   {605, 500, 615, 530, 0, 1, 0},
  };
  auto numbers = AllNumbers(commands);
  // std::search needs the six lines back to back in this order.
  EXPECT_NE(std::search(numbers.begin(), numbers.end(), arrow.begin(), arrow.end()), numbers.end());
  auto notes = Select(commands, PlotCommandKind::Text, [](const Numbers& n) { return n[4] == 90; });
  ASSERT_EQ(notes.size(), 1u);
  // The note stands 20 left of the arrow (605 − 20 = 585) and is turned by 90, like the 0.133m
  // note at 675 − 20 = 655.
  EXPECT_EQ(notes[0].numbers, (Numbers{585, 1152, 70, 70, 90, 1, 0}));
  EXPECT_EQ(notes[0].text, "70%");
  // The target day gets its own label on the tick row: "3" at 500 + 105 − 17 = 588.
  EXPECT_EQ(TextsAt(Select(commands, PlotCommandKind::Text, TimeLabel), 0),
            (std::vector<std::pair<std::int64_t, std::string>>{{483, "0"}, {588, "3"}}));
}

TEST(TimeSettlementPlot, TargetAnnotationOnlyForItsOptions) {
  struct Case {
    std::int16_t option;
    double residual;
    bool drawn;
  };
  // The residual target is drawn only while Sf exceeds the residual settlement, and kSettleNone
  // draws none.
  const Case cases[] = {
      {kSettleLeavePeriod, 0.2, true}, {kSettleConsolidation, 0.2, true},
      {kSettleResidual, 0.2, true},   // Sf 0.5 exceeds 0.2
      {kSettleResidual, 0.5, false},  // Sf equal to the residual settlement
      {kSettleNone, 0.2, false},
  };
  for (const auto& c : cases) {
    TimePlotOptions options;
    options.SettleOption = c.option;
    options.ResidualSettle = c.residual;
    StationRec s = Synthetic(100, 0.5);
    // TargetDay is set by hand, as no fit runs on a Synthetic station.
    s.TargetDay = 40;
    auto notes = Select(Commands(TimeSettlementPlot(s, options, "Y")), PlotCommandKind::Text,
                        [](const Numbers& n) { return n[4] == 90; });
    EXPECT_EQ(notes.size(), c.drawn ? 1u : 0u) << c.option << " " << c.residual;
  }
}

// A record that cannot be drawn is named with what keeps it off the plot;
// a record without a date or without a settlement has no place on it at
// all.
TEST(TimeSettlementPlot, FaultsInsteadOfAPlot) {
  struct Case {
    const char* what;
    std::function<void(StationRec&)> change;
    PlotFault fault;
    RecordFault record_fault = RecordFault::None;
  };
  // Sf −0.15 m gives Ymax floor(0.5) × 0.1 = 0, which ky would divide by; Sf 0 still gives Ymax
  // 0.2, but the percent marks divide by Sf.
  const Case cases[] = {
      {"Sf -0.15 m gives Ymax 0", [](StationRec& s) { s.FinalSettle = -0.15; },
       PlotFault::ZeroDivisor},
      {"Sf 0 divides the tenth marks", [](StationRec& s) { s.FinalSettle = 0; },
       PlotFault::ZeroDivisor},
      {"a record 2000 days before record 1 (x -70000)", [](StationRec& s) { s.ObsDate[2] -= 2000; },
       PlotFault::BadRecord, RecordFault::DateOffPlot},
      {"a settlement of 40 m (y 80000)", [](StationRec& s) { s.ObsSettle[2] = 40; },
       PlotFault::BadRecord, RecordFault::SettlementOffPlot},
      // 16.25 m gives y = 32500, which fits; 500 + 32500 does not
      {"a sum with the origin beyond 32767", [](StationRec& s) { s.ObsSettle[2] = 16.25; },
       PlotFault::BadRecord, RecordFault::SettlementOffPlot},
      {"no date", [](StationRec& s) { s.ObsDate[2] = kZeroDate; }, PlotFault::BadRecord,
       RecordFault::NoDate},
      {"no settlement", [](StationRec& s) { s.ObsSettle[2] = kNoSettlement; }, PlotFault::BadRecord,
       RecordFault::NoSettlement},
      {"no settlement, marked invalid",
       [](StationRec& s) {
         // Being marked invalid does not excuse a missing settlement: the record is still refused.
         s.ObsSettle[2] = kNoSettlement;
         s.ObsSW[2] = 1;
       },
       PlotFault::BadRecord, RecordFault::NoSettlement},
      {"a curve shorter than CurveLast", [](StationRec& s) { s.Curve.resize(5); },
       PlotFault::BadData},
      {"a window past the last record", [](StationRec& s) { s.SaEnd = 3; }, PlotFault::BadData},
  };
  for (const auto& c : cases) {
    // Synthetic(10, 0.8) gives Xmax 100 (kx 35) and Ymax 1.0 (ky 2000), the scales behind each
    // case's numbers.
    StationRec s = Synthetic(10, 0.8);
    c.change(s);
    StationPlot plot = TimeSettlementPlot(s, {}, "Y");
    // BadData and ZeroDivisor come with no record named and no RecordFault.
    EXPECT_EQ(plot.fault, c.fault) << c.what;
    // A reading that cannot be drawn is named.
    EXPECT_EQ(plot.record, c.fault == PlotFault::BadRecord ? 2 : 0) << c.what;
    EXPECT_EQ(plot.record_fault, c.record_fault) << c.what;
  }
  StationRec fits = Synthetic(10, 0.8);
  fits.ObsSettle[2] = 16.0;  // y 32000, 32500 with the origin
  // With the 16.25 m case this brackets the limit: 32500 with the origin fits, 33000 does not.
  EXPECT_EQ(TimeSettlementPlot(fits, {}, "Y").fault, PlotFault::None);
}

}  // namespace
}  // namespace brelpred
