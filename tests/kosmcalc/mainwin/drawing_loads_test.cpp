// Load symbols with their values, and the settled surface with the
// settlements of the calculation positions.
#include <gtest/gtest.h>

#include "tests/kosmcalc/mainwin/drawing_fixture.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;

// Each load is drawn as a filled polygon in colour 14 followed by its value text.
TEST(Loads, StripPointAndLineLoadsInThisOrder) {
  DrawingFixture f;
  Project& p = f.p();
  // Listed line and point loads first: the order drawn is strip, point, line.
  p.Counts.LineLoadCount = 1;
  // The line load shares the point loads' anchor (5, 3), so it differs from them only in its scale
  // and its unit.
  p.LineLoads[0] = {.X1 = 5, .Y1 = 3, .X2 = 99, .Y2 = 99, .Value = 5};
  p.Counts.PointLoadCount = 2;
  p.PointLoads[0] = {.X1 = 5, .Y1 = 3, .Value = 50};
  p.PointLoads[1] = {.X1 = 5, .Y1 = 3, .Value = -5};
  p.Counts.StripLoadCount = 1;
  p.StripLoads[0] = {.X1 = 0, .Y1 = 0, .X2 = 10, .Y2 = 2, .Value = 20};
  f.Paint();
  EXPECT_EQ(f.WithoutGrid(),
            (Lines{
                "clear",
                // (0, 0), (0, 2), (10, 4), (10, 2); the value 450 twips left of
                // x = 5 and 200 above y = 4.
                "polygon 0 1000 0 800 1000 600 1000 800 pen=14 copy fill=14 vlines",
                "text 50 400 \"20.000kN/m2\" pen=14 size=9",
                // (5, 3), (4, 3.5), (6, 3.5): 0.01 m per kN.
                "polygon 500 700 400 650 600 650 pen=14 copy fill=14 hlines",
                "text 150 450 \"50.000kN\" pen=14 size=9",
                // A negative load points down: (4, 2.95), (6, 2.95).
                "polygon 500 700 400 705 600 705 pen=14 copy fill=14 hlines",
                "text 150 505 \"-5.000kN\" pen=14 size=9",
                // 0.1 m per kN/m; X2 and Y2 are not used.
                "polygon 500 700 400 650 600 650 pen=14 copy fill=14 hlines",
                "text 150 450 \"5.000kN/m\" pen=14 size=9",
            }));
}

// The value is centred on the mid x = 5 (500), so its text starts at 500 − 450 = 50, and it stands
// 200 twips above y = 3.25, giving 675 − 200 = 475.
TEST(Loads, StripValueStandsAboveTheHigherEnd) {
  DrawingFixture f;
  f.p().Counts.StripLoadCount = 1;
  f.p().StripLoads[0] = {.X1 = 0, .Y1 = 2, .X2 = 10, .Y2 = 0, .Value = 12.5};
  f.Paint();
  // Higher end y = 2, band 1.25 m: y = 3.25 maps to 675.
  EXPECT_EQ(f.Containing("kN/m2"), Lines{"text 50 475 \"12.500kN/m2\" pen=14 size=9"});
}

// Each case is a mix of load counts, paired with the fill colour and style the canvas should keep
// after the paint.
struct FillLeftCase {
  const char* name;
  std::int16_t strips, points, lines;
  int fill_colour;
  ports::FillStyle fill_style;
};

class FillLeft : public testing::TestWithParam<FillLeftCase> {};

// The paint leaves the canvas fill as the last load kind drawn set it, while the pen ends at
// colour 11 in every case.
TEST_P(FillLeft, IsThatOfTheLastLoadDrawn) {
  const FillLeftCase& c = GetParam();
  DrawingFixture f;
  // Only the counts are set, so the loads drawn are default-constructed entries.
  f.p().Counts.StripLoadCount = c.strips;
  f.p().Counts.PointLoadCount = c.points;
  f.p().Counts.LineLoadCount = c.lines;
  f.Paint();
  EXPECT_EQ(f.canvas.state().fill_colour, c.fill_colour);
  EXPECT_EQ(f.canvas.state().fill_style, c.fill_style);
  EXPECT_EQ(f.canvas.state().pen_colour, 11);
}

// Strips leave vertical lines, and points and line loads leave horizontal lines, all in colour 14.
// With no loads the fill stays transparent at colour 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillLeft,
    testing::Values(FillLeftCase{"NoLoads", 0, 0, 0, 0, ports::FillStyle::Transparent},
                    FillLeftCase{"StripsOnly", 2, 0, 0, 14, ports::FillStyle::VerticalLines},
                    FillLeftCase{"StripAndPoint", 1, 1, 0, 14, ports::FillStyle::HorizontalLines},
                    FillLeftCase{"LineOnly", 0, 0, 1, 14, ports::FillStyle::HorizontalLines}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettledSurface, CircleAtGroundLevelLessSettlement) {
  DrawingFixture f;
  f.window.settled_surface_shown = true;
  // (2, 3 − 0.5) maps to X 200.7 and Y 1000.7 − 250 = 750.7, which truncate to 200 and 750.
  f.p().ProfileResult[0] = {.X = 2, .GroundLevel = 3, .Settlement = 0.5};
  f.p().ProfileResult[999] = {.X = -1, .GroundLevel = 2, .Settlement = 0};
  f.p().ProfileResult[1000] = {.X = 4, .GroundLevel = 4, .Settlement = 0};  // not a row
  f.Paint();
  const Lines circles = f.Containing("circle");
  // Exactly 1000 circles means rows 0 to 999 are each drawn and row 1000 is not. Rows left
  // default, like row 1, land at (0, 1000).
  ASSERT_EQ(circles.size(), 1000u);
  EXPECT_EQ(circles[0], "circle 200 750 12 pen=12 copy");
  EXPECT_EQ(circles[1], "circle 0 1000 12 pen=12 copy");
  EXPECT_EQ(circles[999], "circle -99 800 12 pen=12 copy");
}

// Without the tick, neither the circles nor the position values are drawn, even for a settlement
// above half a millimetre.
TEST(SettledSurface, NotDrawnWithoutTheTick) {
  DrawingFixture f;
  f.p().Counts.PositionCount = 1;
  f.p().PositionResult[0] = {.X = 0, .GroundLevel = 0, .Settlement = 0.5};
  f.Paint();
  EXPECT_TRUE(f.Containing("circle").empty());
  EXPECT_TRUE(f.Containing("0.500").empty());
}

// Position at x = 10 (twips 1000); its value goes 50 twips right of it and
// 300 twips above the bottom of the 1500-twip picture.
struct SettlementCase {
  const char* name;
  // The rows are copied into PositionResult from index 0, so a row's place in the vector is its
  // row number.
  std::vector<ResultRow> rows;
  // The expected text, in three decimals.
  const char* shown;  // nullptr: no value
};

class PositionSettlement : public testing::TestWithParam<SettlementCase> {};

// A value shows only for a row whose X equals the position's X exactly and whose settlement
// exceeds 0.0005. The first such row is the one shown.
TEST_P(PositionSettlement, ShowsTheFirstRowAtItsXAboveHalfAMillimetre) {
  const SettlementCase& c = GetParam();
  DrawingFixture f;
  f.window.settled_surface_shown = true;
  Project& p = f.p();
  p.Counts.PositionCount = 1;
  p.Conditions.PositionX[0] = 10;
  p.Conditions.PositionName[0] = "No.1";
  for (std::size_t j = 0; j < c.rows.size(); ++j) p.PositionResult[j] = c.rows[j];
  f.Paint();
  // 1050 is X 1000.7 truncated to 1000, plus 50. 1200 is 1500 − 300.
  const Lines texts = f.Containing("text 1050 1200 ");
  if (c.shown == nullptr) {
    EXPECT_TRUE(texts.empty());
  } else {
    EXPECT_EQ(texts, Lines{"text 1050 1200 \"" + std::string(c.shown) + "\" pen=12 size=9"});
  }
}

// 0.0006 rounds to "0.001", while 0.0005 is not above the limit. A too-small row and a row at x =
// 3 are passed over, so 0.25 shows before 0.4. Index 39 is the last of the 40 rows read, and index
// 40 is never read.
INSTANTIATE_TEST_SUITE_P(
    Cases, PositionSettlement,
    testing::Values(SettlementCase{"HalfAMillimetreShowsNothing", {{10, 5, 0.0005}}, nullptr},
                    SettlementCase{"JustAbove", {{10, 5, 0.0006}}, "0.001"},
                    SettlementCase{"ThreeDecimals", {{10, 5, 0.1234}}, "0.123"},
                    SettlementCase{"XNotExactlyEqual", {{10.0000001, 5, 0.2}}, nullptr},
                    SettlementCase{"SmallerRowDoesNotEndTheSearch",
                                   {{10, 5, 0.0001}, {3, 5, 0.3}, {10, 5, 0.25}, {10, 5, 0.4}},
                                   "0.250"},
                    SettlementCase{"LastReadRow",
                                   {{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},          {}, {},
                                    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},          {}, {},
                                    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {10, 5, 1.5}},
                                   "1.500"},
                    SettlementCase{"RowBeyondTheFortyIsNotRead",
                                   {{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},          {},
                                    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},          {},
                                    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {10, 5, 1.5}},
                                   nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
