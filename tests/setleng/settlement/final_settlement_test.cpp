#include "setleng/settlement/final_settlement.h"

#include <gtest/gtest.h>

#include <cmath>

#include "column_fixture.h"
#include "tests/support/recording_notices.h"

namespace setleng {
namespace {

using test::ColumnOf;
using test::CurveOf;

// One clay block (block 0, curves number 1) with the e-LogP curve
// (10, 1.50) (20, 1.40) (40, 1.30) (80, 1.20), Cc 0.3, the LogMv-LogP line
// Mv = 0.01 / P, N 10.
class FinalSettlement : public ::testing::Test {
 protected:
  void SetUp() override {
    model.soil_count = 1;
    soil_block_t& b = model.soil_blocks[0];
    b.elogp_curve = b.mv_curve = b.cv_curve = 1;
    b.cc = 0.3;
    b.n_value = 10;
    b.reduction_factor = 1;
    model.elogp_curves[1] = CurveOf({{10, 1.50}, {20, 1.40}, {40, 1.30}, {80, 1.20}});
    model.mv_curves[1] = CurveOf({{10, 1e-3}, {100, 1e-4}});
  }
  void Method(int method) { model.soil_blocks[0].method = static_cast<std::int16_t>(method); }
  double Settle(const soil_column_t& column, double pc = 0) {
    return compute_final_settlement(model, column, pc, rows, &notices);
  }

  InputModel model;
  settlement_rows_t rows;
  test::RecordingNotices notices;
  // A 4 m layer, P0 16 kN/m2, stress increase 40 kN/m2: P1 = 56 kN/m2.
  const soil_column_t layer = ColumnOf({{0, 0, -4, 16, 40}});
};

// Worked by hand:
//   e0 = e(16) = 1.432193 -> 1.432;  e1 = e(56) = 1.251457 -> 1.251
//   strain = 0.181 / 2.432 = 0.074424 -> 0.0744;  S = 4 * 0.0744 = 0.2976 -> 0.298
//   log10(56 / 16) = 0.544068 -> 0.54407
//   S(Cc) = 0.3 / 2.432 * 4 * 0.54407 = 0.268456 -> 0.268
TEST_F(FinalSettlement, ELogPAndCcOfOneLayerWorkedByHand) {
  Method(kMethodELogP);
  EXPECT_NEAR(Settle(layer), 0.298, 1e-12);
  EXPECT_NEAR(rows.elogp_rows[0].e0, 1.432, 1e-12);
  EXPECT_NEAR(rows.elogp_rows[0].e1, 1.251, 1e-12);
  EXPECT_NEAR(rows.elogp_rows[0].strain, 0.0744, 1e-12);
  EXPECT_NEAR(rows.elogp_rows[0].settlement, 0.298, 1e-12);
  // The Cc path is filled for an e-LogP sublayer too, and vice versa.
  EXPECT_NEAR(rows.cc_rows[0].e0, 1.432, 1e-12);
  EXPECT_EQ(rows.cc_rows[0].cc, 0.3);
  EXPECT_NEAR(rows.cc_rows[0].log_ratio, 0.54407, 1e-12);
  EXPECT_NEAR(rows.cc_rows[0].settlement, 0.268, 1e-12);

  rows = {};
  Method(kMethodCc);
  EXPECT_NEAR(Settle(layer), 0.268, 1e-12);
  EXPECT_NEAR(rows.elogp_rows[0].settlement, 0.298, 1e-12);
  EXPECT_TRUE(notices.shown.empty());
}

// Mv at P0 + dP/2 = 36: 0.01 / 36 = 0.000278 (rounded to 1e-6);
// S = 4 * 0.000278 * 40 = 0.04448 -> 0.044.
TEST_F(FinalSettlement, MvOfOneLayerWorkedByHand) {
  Method(kMethodMv);
  EXPECT_NEAR(Settle(layer), 0.044, 1e-12);
  EXPECT_NEAR(rows.mv_rows[0].mv, 0.000278, 1e-15);
  EXPECT_NEAR(rows.mv_rows[0].delta_p, 40, 1e-12);
  EXPECT_NEAR(rows.mv_rows[0].settlement, 0.044, 1e-12);
}

TEST_F(FinalSettlement, MvPressureRules) {
  // P0 50, dsigma 50: rule 1 sqrt(100 * 50) = 70.711, rule 0 75.
  EXPECT_NEAR(mean_pressure(1, 50, 100, 50), 70.710678, 1e-6);
  EXPECT_EQ(mean_pressure(0, 50, 100, 50), 75);
  EXPECT_EQ(mean_pressure(1, 0, 20, 20), 0);
  EXPECT_EQ(mean_pressure(1, -5, 20, 25), 0);

  Method(kMethodMv);
  const soil_column_t c = ColumnOf({{0, 0, -1, 50, 50}});
  model.opt_mv_pressure = 1;
  Settle(c);
  EXPECT_NEAR(rows.mv_rows[0].mv, 0.000141, 1e-15);  // 0.01 / 70.711
  model.opt_mv_pressure = 0;
  Settle(c);
  EXPECT_NEAR(rows.mv_rows[0].mv, 0.000133, 1e-15);  // 0.01 / 75
}

TEST_F(FinalSettlement, SettlesOnlyWhenTheIncreaseExceedsTheSubtractedPressureAtOneThousandth) {
  Method(kMethodELogP);
  struct Case {
    double stress;
    bool settles;
  };
  // pc = 10: trunc(10000.4) = trunc(10000.0); 10.001 is stored a hair below
  // 10.001 although 1000 times it rounds to 10001.0 in double; 10.002 is
  // stored a hair above.
  const Case cases[] = {{10.0004, false}, {10.0015, true}, {10.001, false}, {10.002, true},
                        {10.0, false},    {30.0, true},    {-5, false}};
  for (const Case& c : cases) {
    rows = {};
    const double s = Settle(ColumnOf({{0, 0, -4, 16, c.stress}}), 10);
    EXPECT_EQ(s > 0 || rows.cc_rows[0].log_ratio > 0, c.settles) << c.stress;
    EXPECT_NEAR(rows.elogp_rows[0].e0, 1.362, 1e-12);  // e(26) still stored
    if (!c.settles) {
      EXPECT_EQ(s, 0);
      EXPECT_EQ(rows.elogp_rows[0].strain, 0);
      EXPECT_EQ(rows.cc_rows[0].log_ratio, 0);
    }
  }
}

TEST_F(FinalSettlement, TheTwinsDifferInTheSubtractedPressure) {
  // P0 16, pc 10, dsigma 30. First twin: P0' = 26, P1 = 46; second twin
  // with no cut stress: P1 = 56.
  Method(kMethodCc);
  const soil_column_t c = ColumnOf({{0, 0, -4, 16, 30, 0}});
  compute_final_settlement(model, c, 10, rows, &notices);
  EXPECT_NEAR(rows.cc_rows[0].log_ratio, 0.24778, 1e-12);  // log10(46/26)
  compute_final_settlement_cut_stress(model, c, 10, rows, &notices);
  EXPECT_NEAR(rows.cc_rows[0].log_ratio, 0.33321, 1e-12);  // log10(56/26)
  // With pc = 0 the first twin uses P0' = P0 and P1 = P0 + dsigma.
  compute_final_settlement(model, layer, 0, rows, &notices);
  EXPECT_NEAR(rows.cc_rows[0].log_ratio, 0.54407, 1e-12);
}

TEST_F(FinalSettlement, HoughClassesFollowTheNValue) {
  struct Case {
    double n;
    int cls;
  };
  const Case cases[] = {{0, 1},  {4.0, 1},  {4.001, 2}, {10.0, 2},   {10.001, 3},
                        {30, 3}, {30.5, 4}, {50.0, 4},  {50.001, 5}, {120, 5}};
  for (const Case& c : cases) EXPECT_EQ(hough_class(c.n), c.cls) << c.n;
}

TEST_F(FinalSettlement, SandMethodsSettleOnlyWithTheImmediateOption) {
  model.soil_blocks[0].soil_type = 1;
  model.soil_blocks[0].n_value = 20;  // class 3
  model.hough_curves[3] = CurveOf({{10, 0.80}, {100, 0.70}});
  const soil_column_t c = ColumnOf({{0, 0, -2, 10, 90}});  // P0' 10, P1 100
  Method(kMethodHough);
  rows.elogp_rows[0].e0 = -7;  // marks an unwritten row
  model.opt_sand_immediate = 0;
  EXPECT_EQ(Settle(c), 0);
  EXPECT_EQ(rows.elogp_rows[0].e0, -7);
  // By hand: e0 0.800, e1 0.700, strain 0.1 / 1.8 = 0.0556, S = 2 * 0.0556 = 0.111.
  model.opt_sand_immediate = 1;
  EXPECT_NEAR(Settle(c), 0.111, 1e-12);
  EXPECT_NEAR(rows.elogp_rows[0].strain, 0.0556, 1e-12);

  // DeBeer by hand: 16 / 10 * 0.004 * 4 * 0.54407 = 0.013928 -> 0.014;
  // e0 and e1 keep what they held.
  Method(kMethodDeBeer);
  model.soil_blocks[0].n_value = 10;
  rows.elogp_rows[0].e0 = -7;
  EXPECT_NEAR(Settle(layer), 0.014, 1e-12);
  EXPECT_NEAR(rows.elogp_rows[0].strain, 0.54407, 1e-12);
  EXPECT_EQ(rows.elogp_rows[0].e0, -7);
}

TEST_F(FinalSettlement, NonConsolidatingLayersWriteNoRow) {
  Method(kMethodNone);
  rows.elogp_rows[0].settlement = rows.cc_rows[0].settlement = rows.mv_rows[0].settlement = -7;
  EXPECT_EQ(Settle(layer), 0);
  EXPECT_EQ(rows.elogp_rows[0].settlement, -7);
  EXPECT_EQ(rows.cc_rows[0].settlement, -7);
  EXPECT_EQ(rows.mv_rows[0].settlement, -7);
}

TEST_F(FinalSettlement, ReductionFactorScalesEveryRoundedSublayerSettlement) {
  Method(kMethodELogP);
  model.soil_blocks[0].reduction_factor = 0.8;
  const soil_column_t two = ColumnOf({{0, 0, -4, 16, 40}, {0, -4, -8, 16, 40}});
  EXPECT_NEAR(Settle(two), 2 * 0.8 * 0.298, 1e-12);
  EXPECT_NEAR(rows.elogp_rows[1].settlement, 0.8 * 0.298, 1e-15);
  EXPECT_NEAR(rows.cc_rows[1].settlement, 0.8 * 0.268, 1e-15);
}

TEST_F(FinalSettlement, UndefinedTermsGiveZeroAndOneNoticeEach) {
  // P0' = 0: log10(P1 / 0) is infinite. The Cc sublayer settles 0 with a
  // notice; the e-LogP sublayer has its own finite path and settles.
  model.soil_count = 3;
  model.soil_blocks[1] = model.soil_blocks[0];
  model.soil_blocks[2] = model.soil_blocks[0];
  model.soil_blocks[0].method = kMethodCc;
  model.soil_blocks[1].method = kMethodELogP;
  model.soil_blocks[2].method = kMethodDeBeer;
  model.soil_blocks[2].n_value = 0;
  model.opt_sand_immediate = 1;
  const soil_column_t c =
      ColumnOf({{0, 0, -1, 0, 40}, {0, -1, -2, 0, 40}, {1, -2, -3, 0, 40}, {2, -3, -4, 20, 40}});
  const double total = Settle(c);
  EXPECT_FALSE(std::isnan(total));
  // e-LogP: e0 = 1.500 (below the curve), e1 = e(40) = 1.300,
  // strain 0.2 / 2.5 = 0.08, S = 0.080.
  EXPECT_NEAR(total, 0.080, 1e-12);
  EXPECT_EQ(rows.cc_rows[0].settlement, 0);
  EXPECT_EQ(rows.elogp_rows[3].settlement, 0);
  ASSERT_EQ(notices.shown.size(), 2u);
  EXPECT_NE(notices.shown[0].find("S1"), std::string::npos);
  EXPECT_NE(notices.shown[1].find("S3"), std::string::npos);

  // Without a sink the same result and no notice.
  notices.shown.clear();
  EXPECT_EQ(compute_final_settlement(model, c, 0, rows, nullptr), total);
  // DeBeer with P0' = 0 tends to 0 and needs no notice.
  model.soil_blocks[2].n_value = 10;
  EXPECT_EQ(compute_final_settlement(model, ColumnOf({{2, 0, -1, 0, 40}}), 0, rows, &notices), 0);
  EXPECT_TRUE(notices.shown.empty());
}

}  // namespace
}  // namespace setleng
