// The stored piece stresses of a position add up to exactly the sums that
// adding each block's pieces at the position gives.
#include <gtest/gtest.h>

#include <memory>

#include "setleng/geometry/column_builder.h"
#include "setleng/input/condition_reader.h"
#include "setleng/settlement/acting_stress.h"
#include "setleng/settlement/divided_blocks.h"
#include "setleng/settlement/piece_stresses.h"
#include "tests/support/condition_file_builder.h"

namespace {

using test::ConditionFile;
using test::Rectangle;

// Three soil layers under a two-stage embankment whose upper layer overhangs
// (pieces with a given level and a subtracted one), a cut block beside it and
// a sheet pile between the two.
ConditionFile Section() {
  ConditionFile c;
  for (int k = 0; k < 3; ++k) {
    test::CondSoil soil;
    soil.outline = Rectangle(-40, 40, -3.0 * k, -3.0 * (k + 1));
    c.soils.push_back(soil);
  }
  c.embs.push_back({{{-10, 0}, {-6, 2.5}, {6, 2.5}, {10, 0}}, "下段", 19, 1, 0, 30});
  c.embs.push_back({{{-6, 2.5}, {-8, 4}, {5, 4.5}, {6, 2.5}}, "上段", 18, 2, 60, 30});
  c.cuts.push_back({{{20, 0}, {22, 2}, {30, 2.5}, {32, 0}}, "切土", 17});
  c.piles.push_back({15, 1, -4});
  c.cut_preload = 1;
  return c;
}

class StoredPieceStresses : public testing::TestWithParam<double> {};

TEST_P(StoredPieceStresses, AddUpBitForBit) {
  const double x = GetParam();
  auto model = std::make_unique<setleng::InputModel>();
  setleng::read_condition_text(Section().Bytes(), *model);
  auto blocks = std::make_unique<setleng::divided_blocks_t>();
  setleng::divide_blocks(*model, *blocks);

  setleng::soil_column_t direct;
  setleng::build_soil_column(*model, x, direct, nullptr);
  ASSERT_EQ(direct.count, 3);
  setleng::soil_column_t stored = direct;
  auto pieces = std::make_unique<setleng::PieceStresses>(*model, *blocks);
  pieces->compute(*model, *blocks, x, stored);

  const setleng::PiecesAtX at_x(*model, *blocks, x);
  for (int s : {1, 2}) {
    direct.stress.fill(0);
    direct.cut_stress.fill(0);
    stored.stress.fill(0);
    stored.cut_stress.fill(0);
    setleng::add_acting_stress(*model, at_x, x, s, direct, nullptr);
    setleng::add_acting_stress(*model, *pieces, x, s, stored, nullptr);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(stored.stress[i], direct.stress[i]) << "stage " << s << " sublayer " << i;
      EXPECT_EQ(stored.cut_stress[i], direct.cut_stress[i]) << "stage " << s << " sublayer " << i;
    }
  }
  EXPECT_GT(direct.stress[0] + direct.cut_stress[0], 0);
}

// Under the embankment's middle, under its overhang, beside the sheet pile
// and under the cut block.
INSTANTIATE_TEST_SUITE_P(Positions, StoredPieceStresses, testing::Values(0.25, -7, 14.5, 26));

}  // namespace
