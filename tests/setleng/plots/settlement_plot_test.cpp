/*
 * Checks the settlement plots written for the whole section and for each position. The fixture
 * class keeps the model, the profile and per-stage totals, and tests change them before calling
 * Write, so each plot reflects the state at that moment. Write turns the engine's bytes back into
 * command lines through ReadPzk so they can be compared against worked coordinates. Separate tests
 * call get_settlement_axis directly on a profile with one settled row, checking the range, the
 * tick step, the row chosen and the bounds kept for extreme values.
 */
#include "setleng/plots/settlement_plot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "common/format.h"
#include "common/line_file.h"
#include "golden.h"
#include "plot_fixture.h"
#include "reportdata/pzk_reader.h"

namespace setleng {
namespace {

using ::testing::Contains;
using ::testing::Not;

// The fixture maps x to plot y 6000 - 50 x and a level y to plot x
// 1625 + trunc(50 (8.5 - y)); its profile settles most, 0.45 m, at row 500
// (x 55), so the axis reaches 0.6 m.
class SettlementPlot : public ::testing::Test {
 protected:
  // Every settlement plot shares the same header, so each call checks the file name ReadPzk
  // reports and the 45 by 66 size before the commands are compared.
  std::vector<std::string> Write(int p, const std::string& name) {
    const reportdata::PzkFile pzk = reportdata::ReadPzk(Bytes(p), name);
    EXPECT_EQ(pzk.name, name);
    EXPECT_EQ(pzk.size_x, 45);
    EXPECT_EQ(pzk.size_y, 66);
    return test::CommandTexts(pzk);
  }
  std::vector<std::string> WriteMax() { return Write(kWholeSection, "TNK_MAX.PZK"); }
  // The bytes the engine saves for position p.
  std::string Bytes(int p) {
    // stages points into totals, so changing totals or stages.stage_count before a call changes
    // the settlement printed in the position table.
    std::optional<reportdata::PzkWriter> plot = settlement_plot(*model, profile.View(), p, stages);
    EXPECT_TRUE(plot) << p;
    // A refused plot fails the test above and yields an empty string, so ReadPzk still gets input
    // instead of the test stopping here.
    return plot ? plot->TakeBytes() : std::string();
  }

  std::unique_ptr<InputModel> model = test::FixtureModel();
  test::FixtureProfile profile;
  // Running totals per stage; the position table shows the entry of the last counted stage, here
  // 0.345 for stage 2 of 2.
  std::array<double, 10> totals{0.21, 0.345};
  PositionStages stages{2, totals.data()};
};

// The last n commands, or all of them when there are fewer, so a short file fails the comparison
// instead of reaching before begin().
std::vector<std::string> Tail(const std::vector<std::string>& c, std::size_t n) {
  return {c.end() - static_cast<std::ptrdiff_t>(std::min(n, c.size())), c.end()};
}

// Both kinds of file are pinned: the whole-section plot and the plot of position 0.
TEST_F(SettlementPlot, MatchesTheGoldenFiles) {
  test::ExpectGolden(Bytes(kWholeSection), "TNK_MAX.PZK");
  test::ExpectGolden(Bytes(0), "TNK_Z_01.PZK");
}

TEST_F(SettlementPlot, FrameWithTheSettlementAxis) {
  const auto c = WriteMax();
  ASSERT_GE(c.size(), 9u);
  EXPECT_EQ(c[5], "L 400 6000 2850 6000 0 2");
  // The settlement axis starts at plot x 3000, 150 units beyond the section's axis line at 2850,
  // and reaches 4100, that is 1100 units of settlement.
  EXPECT_EQ(c[6], "L 3000 6000 3000 500 0 2");
  EXPECT_EQ(c[7], "L 3000 6000 4100 6000 0 2");
  EXPECT_EQ(c[8], "L 2350 5950 2050 5950 0 2");  // then the clay's first edge
}

TEST_F(SettlementPlot, StripSidesBeforeBaseAndTop) {
  const auto c = WriteMax();
  const auto text = std::find(c.begin(), c.end(), "K 1900 1892 70 70 90 2 25.000kN/m2");
  ASSERT_NE(text, c.end());
  const std::vector<std::string> lines(text - 4, text);
  EXPECT_EQ(lines,
            (std::vector<std::string>{"L 2050 1800 1925 1800 0 2", "L 2025 1600 1900 1600 0 2",
                                      "L 2050 1800 2025 1600 0 2", "L 1925 1800 1900 1600 0 2"}));
  // After the strip's 8 fill lines the settled surface (pen 1) begins: row 0
  // at x 1.001 (u 50) on level 0, row 1 at x 1.108 (u 55) 0.0009 m lower.
  EXPECT_EQ(*(text + 9), "L 2050 5950 2050 5945 0 1");
}

TEST_F(SettlementPlot, SurfaceAndProfileHaveALineBetweenEveryTwoRows) {
  // 1000 rows give 999 segments between neighbours; the triangle and table lines come on top.
  const auto c = WriteMax();
  // Pen 1, type 0: 999 surface lines, 6 marker triangle lines, 2 table lines.
  EXPECT_EQ(std::count_if(c.begin(), c.end(),
                          [](const std::string& s) { return s[0] == 'L' && s.ends_with(" 0 1"); }),
            999 + 6 + 2);
  // The profile against the axis (origin 3000, 6000): 999 lines from row 0
  // at settlement 0, u 50, to row 1 at 0.0009 m (trunc(1.65)), u 55.
  const auto first = std::find(c.begin(), c.end(), "L 3000 5950 3001 5945 0 2");
  ASSERT_NE(first, c.end());
  // The 999 profile lines follow one another without a break, and the title comes straight after
  // them.
  EXPECT_EQ(*(first + 999), "K 300 4000 140 140 90 2 沈  下  予  測  図");
}

TEST_F(SettlementPlot, TicksOnBothSidesOfTheGap) {
  // Each tick along x is drawn twice at the same plot y: 2850 to 2890 on the section side and 2960
  // to 3000 on the settlement side.
  const auto c = WriteMax();
  EXPECT_THAT(c, Contains("L 2850 3500 2890 3500 0 2"));
  EXPECT_THAT(c, Contains("L 2960 3500 3000 3500 0 2"));
  EXPECT_THAT(c, Contains("K 2960 3535 70 70 90 2 50"));
  EXPECT_THAT(c, Contains("L 2550 6050 2550 6000 0 2"));  // elevation -10
  EXPECT_THAT(c, Contains("K 2100 6400 100 100 90 2  図"));
  EXPECT_THAT(c, Contains("K 3400 6400 100 100 90 2  沈"));
  EXPECT_THAT(c, Contains("K 4000 6375 100 100 90 2 (m)"));
  // Settlement axis 0 .. 0.6 m: ss = 1100 / 0.6, ticks at 0, 0.2 (v 366),
  // 0.4 (v 733); labels moved by 70 + trunc(35 * 3).
  EXPECT_THAT(c, Contains("L 3000 6050 3000 6000 0 2"));
  EXPECT_THAT(c, Contains("L 3000 6000 3000 500 1 1"));
  EXPECT_THAT(c, Contains("K 3035 6175 70 70 90 2 0.0"));
  // 0.2 m times ss = 1100 / 0.6 is 366.67, truncated to 366; the label sits 35 units further
  // along, at 3401.
  EXPECT_THAT(c, Contains("L 3366 6050 3366 6000 0 2"));
  EXPECT_THAT(c, Contains("L 3366 6000 3366 500 1 1"));
  EXPECT_THAT(c, Contains("K 3401 6175 70 70 90 2 0.2"));
  EXPECT_THAT(c, Contains("L 3733 6000 3733 500 1 1"));
  EXPECT_THAT(c, Contains("K 3768 6175 70 70 90 2 0.4"));
  // Exactly three settlement labels: the top of the axis, 0.6 m, gets none, since ticks stop below
  // it.
  EXPECT_EQ(std::count_if(c.begin(), c.end(),
                          [](const std::string& s) {
                            return s.starts_with("K 3") && s.find(" 6175 70 70 90 2 ") != s.npos;
                          }),
            3);
}

TEST_F(SettlementPlot, GreatestSettlementMarkerAndTable) {
  const auto c = WriteMax();
  // Row 500 at x 55: u 2750, plot y 3250; the line reaches x 4100.
  const auto mark = std::find(c.begin(), c.end(), "L 1625 3250 4100 3250 3 1");
  ASSERT_NE(mark, c.end());
  EXPECT_EQ(*(mark + 4), "L 4100 3250 4150 3275 0 1");
  EXPECT_EQ(*(mark + 6), "L 4150 3225 4150 3275 0 1");
  // The greatest-settlement marker carries no value or name text, so the elevation ticks follow
  // its triangle lines directly.
  EXPECT_EQ(*(mark + 7), "L 2550 6050 2550 6000 0 2");  // no value, no name
  EXPECT_EQ(Tail(c, 8), (std::vector<std::string>{
                            "L 150 1500 150 50 0 2", "L 300 1500 300 50 0 1", "L 0 900 300 900 0 1",
                            "L 0 1500 300 1500 0 2", "K 130 1450 100 100 90 2 最大沈下量",
                            "K 280 1450 100 100 90 2  位  置",
                            "K 130 450 100 100 90 2 0.450 m",      // 100 + trunc(50 * 7)
                            "K 280 500 100 100 90 2 55.000 m"}));  // 100 + trunc(50 * 8)
}

TEST_F(SettlementPlot, PositionMarkerAndTable) {
  // A position's file is named by its number counted from 1, so position 0 writes TNK_Z_01.PZK.
  const auto c = Write(0, "TNK_Z_01.PZK");
  EXPECT_THAT(c, Contains("L 1625 4250 4100 4250 3 1"));
  EXPECT_THAT(c, Not(Contains("L 1625 3250 4100 3250 3 1")));
  EXPECT_EQ(Tail(c, 11),
            (std::vector<std::string>{
                "L 150 1500 150 50 0 1", "L 300 1500 300 50 0 1", "L 450 1500 450 50 0 2",
                "L 0 1000 450 1000 0 1", "L 0 1500 450 1500 0 2", "K 130 1450 100 100 90 2  名  称",
                "K 280 1450 100 100 90 2  位  置", "K 430 1450 100 100 90 2 沈 下 量",
                "K 130 950 100 100 90 2 No.1", "K 280 500 100 100 90 2 35.000 m",
                "K 430 450 100 100 90 2 0.345 m"}));  // stage 2 of 2
  // The second position's file carries its two-digit number.
  totals = {0.5};
  // With one stage the table shows totals[0], 0.500 m.
  stages.stage_count = 1;
  const auto d = Write(1, "TNK_Z_02.PZK");
  EXPECT_THAT(d, Contains("K 130 950 100 100 90 2 中央"));
  EXPECT_EQ(d.back(), "K 430 450 100 100 90 2 0.500 m");
}

TEST_F(SettlementPlot, APositionWithoutALoadedStageShowsNoSettlement) {
  // Both a zero stage count and an empty PositionStages give 0.000 m rather than reading totals.
  stages.stage_count = 0;
  EXPECT_EQ(Write(0, "TNK_Z_01.PZK").back(), "K 430 450 100 100 90 2 0.000 m");
  stages = {};
  EXPECT_EQ(Write(0, "TNK_Z_01.PZK").back(), "K 430 450 100 100 90 2 0.000 m");
}

TEST_F(SettlementPlot, AMarkerOutsideTheBlocksStaysAtThePosition) {
  // x 200 gives u 10000 and plot y 6000 - 10000 = -4000: the marker is not clamped to the page.
  model->positions[1].x = 200;  // u 10000
  EXPECT_THAT(Write(1, "TNK_Z_02.PZK"), Contains("L 1625 -4000 4100 -4000 3 1"));
}

TEST_F(SettlementPlot, RefusesAPositionThatDoesNotExist) {
  // Each of these indexes lies outside the fixture's two positions and is none of the values the
  // plots accept, so each call returns no plot.
  for (int p : {-1, 2, 40, 98, 100}) {
    EXPECT_FALSE(settlement_plot(*model, profile.View(), p, stages)) << p;
  }
}

TEST_F(SettlementPlot, LevelTicksMissingLeaveTheSettlementTicksOnTheAxis) {
  // Soil 12 .. 18 m, separate scales: levels 11 .. 19 hold no multiple of 10.
  model = std::make_unique<InputModel>();
  model->opt_plot_scale = 1;
  model->soil_count = 1;
  test::SetOutline(*model, model->soil_blocks[0], "0 18; 10 18; 10 12; 0 12");
  const auto c = WriteMax();
  EXPECT_EQ(std::count_if(c.begin(), c.end(),
                          [](const std::string& s) {
                            return s.starts_with("L ") && s.find(" 6050 ") != std::string::npos;
                          }),
            3);  // the three settlement ticks, all from y 6000
  EXPECT_THAT(c, Contains("L 3000 6050 3000 6000 0 2"));
}

// One profile of 1000 rows at x = i m, settled by smax at row 300 only.
struct SingleBump {
  std::array<double, 1000> x{}, ground{}, settlement{};
  // Ground and settlement stay zero apart from row 300, so that row alone decides the greatest
  // settlement.
  explicit SingleBump(double smax) {
    for (int i = 0; i < 1000; ++i) x[i] = i;
    settlement[300] = smax;
  }
  ProfileView View() const { return {x.data(), ground.data(), settlement.data(), 1000}; }
};

TEST(SettlementAxis, RangeAndTicksByGreatestSettlement) {
  // top = 0.1 floor((smax + 0.2) 10), at least 0.2; ticks below top.
  const struct {
    double smax;
    double top;
    double step;
    std::vector<std::string> labels;
  } cases[] = {
      {0.0, 0.2, 0.05, {"0.00", "0.05", "0.10", "0.15"}},
      {0.05, 0.2, 0.05, {"0.00", "0.05", "0.10", "0.15"}},  // floor(2.5)
      {-0.3, 0.2, 0.05, {"0.00", "0.05", "0.10", "0.15"}},  // heave only: smax stays 0
      {0.12, 0.3, 0.2, {"0.0", "0.2"}},                     // floor(3.2)
      {0.19, 0.3, 0.2, {"0.0", "0.2"}},                     // floor(3.9)
      {0.21, 0.4, 0.2, {"0.0", "0.2"}},                     // floor(4.1)
      {0.45, 0.6, 0.2, {"0.0", "0.2", "0.4"}},
      {1.05, 1.2, 0.2, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},  // floor(12.5)
      {2.35,
       2.5,
       0.2,
       {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0", "1.2", "1.4", "1.6", "1.8", "2.0", "2.2", "2.4"}},
  };
  auto model = test::FixtureModel();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.smax);
    const SingleBump bump(c.smax);
    const settlement_axis_t axis = get_settlement_axis(bump.View());
    EXPECT_NEAR(axis.top, c.top, 1e-12);
    EXPECT_NEAR(axis.ss, 1100 / c.top, 1e-9);
    EXPECT_EQ(axis.step, c.step);
    // A heave, with negative greatest settlement, counts as no settlement: smax 0 at row 0.
    EXPECT_EQ(axis.smax, c.smax > 0 ? c.smax : 0);
    EXPECT_EQ(axis.kmax, c.smax > 0 ? 300 : 0);

    const std::optional<reportdata::PzkWriter> plot =
        settlement_plot(*model, bump.View(), kWholeSection, {});
    ASSERT_TRUE(plot);
    const auto commands = reportdata::ReadPzk(plot->Bytes(), "TNK_MAX.PZK").commands;
    std::vector<std::string> labels;
    std::vector<std::string> grid;
    for (const auto& k : commands) {
      // Settlement labels are the 70-unit texts starting at or beyond plot x 3035; section labels
      // lie further left.
      if (k.kind == reportdata::PlotCommandKind::Text && k.numbers[0] >= 3035 && k.numbers[2] == 70)
        labels.push_back(k.text);
      // Grid lines are the type-1 lines beginning on the settlement axis at plot y 6000.
      if (k.kind == reportdata::PlotCommandKind::Line && k.numbers[4] == 1 && k.numbers[1] == 6000)
        grid.push_back(test::CommandText(k));
    }
    EXPECT_EQ(labels, c.labels);
    ASSERT_EQ(grid.size(), c.labels.size());
    for (std::size_t k = 0; k < grid.size(); ++k) {
      // The expected grid x is truncated like the plot's, e.g. k 1, step 0.2, ss 1100 / 0.6 gives
      // 366.
      const int v = static_cast<int>(k * c.step * (1100 / axis.top));
      EXPECT_EQ(grid[k], common::Format("L %d 6000 %d 500 1 1", 3000 + v, 3000 + v));
    }
  }
}

TEST(SettlementAxis, TheFirstOfEqualGreatestRowsWins) {
  // Rows 100, 300 and 700 all settle 0.3 m; the lowest index is reported.
  SingleBump bump(0.3);
  bump.settlement[700] = 0.3;
  bump.settlement[100] = 0.3;
  EXPECT_EQ(get_settlement_axis(bump.View()).kmax, 100);
}

TEST(SettlementAxis, ASettlementThatIsNotFiniteIsPassedOver) {
  SingleBump bump(0.3);
  // Infinite and NaN rows are skipped, so row 300 remains greatest and the top is floor((0.3 +
  // 0.2) * 10) / 10 = 0.5.
  bump.settlement[10] = std::numeric_limits<double>::infinity();
  bump.settlement[20] = std::nan("");
  const settlement_axis_t axis = get_settlement_axis(bump.View());
  EXPECT_EQ(axis.smax, 0.3);
  EXPECT_EQ(axis.kmax, 300);
  EXPECT_NEAR(axis.top, 0.5, 1e-12);
}

// Settlements no section has (1e300 m, the largest double): the axis keeps
// one tick per plot unit at most, and the plot is written in bounded time.
TEST(SettlementAxis, AHugeSettlementGetsNoMoreTicksThanTheAxisHasUnits) {
  auto model = test::FixtureModel();
  for (double smax : {1e300, std::numeric_limits<double>::max()}) {
    SCOPED_TRACE(smax);
    const SingleBump bump(smax);
    const std::optional<reportdata::PzkWriter> plot =
        settlement_plot(*model, bump.View(), kWholeSection, {});
    ASSERT_TRUE(plot);
    const auto commands = reportdata::ReadPzk(plot->Bytes(), "TNK_MAX.PZK").commands;
    const auto grid = std::count_if(commands.begin(), commands.end(), [](const auto& k) {
      return k.kind == reportdata::PlotCommandKind::Line && k.numbers[4] == 1 &&
             k.numbers[1] == 6000;
    });
    // 1101 lines: one per plot unit along the 1100-unit axis plus the line at zero, whatever the
    // settlement.
    EXPECT_EQ(grid, 1101);
  }
}

TEST(SettlementAxis, AnEmptyProfileKeepsTheSmallestRange) {
  // No rows leave smax 0 and the smallest top, 0.2 m, so ss is 1100 / 0.2 = 5500.
  const settlement_axis_t axis = get_settlement_axis({});
  EXPECT_EQ(axis.smax, 0);
  EXPECT_EQ(axis.top, 0.2);
  EXPECT_EQ(axis.ss, 5500);
}

}  // namespace
}  // namespace setleng
