#include "setleng/time/time_curve_plot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "common/cp932.h"
#include "common/line_file.h"
#include "setleng/time/time_part.h"
#include "tests/support/temp_folder.h"
#include "time_case.h"

namespace setleng {
namespace {

using test_time::TimeCase;

std::vector<std::string> lines_of(const std::string& cp932) {
  std::vector<std::string> lines;
  for (const std::string& line : common::SplitLines(cp932))
    lines.push_back(common::FromCp932(line));
  return lines;
}

bool has_line(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A text command followed by its text.
bool has_text(const std::vector<std::string>& lines, const std::string& command,
              const std::string& text) {
  for (std::size_t i = 0; i + 1 < lines.size(); ++i)
    if (lines[i] == command && lines[i + 1] == text) return true;
  return false;
}

std::size_t index_of(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) - lines.begin();
}

// The small case of the golden plot: one clay unit (block 1) loaded at once
// on day 0 with 0.25 m, Cv 0.1 m2/day, drainage length 2 m, so S(t) = 0.25
// U(0.025 t) and t0(90 %) = 40 0.848 = 33.9 -> 34 = D. Leave period 30 days.
struct SmallCase {
  SmallCase() {
    c.stage(0, 0, 0.25);
    c.block(0);
    c.unit(0, 0.1, 2, 4, {0.25});
    c.model().leave_days = 30;
    c.run().folder = folder.path();
  }
  test::TempFolder folder;
  TimeCase c;
};

// Worked by hand: span = 100 floor(1.34) = 100 days, xs = 35 per day;
// Smax = 0.1 floor(4.5) = 0.4 m, ys = 3750 per m; YF = 1000 + trunc(937.5).
//   day 1:   U(0.025) = 2 sqrt(0.025 / pi) = 0.17841, S = 0.04460, y 1167
//   day 30:  U(0.75) = 1 - 8/pi^2 e^(-0.75 pi^2/4) = 0.87262, S = 0.21815,
//            y 1818; residual 0.25 - 0.218 = 0.032 at y 1000 +
//            trunc((0.21815 + 0.25) / 2 3750 + 6 17.5) = 1982
//   day 99:  U(2.475) = 0.99820, S = 0.24955, point (3965, 1935), labels
//            140 left and 10 below it
TEST(TimeCurvePlot, GoldenSmallCase) {
  SmallCase sc;
  const time_part_t part = run_time_curve(sc.c.run(), 0);
  EXPECT_EQ(part.greatest_day, 34);
  const std::string& bytes = part.plot;
  const std::vector<std::string> lines = lines_of(bytes);

  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "TNJ_H_01.PZK");
  EXPECT_EQ(lines[1], "45,28");
  EXPECT_EQ(lines[2], "# 枠＆軸");
  EXPECT_EQ(lines[3], "L    0    0 4200    0 0 2");
  EXPECT_EQ(lines[10], "L  500 1000  535 1167 0 2");  // the unit's first day
  EXPECT_TRUE(has_text(lines, "K 3825 1925   70   70    0 2", " 1層"));
  EXPECT_TRUE(has_text(lines, "K 3825 1925   70   70    0 2", "全層"));

  // The total curve follows the unit's, the marker comes after its day 30.
  const std::size_t total_start = index_of(lines, " 1層") + 1;
  EXPECT_EQ(lines[total_start], "L  500 1000  535 1167 0 2");
  const std::size_t marker = index_of(lines, "L 1550  350 1550 1937 0 1");
  EXPECT_EQ(marker, total_start + 30);
  const std::vector<std::string> marker_lines = {
      "L 1550  350 1550 1937 0 1",    "L 1525 1937 1575 1937 0 1",
      "L 1550 1937 1540 1907 0 1",    "L 1550 1937 1560 1907 0 1",
      "L 1550 1818 1540 1848 0 1",    "L 1550 1818 1560 1848 0 1",
      "K 1530 1982   70   70   90 1", "0.032m",
      "K 1515  350   70   70    0 1", "30"};
  for (std::size_t i = 0; i < marker_lines.size(); ++i)
    EXPECT_EQ(lines[marker + i], marker_lines[i]) << i;

  // Load: one stage placed at once on day 0, full height 500 below zero.
  EXPECT_TRUE(has_line(lines, "L  500 1000  500  500 1 2"));
  EXPECT_TRUE(has_line(lines, "L  500  500 4000  500 1 2"));
  // Time ticks every 20 days, labels "0" .. "100" centred by 17.5 a byte.
  EXPECT_TRUE(has_line(lines, "L 1200  400 1200  350 0 2"));
  EXPECT_TRUE(has_line(lines, "L 4000  400 4000  350 0 2"));
  EXPECT_TRUE(has_text(lines, "K  483  350   70   70    0 2", "0"));
  EXPECT_TRUE(has_text(lines, "K 3948  350   70   70    0 2", "100"));
  // Settlement ticks at 0 .. 0.4 m, labels every 0.2 m.
  EXPECT_TRUE(has_line(lines, "L  500 1375  450 1375 0 2"));
  EXPECT_TRUE(has_line(lines, "L  500 2500  450 2500 0 2"));
  EXPECT_TRUE(has_text(lines, "K  330 1785   70   70    0 2", "0.2"));
  EXPECT_TRUE(has_text(lines, "K  330 2535   70   70    0 2", "0.4"));
  EXPECT_FALSE(has_line(lines, "L  500 2875  450 2875 0 2"));
  // Load tick and stage count.
  EXPECT_TRUE(has_line(lines, "L  500  500  450  500 0 2"));
  EXPECT_TRUE(has_text(lines, "K  330  535   70   70    0 2", "  1"));
  // Final settlement.
  EXPECT_EQ(lines[lines.size() - 3], "L 3000 1937 4000 1937 0 2");
  EXPECT_EQ(lines[lines.size() - 2], "K 3000 2007   70   70    0 2");
  EXPECT_EQ(lines.back(), "最終沈下量 0.250m");

  const std::string golden =
      common::ReadFileBytes(std::string(SUITE_FIXTURES) + "/setleng_time/TNJ_H_01.PZK")
          .value_or("");
  EXPECT_EQ(bytes, golden);
}

std::vector<std::string> load_lines(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& line : lines)
    if (line.size() > 4 && line[0] == 'L' && line.ends_with(" 1 2")) out.push_back(line);
  return out;
}

// Three stages drawn over a span of 400 days (xs = 8.75): heights
// trunc(500/3), trunc(1000/3), 500; the third stage starts beyond the axis
// end, so the diagram runs flat to it and stops there. The load ticks step
// by 500 div 3 = 166 and so sit up to two units off the diagram.
TEST(TimeCurvePlot, LoadDiagramStepsAndStopsAtTheAxisEnd) {
  TimeCase c;
  c.stage(0, 30, 0.1);
  c.stage(60, 30, 0.2);
  c.stage(1000, 10, 0.3);
  c.block(0);
  c.unit(0, 0.01, 2, 4, {0.1, 0.1, 0.1});
  const unit_curves_t units = c.curves();
  const column_curve_t column =
      build_column_curve(c.model(), c.run().snapshot, c.run().stage_results, units);
  position_result_t result;
  decile_row_t deciles;
  const reportdata::PzkWriter plot =
      draw_time_curve(c.model(), units, column, 0.3, 4, 300, result, deciles);
  const std::vector<std::string> lines = lines_of(plot.Bytes());
  EXPECT_EQ(lines[0], "TNJ_H_05.PZK");
  const std::vector<std::string> expected = {
      "L  500 1000  500 1000 1 2",  // stage 1 starts on day 0
      "L  500 1000  762  834 1 2",  // ramps to 166 over 30 days (262.5)
      "L  762  834 1025  834 1 2",  // flat to day 60 (525)
      "L 1025  834 1287  667 1 2",  // ramps to 333 by day 90 (787.5)
      "L 1287  667 4000  667 1 2",  // stage 3 starts beyond the axis: flat, stop
      "L 1287  667 4000  667 1 2",  // the closing line to the axis end
  };
  EXPECT_EQ(load_lines(lines), expected);
  EXPECT_TRUE(has_line(lines, "L  500  834  450  834 0 2"));
  EXPECT_TRUE(has_line(lines, "L  500  668  450  668 0 2"));
  EXPECT_TRUE(has_line(lines, "L  500  502  450  502 0 2"));
  EXPECT_TRUE(has_text(lines, "K  330  535   70   70    0 2", "  3"));
}

// A stage whose construction ends beyond the axis: the ramp is cut at the
// axis end and closed there.
TEST(TimeCurvePlot, LoadDiagramRampCutAtTheAxisEnd) {
  TimeCase c;
  c.stage(0, 500, 0.1);
  c.block(0);
  c.unit(0, 0.01, 2, 4, {0.1});
  const unit_curves_t units = c.curves();
  const column_curve_t column =
      build_column_curve(c.model(), c.run().snapshot, c.run().stage_results, units);
  position_result_t result;
  decile_row_t deciles;
  const reportdata::PzkWriter plot =
      draw_time_curve(c.model(), units, column, 0.1, 0, 300, result, deciles);
  const std::vector<std::string> expected = {
      "L  500 1000  500 1000 1 2", "L  500 1000 4000  500 1 2", "L  500 1000 4000  500 1 2"};
  EXPECT_EQ(load_lines(lines_of(plot.Bytes())), expected);
}

// A heave of 0.15 m: the settlement axis takes the scale of a zero
// settlement (0.2 m over 1500 units, 7500 per m), so the final settlement
// line lies 1125 units below the zero line.
TEST(TimeCurvePlot, HeaveKeepsAFiniteScale) {
  TimeCase c;
  c.stage(0, 0, -0.15);
  c.block(0);
  c.unit(0, 0.01, 2, 4, {-0.15});
  const unit_curves_t units = c.curves();
  const column_curve_t column =
      build_column_curve(c.model(), c.run().snapshot, c.run().stage_results, units);
  position_result_t result;
  decile_row_t deciles;
  const reportdata::PzkWriter plot =
      draw_time_curve(c.model(), units, column, -0.15, 0, 100, result, deciles);
  const std::vector<std::string> lines = lines_of(plot.Bytes());
  EXPECT_TRUE(has_line(lines, "L 3000 -125 4000 -125 0 2"));
  EXPECT_TRUE(has_text(lines, "K  330 2535   70   70    0 2", "0.2"));
}

// Final settlements no section has: the settlement ticks stop at one per
// plot unit of the axis (1501 ticks and as many labels at most), and an
// infinite one (its scale 0, its products undefined) still gives whole
// plot coordinates.
TEST(TimeCurvePlot, AHugeFinalSettlementGetsNoMoreTicksThanTheAxisHasUnits) {
  for (double sf : {1e300, std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(sf);
    TimeCase c;
    c.stage(0, 0, 0.25);
    c.block(0);
    c.unit(0, 0.1, 2, 4, {0.25});
    const unit_curves_t units = c.curves();
    const column_curve_t column =
        build_column_curve(c.model(), c.run().snapshot, c.run().stage_results, units);
    position_result_t result;
    decile_row_t deciles;
    const reportdata::PzkWriter plot =
        draw_time_curve(c.model(), units, column, sf, 0, 100, result, deciles);
    const std::vector<std::string> lines = lines_of(plot.Bytes());
    const auto ticks = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
      return line.starts_with("L  500 ") && line.find(" 450 ") != std::string::npos;
    });
    EXPECT_EQ(ticks, 1501 + 1);  // and the one load tick
  }
}

}  // namespace
}  // namespace setleng
