#include "setleng/settlement/consolidation_units.h"

#include <gtest/gtest.h>

#include <cmath>

#include "column_fixture.h"
#include "tests/support/recording_notices.h"

namespace setleng {
namespace {

using test::ColumnOf;
using test::CurveOf;

// Blocks 0..4 of this fixture: block b has the LogCv-LogP curve number b + 1,
// a constant Cv given per test.
class ConsolidationUnits : public ::testing::Test {
 protected:
  void SetUp() override {
    model.soil_count = 5;
    for (int b = 0; b < 5; ++b) {
      soil_block_t& blk = model.soil_blocks[b];
      blk.method = kMethodELogP;
      blk.cv_curve = static_cast<std::int16_t>(b + 1);
      blk.reduction_factor = 1;
      model.cv_curves[b + 1] = CurveOf({{10, 0.01}});
    }
  }
  void Prepare(soil_column_t& column, double pc = 0) {
    prepare_consolidation(model, pc, rows, column, units, missing, &notices);
  }

  InputModel model;
  settlement_rows_t rows;
  unit_table_t units;
  int missing = 0;
  test::RecordingNotices notices;
};

TEST_F(ConsolidationUnits, RunsOfLikeClayFormUnitsDrainedLayersStandAlone) {
  // A clay both faces, B clay both faces, C sand, D clay one face with
  // drains, E clay one face: units {A, B}, {D}, {E}.
  model.soil_blocks[2].soil_type = 1;
  model.soil_blocks[2].method = kMethodNone;
  model.soil_blocks[3].drainage = 1;
  model.soil_blocks[3].improvement = 1;
  model.soil_blocks[3].drain_spacing = 1.5;
  model.soil_blocks[3].ch_ratio = 1;
  model.soil_blocks[4].drainage = 1;
  soil_column_t c = ColumnOf({{0, 0, -1}, {1, -1, -2}, {2, -2, -3}, {3, -3, -4}, {4, -4, -5}});
  Prepare(c);
  ASSERT_EQ(units.count, 3);
  EXPECT_EQ(units.block[0], 1);  // the last member
  EXPECT_NEAR(units.h_eq[0], 2.0, 1e-12);
  EXPECT_EQ(units.block[1], 3);
  EXPECT_NEAR(units.h_eq[1], 1.0, 1e-12);
  EXPECT_EQ(units.block[2], 4);
  EXPECT_NEAR(units.drain_length[2], 1.0, 1e-12);  // one face: H'
  EXPECT_EQ(c.cv[2], 0);                           // sand
}

TEST_F(ConsolidationUnits, EquivalentThicknessScalesByCvWorkedByHand) {
  // 2 m with Cv 0.04 above 3 m with Cv 0.01 (last):
  // H' = 2 sqrt(0.01 / 0.04) + 3 = 4.0 m; both faces: length 2.0 m.
  model.cv_curves[1] = CurveOf({{10, 0.04}});
  soil_column_t c = ColumnOf({{0, 0, -2}, {1, -2, -5}});
  Prepare(c);
  ASSERT_EQ(units.count, 1);
  EXPECT_NEAR(c.cv[0], 0.04, 1e-15);
  EXPECT_NEAR(units.cv[0], 0.01, 1e-15);
  EXPECT_NEAR(units.h_eq[0], 4.0, 1e-12);
  EXPECT_NEAR(units.drain_length[0], 2.0, 1e-12);
}

TEST_F(ConsolidationUnits, DrainsSetTheLengthAndScaleCv) {
  // Triangular drains at 1.5 m: de = 1.575 m; alpha 2 doubles Cv.
  model.soil_blocks[0].improvement = 1;
  model.soil_blocks[0].drain_spacing = 1.5;
  model.soil_blocks[0].ch_ratio = 2;
  soil_column_t c = ColumnOf({{0, 0, -6}});
  Prepare(c);
  ASSERT_EQ(units.count, 1);
  EXPECT_NEAR(units.drain_length[0], 1.575, 1e-12);
  EXPECT_NEAR(units.cv[0], 0.02, 1e-15);
  EXPECT_NEAR(units.h_eq[0], 6.0, 1e-12);
  // Square pattern: 1.128 d.
  model.soil_blocks[0].improvement = 2;
  Prepare(c);
  EXPECT_NEAR(units.drain_length[0], 1.692, 1e-12);
}

TEST_F(ConsolidationUnits, UnitSettlementSumsTheRoundedRowsOfEachMethod) {
  model.soil_blocks[1].method = kMethodCc;
  model.soil_blocks[2].method = kMethodMv;
  rows.elogp_rows[0].settlement = 0.1234;
  rows.cc_rows[0].settlement = 9;  // not the method of sublayer 0
  rows.cc_rows[1].settlement = 0.0456;
  rows.mv_rows[2].settlement = 0.0004;
  units.cum_settlement[0] = 0.5;
  soil_column_t c = ColumnOf({{0, 0, -1}, {1, -1, -2}, {2, -2, -3}});
  Prepare(c);
  ASSERT_EQ(units.count, 1);
  EXPECT_NEAR(units.settlement[0], 0.123 + 0.046 + 0.0, 1e-12);
  EXPECT_EQ(units.cum_settlement[0], 0.5);  // left to the driver
}

TEST_F(ConsolidationUnits, CvIsReadAtThePressureTheOptionSelects) {
  // P0 50, pc 10, dsigma 40 (first twin, pr = pc): P0' 60, P1 90.
  soil_column_t c = ColumnOf({{0, 0, -2, 50, 40}});
  model.opt_cv_pressure = 1;
  Prepare(c, 10);
  EXPECT_NEAR(c.p_cv[0], 73.485, 1e-12);  // sqrt(90 * 60)
  model.opt_cv_pressure = 0;
  Prepare(c, 10);
  EXPECT_NEAR(c.p_cv[0], 75, 1e-12);  // 60 + 30 / 2
  // Second twin with a cut stress of 4: P1 = 96, P = 60 + 36 / 2.
  c.cut_stress[0] = 4;
  prepare_consolidation_cut_stress(model, 10, rows, c, units, missing, &notices);
  EXPECT_NEAR(c.p_cv[0], 78, 1e-12);
  // Cv read log-log: 0.01 at 10, 0.001 at 100 -> 0.1 / P.
  model.cv_curves[1] = CurveOf({{10, 0.01}, {100, 0.001}});
  Prepare(c, 10);
  EXPECT_NEAR(c.cv[0], 0.001333, 1e-15);  // 0.1 / 75 rounded to 1e-6
}

TEST_F(ConsolidationUnits, MissingCurveTellsOnceAndLeavesCvZero) {
  model.cv_curves[1] = soil_curve_t{};
  model.cv_curves[2] = soil_curve_t{};
  soil_column_t c = ColumnOf({{0, 0, -2}, {1, -2, -5}, {2, -5, -6}});
  Prepare(c);
  EXPECT_EQ(missing, 1);
  ASSERT_EQ(notices.shown.size(), 1u);
  EXPECT_EQ(notices.shown[0], "LogCv-LogP曲線: 未登録の土層があります。時間曲線を作成できません。");
  EXPECT_EQ(c.cv[0], 0);
  // A unit with a member of Cv 0 keeps the plain sum of the thicknesses.
  ASSERT_EQ(units.count, 1);
  EXPECT_NEAR(units.h_eq[0], 6.0, 1e-12);
  EXPECT_FALSE(std::isnan(units.drain_length[0]));
  // The flag already set: no second notice in the same position.
  Prepare(c);
  EXPECT_EQ(notices.shown.size(), 1u);
}

TEST_F(ConsolidationUnits, ZeroCvValuesGiveAFiniteUnit) {
  model.cv_curves[2] = CurveOf({{10, 0}, {100, 0}});
  soil_column_t c = ColumnOf({{0, 0, -2}, {1, -2, -5}});
  Prepare(c);
  EXPECT_EQ(missing, 0);
  ASSERT_EQ(units.count, 1);
  EXPECT_NEAR(units.h_eq[0], 5.0, 1e-12);
  EXPECT_EQ(units.cv[0], 0);
}

TEST_F(ConsolidationUnits, NonConsolidatingLayersSplitUnitsAndLeadingOnesAreSkipped) {
  model.soil_blocks[0].method = kMethodNone;
  model.soil_blocks[2].method = kMethodNone;
  soil_column_t c = ColumnOf({{0, 0, -1}, {1, -1, -2}, {2, -2, -3}, {3, -3, -4}});
  Prepare(c);
  ASSERT_EQ(units.count, 2);
  EXPECT_EQ(units.block[0], 1);
  EXPECT_EQ(units.block[1], 3);
  EXPECT_NEAR(c.p_cv[0], 0, 1e-12);  // still written
}

}  // namespace
}  // namespace setleng
