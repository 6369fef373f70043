#include "setleng/plots/section_plot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "golden.h"
#include "plot_fixture.h"
#include "reportdata/pzk_reader.h"

namespace setleng {
namespace {

using test::CountStarting;
using ::testing::Contains;
using ::testing::Not;

// The fixture maps x to plot y 6000 - 50 x and a level y to plot x
// 1625 + trunc(50 (8.5 - y)) (see plot_fixture.h).
class SectionPlot : public ::testing::Test {
 protected:
  reportdata::PzkFile Write() {
    return reportdata::ReadPzk(section_plot(*model).Bytes(), kSectionPlotName);
  }
  std::vector<std::string> Commands() { return test::CommandTexts(Write()); }

  std::unique_ptr<InputModel> model = test::FixtureModel();
};

TEST_F(SectionPlot, MatchesTheGoldenFile) {
  test::ExpectGolden(section_plot(*model).Bytes(), "KT_ZUMEN.PZK");
}

TEST_F(SectionPlot, HeaderAndFrame) {
  const reportdata::PzkFile pzk = Write();
  EXPECT_EQ(pzk.name, "KT_ZUMEN.PZK");
  EXPECT_EQ(pzk.size_x, 45);
  EXPECT_EQ(pzk.size_y, 66);
  EXPECT_EQ(pzk.comment, "# 枠＆軸");
  const std::vector<std::string> c = test::CommandTexts(pzk);
  ASSERT_GE(c.size(), 6u);
  const std::vector<std::string> frame(c.begin(), c.begin() + 6);
  EXPECT_EQ(frame,
            (std::vector<std::string>{"L 0 6500 0 50 0 2", "L 0 50 4200 50 0 2",
                                      "L 4200 50 4200 6500 0 2", "L 4200 6500 0 6500 0 2",
                                      "L 2850 6000 2850 500 0 2", "L 400 6000 2850 6000 0 2"}));
  EXPECT_EQ(c.back(), "K 300 4000 140 140 90 2 予  測  地  点  一  覧");
}

TEST_F(SectionPlot, BlocksAtWorkedCoordinates) {
  const auto c = Commands();
  // Clay: first edge from its last vertex (1, -6) to (1, 0).
  EXPECT_EQ(c[6], "L 2350 5950 2050 5950 0 2");
  // Labels at (w + 50, -u) of the label points (55, -3), (55, -10.5),
  // (55, 3.75) and (98, 0.75).
  EXPECT_THAT(c, Contains("K 2250 3250 50 50 90 2 S1"));
  EXPECT_THAT(c, Contains("K 2625 3250 50 50 90 2 S2"));
  EXPECT_THAT(c, Contains("K 1912 3250 50 50 90 2 M1"));
  EXPECT_THAT(c, Contains("K 2062 1100 50 50 90 2 K1"));
  // The cut block is outlined with line type 1, from (105, 0) to (90, 0) first.
  EXPECT_THAT(c, Contains("L 2050 750 2050 1500 1 2"));
  EXPECT_EQ(
      std::count_if(c.begin(), c.end(), [](const std::string& s) { return s.ends_with(" 1 2"); }),
      4);
}

TEST_F(SectionPlot, HatchesTheSandLayerAndTheCutBlock) {
  const auto c = Commands();
  // Sand u 50 .. 5450, w 725 .. 1175. Grid every 100: u 100 .. 5400 (54)
  // by w 800 .. 1100 (4); grid shifted by 50: u 150 .. 5350 (53) by w 750 ..
  // 1150 (5), as u 50 and 5450 lie on the outline: 216 + 265 boxes.
  // Cut u 4500 .. 5250, w 350 .. 425 with a slanted left side: w 400 has
  // u 4550 .. 5200 (14), w 375 has u 4575 .. 5225 (14).
  EXPECT_EQ(CountStarting(c, "Q "), 481 + 28);
  EXPECT_THAT(c, Contains("Q 2423 5898 2427 5902 0 2"));       // u 100, w 800
  EXPECT_THAT(c, Contains("Q 2023 1448 2027 1452 0 2"));       // cut u 4550, w 400
  EXPECT_THAT(c, Not(Contains("Q 2023 1498 2027 1502 0 2")));  // u 4500, w 400: outside
}

TEST_F(SectionPlot, LoadsAtWorkedCoordinates) {
  const auto c = Commands();
  // Point load 300 kN at (15, 0): 3 m high.
  EXPECT_THAT(c, Contains("L 2050 5250 1900 5300 0 2"));
  EXPECT_THAT(c, Contains("K 1900 5407 70 70 90 2 300.000kN"));  // + trunc(17.5 * 9)
  EXPECT_THAT(c, Contains("L 1975 5275 1975 5225 0 2"));         // fill at 1.5 m
  // Line load 20 kN/m at (22, 0): 2 m high.
  EXPECT_THAT(c, Contains("K 1950 5075 70 70 90 2 20.000kN/m"));
  // Strip load 25 kN/m2 from (84, 0) to (88, 0.5): 2.5 m high, text above
  // the higher corner (w 275) and the middle of the base (u 4300).
  EXPECT_THAT(c, Contains("K 1900 1892 70 70 90 2 25.000kN/m2"));
  EXPECT_THAT(c, Contains("L 2037 1700 1912 1700 0 2"));  // fill at x 86
  // Fill lines 0.5 m apart below the top: 6 for the point load (t 0 .. 2.5),
  // 4 for the line load, 8 for the strip (x 84 .. 87.5).
  const auto point = std::find(c.begin(), c.end(), "K 1900 5407 70 70 90 2 300.000kN");
  const auto line = std::find(c.begin(), c.end(), "L 2050 4900 1950 4950 0 2");
  EXPECT_EQ(line - point, 7);
  EXPECT_EQ(*(line + 3), "K 1950 5075 70 70 90 2 20.000kN/m");
  EXPECT_EQ(*(line + 8), "L 2050 1800 1925 1800 0 2");
  const auto strip = std::find(c.begin(), c.end(), "K 1900 1892 70 70 90 2 25.000kN/m2");
  ASSERT_NE(strip, c.end());
  EXPECT_EQ(*(strip - 4), "L 2050 1800 1925 1800 0 2");  // left side first,
  EXPECT_EQ(*(strip - 3), "L 2050 1800 2025 1600 0 2");  // then the base
  EXPECT_EQ(*(strip + 1), "L 2050 1800 1925 1800 0 2");  // fill at x 84
  EXPECT_EQ(*(strip + 8), "L 2028 1625 1903 1625 0 2");  // fill at x 87.5
  EXPECT_EQ((strip + 9)->substr(0, 7), "L 2850 ");       // then the ticks
}

TEST_F(SectionPlot, TicksEveryTenMetres) {
  const auto c = Commands();
  // Along x: 0 .. 110 at y 6000 - 50 x, labels moved by trunc(17.5 L).
  EXPECT_THAT(c, Contains("L 2850 6000 2890 6000 0 2"));
  EXPECT_THAT(c, Contains("K 2960 6017 70 70 90 2 0"));
  EXPECT_THAT(c, Contains("L 2850 3500 2890 3500 0 2"));
  EXPECT_THAT(c, Contains("K 2960 3535 70 70 90 2 50"));
  EXPECT_THAT(c, Contains("L 2850 500 2890 500 0 2"));
  EXPECT_THAT(c, Contains("K 2960 552 70 70 90 2 110"));
  EXPECT_EQ(CountStarting(c, "K 2960 "), 12);
  // Elevation: -10 .. 30 while below ymin + 2450 / 50 + 0.1 = 33.1.
  EXPECT_THAT(c, Contains("L 2550 6050 2550 6000 0 2"));
  EXPECT_THAT(c, Contains("K 2585 6175 70 70 90 2 -10"));
  EXPECT_THAT(c, Contains("L 2050 6050 2050 6000 0 2"));
  EXPECT_THAT(c, Contains("L 550 6050 550 6000 0 2"));
  EXPECT_THAT(c, Contains("K 585 6140 70 70 90 2 30"));
  EXPECT_THAT(c, Not(Contains("L 50 6050 50 6000 0 2")));  // 40 m
}

TEST_F(SectionPlot, EveryPositionWithItsTrianglesValueAndName) {
  const auto c = Commands();
  // "No.1" at x 35: u 1750, plot y 4250, from the top of the drawing
  // (400 + offy = 1625) to x 3800.
  const auto line = std::find(c.begin(), c.end(), "L 1625 4250 3800 4250 3 1");
  ASSERT_NE(line, c.end());
  const std::vector<std::string> mark(line, line + 9);
  EXPECT_EQ(mark,
            (std::vector<std::string>{"L 1625 4250 3800 4250 3 1", "L 1625 4250 1575 4275 0 1",
                                      "L 1625 4250 1575 4225 0 1", "L 1575 4225 1575 4275 0 1",
                                      "L 3800 4250 3850 4275 0 1", "L 3800 4250 3850 4225 0 1",
                                      "L 3850 4225 3850 4275 0 1", "K 3500 4330 70 70 0 2  35.000",
                                      "K 3610 4235 70 70 0 2 No.1"}));
  // "中央" is 4 bytes: it too ends at x 3750.
  EXPECT_THAT(c, Contains("K 3610 3235 70 70 0 2 中央"));
}

TEST_F(SectionPlot, NamesAsLabelsAreCentredByTheirLength) {
  model->opt_soil_labels = 1;
  const auto c = Commands();
  EXPECT_THAT(c, Contains("K 2250 3300 50 50 90 2 粘土"));  // + trunc(12.5 * 4)
  EXPECT_THAT(c, Contains("K 2625 3275 50 50 90 2 As"));
  EXPECT_THAT(c, Contains("K 2062 1137 50 50 90 2 Cut"));  // cut blocks follow the soil option
  EXPECT_THAT(c, Contains("K 1912 3250 50 50 90 2 M1"));   // embankments their own
  model->opt_emb_labels = 1;
  EXPECT_THAT(Commands(), Contains("K 1912 3300 50 50 90 2 盛土"));
}

TEST_F(SectionPlot, CutBlocksOnlyWhenTheyAct) {
  model->opt_cut_preload = 0;
  const auto c = Commands();
  EXPECT_EQ(CountStarting(c, "Q "), 481);
  EXPECT_THAT(c, Not(Contains("K 2062 1100 50 50 90 2 K1")));
}

TEST_F(SectionPlot, ALoadOfNothingCollapsesToALine) {
  model->point_loads[0].value = 0;
  const auto c = Commands();
  const auto text = std::find(c.begin(), c.end(), "K 2050 5372 70 70 90 2 0.000kN");
  ASSERT_NE(text, c.end());
  EXPECT_EQ(*(text - 3), "L 2050 5250 2050 5300 0 2");
  EXPECT_EQ(*(text - 2), "L 2050 5300 2050 5200 0 2");
  EXPECT_EQ(*(text - 1), "L 2050 5250 2050 5200 0 2");
  // No fill lines: next comes the line load at x 22.
  EXPECT_EQ(*(text + 1), "L 2050 4900 1950 4950 0 2");
}

TEST_F(SectionPlot, AStripOfNoWidthHasNoFillLines) {
  model->strip_loads[0] = {84, 0, 84, 0, 25, 1, 0, 0};
  const auto c = Commands();
  // Text over u 4200 with the top at w(2.5) = 300.
  const auto text = std::find(c.begin(), c.end(), "K 1925 1992 70 70 90 2 25.000kN/m2");
  ASSERT_NE(text, c.end());
  EXPECT_EQ(*(text - 4), "L 2050 1800 1925 1800 0 2");
  EXPECT_EQ(*(text + 1), "L 2850 6000 2890 6000 0 2");  // the ticks follow at once
}

// Loads no section has: a point load whose symbol would be 10 million km
// high, a strip 2000 km wide and a line load at the far end of the
// coordinates. Every fill and tick loop stops at the drawing's own size
// (one mark per plot unit: 5500 along the section, 2450 across it).
TEST_F(SectionPlot, FillsAndTicksStopAtTheSizeOfTheDrawing) {
  model->point_loads[0].value = 1e12;
  model->strip_loads[0].x_left = -1e6;
  model->strip_loads[0].x_right = 1e6;
  model->line_loads[0].x = 1e6;
  model->line_loads[0].y = -1e6;
  const auto c = Commands();
  // Fill lines of the point load and of the strip, ticks along x and of
  // the levels (a line and a text each), each at its bound; then blocks,
  // hatching and the rest.
  const std::size_t bounded = 2451 + 5501 + 2 * 5501 + 2 * 2451;
  EXPECT_GT(c.size(), bounded);
  EXPECT_LT(c.size(), bounded + 1000);
}

TEST_F(SectionPlot, FortyPositions) {
  model->position_count = 40;
  for (int p = 0; p < 40; ++p) {
    model->positions[p].x = 2.5 * p;
    model->positions[p].name = "P" + std::to_string(p + 1);
  }
  const auto c = Commands();
  EXPECT_EQ(
      std::count_if(c.begin(), c.end(), [](const std::string& s) { return s.ends_with(" 3 1"); }),
      40);
  EXPECT_EQ(CountStarting(c, "K 3500 "), 40);
  EXPECT_THAT(c, Contains("L 1625 1125 3800 1125 3 1"));  // x 97.5: u 4875
  EXPECT_THAT(c, Contains("K 3645 1110 70 70 0 2 P40"));
}

TEST_F(SectionPlot, ABlockTooLongForThePolygonBuffersIsLeftOut) {
  // The clay's four corners repeated: 256 vertices do not fit with the
  // closing point, 255 do.
  auto& clay = model->soil_blocks[0];
  for (int k = 4; k < 300; ++k) clay.vertices[k] = clay.vertices[k % 4];
  clay.vertex_count = 256;
  auto c = Commands();
  EXPECT_THAT(c, Not(Contains("K 2250 3250 50 50 90 2 S1")));
  EXPECT_THAT(c, Not(Contains("L 2350 5950 2050 5950 0 2")));
  EXPECT_THAT(c, Contains("K 2625 3250 50 50 90 2 S2"));  // the next block still comes
  clay.vertex_count = 255;
  c = Commands();
  EXPECT_THAT(c, Contains("K 2250 3250 50 50 90 2 S1"));
  EXPECT_EQ(*(std::find(c.begin(), c.end(), "K 2250 3250 50 50 90 2 S1") - 255),
            "L 2350 550 2050 5950 0 2");  // from vertex 254, (109, -6), to vertex 0, (1, 0)
}

}  // namespace
}  // namespace setleng
