#include "setleng/geometry/column_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "section_text.h"
#include "setleng/geometry/outline_crossings.h"
#include "tests/support/recording_notices.h"

namespace setleng {
namespace {

using test::AddCutBlock;
using test::AddEmbBlock;
using test::AddSoilBlock;
using test::Rectangle;

// The column as "S<block> top/bottom" lines from the top down.
std::vector<std::string> Layers(const soil_column_t& c) {
  std::vector<std::string> lines;
  for (int i = 0; i < c.count; ++i)
    lines.push_back(common::Format("S%d %.3f/%.3f", c.block[i] + 1, c.top[i], c.bottom[i]));
  return lines;
}

std::vector<std::string> Layers(const cut_column_t& c) {
  std::vector<std::string> lines;
  for (int i = 0; i < c.count; ++i)
    lines.push_back(common::Format("K%d %.3f/%.3f", c.block[i] + 1, c.top[i], c.bottom[i]));
  return lines;
}

TEST(SoilColumn, OneLayer) {
  auto model = test::NewModel();
  AddSoilBlock(*model, Rectangle(0, 20, 0, -10), 8);
  soil_column_t column;
  column.p0[3] = 7;  // stale values from an earlier position go
  EXPECT_DOUBLE_EQ(build_soil_column(*model, 5, column, nullptr), 0);
  EXPECT_EQ(Layers(column), std::vector<std::string>{"S1 0.000/-10.000"});
  EXPECT_DOUBLE_EQ(column.mid_depth[0], 5);
  EXPECT_EQ(column.p0[3], 0);
}

TEST(SoilColumn, SortedByDepthWhateverTheBlockOrder) {
  auto model = test::NewModel();
  AddSoilBlock(*model, Rectangle(0, 20, -4, -10), 7);
  AddSoilBlock(*model, Rectangle(0, 20, 0, -4), 9);
  soil_column_t column;
  EXPECT_DOUBLE_EQ(build_soil_column(*model, 5, column, nullptr), 0);
  EXPECT_EQ(Layers(column), (std::vector<std::string>{"S2 0.000/-4.000", "S1 -4.000/-10.000"}));
  EXPECT_DOUBLE_EQ(column.mid_depth[0], 2);
  EXPECT_DOUBLE_EQ(column.mid_depth[1], 7);
}

// Positions on the block outlines: x on a vertex of a boundary, along a
// vertical edge, on the shared vertical boundary of two blocks, touching a
// block at a single vertex, and outside every block. Whether there is soil
// under x, asked without building the column, agrees with the column.
TEST(SoilColumn, PositionsOnBoundariesAndVertices) {
  struct Case {
    const char* what;
    std::vector<const char*> blocks;
    double x;
    double ground;
    std::vector<std::string> layers;
  };
  const Case cases[] = {
      {"vertex of the top boundary",
       {"0 -10; 0 0; 10 1; 20 0; 20 -10"},
       10,
       1,
       {"S1 1.000/-10.000"}},
      {"inside, sloping top", {"0 -10; 0 0; 10 1; 20 0; 20 -10"}, 5, 0.5, {"S1 0.500/-10.000"}},
      {"along the left edge", {"0 -10; 0 0; 20 0; 20 -10"}, 0, 0, {"S1 0.000/-10.000"}},
      {"along the right edge", {"0 -10; 0 0; 20 0; 20 -10"}, 20, 0, {"S1 0.000/-10.000"}},
      {"shared boundary, the deeper block stays",
       {"0 -5; 0 0; 10 0; 10 -5", "10 -10; 10 0; 20 0; 20 -10"},
       10,
       0,
       {"S2 0.000/-10.000"}},
      // Equal depths swap in the sort, so the later block comes first and
      // stays.
      {"shared boundary of equal blocks, one stays",
       {"0 -10; 0 0; 10 0; 10 -10", "10 -10; 10 0; 20 0; 20 -10"},
       10,
       0,
       {"S2 0.000/-10.000"}},
      {"touching a vertex only", {"10 0; 20 5; 20 -5"}, 10, -9999.99, {}},
      {"outside every block", {"0 -10; 0 0; 20 0; 20 -10"}, 25, -9999.99, {}},
      // A vertical through the notch of a U crosses it four times: two
      // sublayers of one block.
      {"through a notch",
       {"0 -8; 0 0; 3 0; 3 -5; 9 -5; 9 0; 12 0; 12 -8"},
       6,
       -5,
       {"S1 -5.000/-8.000"}},
      {"C opening to the right",
       {"0 -10; 0 0; 10 0; 10 -3; 3 -3; 3 -7; 10 -7; 10 -10"},
       5,
       0,
       {"S1 0.000/-3.000", "S1 -7.000/-10.000"}},
  };
  for (const auto& c : cases) {
    auto model = test::NewModel();
    for (const char* outline : c.blocks) AddSoilBlock(*model, outline, 10);
    soil_column_t column;
    EXPECT_DOUBLE_EQ(build_soil_column(*model, c.x, column, nullptr), c.ground) << c.what;
    EXPECT_EQ(Layers(column), c.layers) << c.what;
    EXPECT_EQ(has_soil_at(*model, c.x), !c.layers.empty()) << c.what;
  }
}

// Five layers between sloping boundaries that share their points: at every
// x, vertices and edges included, the column holds the five layers one on
// the other and their thicknesses add up to the crossed height.
TEST(SoilColumn, ThicknessesAddUpToTheCrossedHeight) {
  const std::vector<double> xs = {0, 7, 13, 25, 40};
  const std::vector<std::vector<double>> levels = {
      {2, 3.5, 1, 0.25, 0},   {-1, -0.5, -2, -2, -3},      {-4, -4.5, -4.25, -6, -5},
      {-8, -7, -9, -9.5, -8}, {-12, -12, -13.5, -12, -11}, {-20, -20, -20, -20, -20}};
  auto model = test::NewModel();
  for (std::size_t k = 0; k + 1 < levels.size(); ++k) {
    std::string outline = common::Format("%g %g", xs[0], levels[k + 1][0]);
    for (std::size_t i = 0; i < xs.size(); ++i)
      outline += common::Format("; %g %g", xs[i], levels[k][i]);
    for (std::size_t i = xs.size(); i-- > 1;)
      outline += common::Format("; %g %g", xs[i], levels[k + 1][i]);
    AddSoilBlock(*model, outline, 9);
  }
  const auto level_at = [&](const std::vector<double>& y, double x) {
    for (std::size_t i = 0; i + 1 < xs.size(); ++i)
      if (x <= xs[i + 1]) return y[i] + (x - xs[i]) * (y[i + 1] - y[i]) / (xs[i + 1] - xs[i]);
    return y.back();
  };
  for (int step = 0; step <= 160; ++step) {
    const double x = step * 0.25;
    soil_column_t column;
    const double ground = build_soil_column(*model, x, column, nullptr);
    ASSERT_EQ(column.count, 5) << x;
    EXPECT_NEAR(ground, level_at(levels[0], x), 0.0006) << x;
    double sum = 0;
    for (int i = 0; i < column.count; ++i) {
      EXPECT_EQ(column.block[i], i) << x;
      if (i > 0) {
        EXPECT_DOUBLE_EQ(column.top[i], column.bottom[i - 1]) << x;
      }
      sum += column.top[i] - column.bottom[i];
    }
    EXPECT_NEAR(sum, ground - column.bottom[4], 1e-9) << x;
    EXPECT_NEAR(column.bottom[4], -20, 1e-9) << x;
  }
}

TEST(SoilColumn, EmbankmentRaisesTheGroundOnly) {
  auto model = test::NewModel();
  AddSoilBlock(*model, Rectangle(0, 40, 0, -10), 8);
  AddEmbBlock(*model, "10 0; 15 3; 25 3; 30 0", 19);
  soil_column_t column;
  EXPECT_DOUBLE_EQ(build_soil_column(*model, 20, column, nullptr), 3);
  EXPECT_EQ(Layers(column), std::vector<std::string>{"S1 0.000/-10.000"});
  EXPECT_DOUBLE_EQ(column.mid_depth[0], 8);
  EXPECT_DOUBLE_EQ(build_soil_column(*model, 12.5, column, nullptr), 1.5);
  EXPECT_DOUBLE_EQ(build_soil_column(*model, 35, column, nullptr), 0);
  const span_t span = embankment_span_at(*model, 0, 12.5);
  EXPECT_DOUBLE_EQ(span.top, 1.5);
  EXPECT_DOUBLE_EQ(span.bottom, 0);
}

TEST(SoilColumn, LensIsLeftOutWithANoticeAtAPosition) {
  auto model = test::NewModel();
  AddSoilBlock(*model, Rectangle(0, 20, 0, -10), 8);
  AddSoilBlock(*model, Rectangle(5, 15, -3, -5), 6);
  soil_column_t column;
  test::RecordingNotices notices;
  build_soil_column(*model, 10, column, &notices);
  EXPECT_EQ(Layers(column), std::vector<std::string>{"S1 0.000/-10.000"});
  EXPECT_EQ(notices.shown,
            std::vector<std::string>{
                "土層ブロック注意: "
                "計算位置(10.000m)の鉛直断面\nS1の層内に存在する中間層(S2)は省略します。"});
  EXPECT_EQ(column.block[1], 0);  // the left-out entry is cleared
  EXPECT_EQ(column.top[1], 0);

  // In the profile (no notices) the lens goes silently.
  build_soil_column(*model, 10, column, nullptr);
  EXPECT_EQ(Layers(column), std::vector<std::string>{"S1 0.000/-10.000"});
}

// Forty one-metre layers fill the column; a forty-first ends the run rather
// than silently losing a layer in the middle of the stack.
TEST(SoilColumn, FortyLayersAtMost) {
  auto model = test::NewModel();
  for (int k = 0; k < 40; ++k) AddSoilBlock(*model, Rectangle(0, 10, -k, -k - 1), 9);
  soil_column_t column;
  build_soil_column(*model, 5, column, nullptr);
  EXPECT_EQ(column.count, 40);
  EXPECT_DOUBLE_EQ(column.bottom[39], -40);

  AddSoilBlock(*model, Rectangle(0, 10, -40, -41), 9);
  try {
    build_soil_column(*model, 5, column, nullptr);
    FAIL() << "no fatal error";
  } catch (const FatalError& e) {
    EXPECT_EQ(e.message, "鉛直断面(5.000m)の土層が40層を超えました。");
    EXPECT_EQ(e.caption, "error");
  }
}

// A vertical through a vertex of a layer's outline meets two equal
// crossings there; the empty span between them is no sublayer, so it cannot
// use up one of the 40 places either.
TEST(SoilColumn, VertexOnTheVerticalGivesNoEmptySublayer) {
  auto model = test::NewModel();
  for (int k = 0; k < 40; ++k) {
    AddSoilBlock(*model,
                 common::Format("0 %d; 10 %d; 10 %d; 5 %.1f; 0 %d", -2 * k, -2 * k, -2 * k - 1,
                                -2 * k - 1.5, -2 * k - 1),
                 9);
  }
  soil_column_t column;
  build_soil_column(*model, 5, column, nullptr);
  ASSERT_EQ(column.count, 40);
  for (int i = 0; i < 40; ++i) EXPECT_DOUBLE_EQ(column.top[i] - column.bottom[i], 1.5) << i;

  // The spans of one such block: one sublayer, not two.
  soil_column_t spans;
  add_soil_spans(*model, 0, 5, spans);
  EXPECT_EQ(spans.count, 1);
}

// A comb of n teeth pointing right: the vertical at x = 5 crosses it 2n
// times.
std::string Comb(int teeth) {
  const int height = 2 * teeth - 1;
  std::string outline = common::Format("0 0; 0 %d", height);
  for (int k = 0; k < teeth; ++k) {
    const int top = height - 2 * k, bottom = top - 1;
    outline += common::Format("; 10 %d; 10 %d", top, bottom);
    if (k + 1 < teeth) outline += common::Format("; 1 %d; 1 %d", bottom, bottom - 1);
  }
  return outline;
}

TEST(SoilColumn, FortyCrossingsPerOutlineAtMost) {
  auto model = test::NewModel();
  AddSoilBlock(*model, Comb(20), 9);
  soil_column_t column;
  EXPECT_DOUBLE_EQ(build_soil_column(*model, 5, column, nullptr), 39);
  EXPECT_EQ(column.count, 20);

  model = test::NewModel();
  AddSoilBlock(*model, Comb(21), 9);
  try {
    build_soil_column(*model, 5, column, nullptr);
    FAIL() << "no fatal error";
  } catch (const FatalError& e) {
    EXPECT_EQ(e.message, "鉛直断面(5.000m)とS1の外形線の交点が40個を超えました。");
  }
}

TEST(CutColumn, NothingWithoutTheCutOption) {
  auto model = test::NewModel();
  AddCutBlock(*model, Rectangle(0, 10, 2.5, 0), 18);
  model->opt_cut_preload = 0;
  cut_column_t column;
  column.count = 3;
  EXPECT_EQ(build_cut_column(*model, 5, column, nullptr), 0);
  EXPECT_EQ(column.count, 0);
}

TEST(CutColumn, PressureAndCutOverburden) {
  auto model = test::NewModel();
  model->opt_cut_preload = 1;
  AddCutBlock(*model, Rectangle(0, 10, 2.5, 0), 18);
  AddCutBlock(*model, Rectangle(0, 10, 4, 2.5), 17.5);
  cut_column_t column;
  // 1.5 m * 17.5 = 26.25 above 2.5 m * 18 = 45.
  EXPECT_DOUBLE_EQ(build_cut_column(*model, 5, column, nullptr), 71.25);
  EXPECT_EQ(Layers(column), (std::vector<std::string>{"K2 4.000/2.500", "K1 2.500/0.000"}));
  EXPECT_DOUBLE_EQ(column.pressure[0], 26.25);
  EXPECT_DOUBLE_EQ(column.pressure[1], 45);
  EXPECT_DOUBLE_EQ(column.mid[0], 3.25);
  EXPECT_DOUBLE_EQ(column.mid[1], 1.25);
  EXPECT_EQ(build_cut_column(*model, 12, column, nullptr), 0);
  EXPECT_EQ(column.count, 0);
}

TEST(CutColumn, NestedCutLayerIsLeftOutWithANotice) {
  auto model = test::NewModel();
  model->opt_cut_preload = 1;
  AddCutBlock(*model, Rectangle(0, 10, 3, 0), 18);
  AddCutBlock(*model, Rectangle(2, 8, 2, 1), 18);
  cut_column_t column;
  test::RecordingNotices notices;
  EXPECT_DOUBLE_EQ(build_cut_column(*model, 5, column, &notices), 54);
  EXPECT_EQ(Layers(column), std::vector<std::string>{"K1 3.000/0.000"});
  EXPECT_EQ(notices.shown,
            std::vector<std::string>{
                "切り土ブロック注意: "
                "計算位置(5.000m)の鉛直断面\nK1の層内に存在する中間層(K2)は省略します。"});
}

}  // namespace
}  // namespace setleng
