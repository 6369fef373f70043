/*
 * Checks compute_overburden against hand-worked values of p0, the overburden pressure at each
 * layer's middle in kN/m2. Each test lays out soil blocks, builds the column at one x with
 * build_soil_column and only then calls compute_overburden, which works on the layers that column
 * already holds. Besides the worked columns, it covers an embankment raising the ground, which
 * must not add load, and a model with no blocks, where the column stays empty.
 */
#include "setleng/geometry/overburden.h"

#include <gtest/gtest.h>

#include "section_text.h"
#include "setleng/geometry/column_builder.h"

namespace setleng {
namespace {

using test::AddEmbBlock;
using test::AddSoilBlock;
using test::Rectangle;

// P0 at the middle of each layer, kN/m2, worked out by hand.
TEST(Overburden, HandComputedColumns) {
  // The unit weight goes in as given, so a layer below groundwater is entered with its submerged
  // weight already worked out.
  struct Layer {
    double top, bottom, unit_weight;
  };
  struct Case {
    const char* what;
    std::vector<Layer> layers;
    std::vector<double> p0;
  };
  const Case cases[] = {
      {"one layer: 10 m * 8 / 2", {{0, -10, 8}}, {40}},
      {"two layers: 4 * 9 / 2; 4 * 9 + 6 * 7 / 2", {{0, -4, 9}, {-4, -10, 7}}, {18, 57}},
      // Groundwater at -1.5 m: moist 16.5 kN/m3 above it, below it the
      // submerged weight 17.5 - 9.81 = 7.69 kN/m3.
      // Upper: 1.5 * 16.5 / 2 = 12.375; lower: 6 * 7.69 / 2 + 1.5 * 16.5
      // = 23.07 + 24.75 = 47.82.
      {"two layers with groundwater", {{0, -1.5, 16.5}, {-1.5, -7.5, 7.69}}, {12.375, 47.82}},
      // Each term is rounded to 0.001 before the sum: 0.003 * 0.5 / 2 =
      // 0.00075 -> 0.001; 0.003 * 0.5 = 0.0015 -> 0.002 (tie to even), plus
      // 1 * 1 / 2 = 0.5 gives 0.502.
      {"rounded terms", {{0, -0.003, 0.5}, {-0.003, -1.003, 1}}, {0.001, 0.502}},
  };
  for (const auto& c : cases) {
    auto model = test::NewModel();
    // Every block is 10 m wide, so the vertical at x = 5 passes through the middle of each one.
    for (const Layer& l : c.layers)
      AddSoilBlock(*model, Rectangle(0, 10, l.top, l.bottom), l.unit_weight);
    soil_column_t column;
    build_soil_column(*model, 5, column, nullptr);
    compute_overburden(*model, column);
    ASSERT_EQ(column.count, static_cast<int>(c.p0.size())) << c.what;
    for (int i = 0; i < column.count; ++i) EXPECT_NEAR(column.p0[i], c.p0[i], 1e-9) << c.what;
  }
}

// The embankment lifts the ground at x = 10 to 3 m, yet p0 must equal the two-layer case without
// it: 4 * 9 / 2 = 18 and 36 + 6 * 7 / 2 = 57.
TEST(Overburden, EmbankmentAddsNothing) {
  auto model = test::NewModel();
  AddSoilBlock(*model, Rectangle(0, 20, 0, -4), 9);
  AddSoilBlock(*model, Rectangle(0, 20, -4, -10), 7);
  AddEmbBlock(*model, Rectangle(5, 15, 3, 0), 19);
  soil_column_t column;
  EXPECT_DOUBLE_EQ(build_soil_column(*model, 10, column, nullptr), 3);
  compute_overburden(*model, column);
  ASSERT_EQ(column.count, 2);
  EXPECT_DOUBLE_EQ(column.p0[0], 18);
  EXPECT_DOUBLE_EQ(column.p0[1], 57);
}

// With no blocks the ground comes back as -9999.99 and the column has no layers;
// compute_overburden must leave it empty.
TEST(Overburden, EmptyColumn) {
  auto model = test::NewModel();
  soil_column_t column;
  EXPECT_DOUBLE_EQ(build_soil_column(*model, 5, column, nullptr), -9999.99);
  compute_overburden(*model, column);
  EXPECT_EQ(column.count, 0);
}

}  // namespace
}  // namespace setleng
