// The driver's stores into its result records, and the profile's x.
#include <gtest/gtest.h>

#include <memory>

#include "setleng/driver/profile.h"
#include "setleng/input/input_model.h"
#include "setleng/results/result_records.h"
#include "setleng/settlement/final_settlement.h"

namespace {

using setleng::stage_results_t;

// What a stage element holds after the store, by the sublayer's method:
// e0, e1, mv, cc, method term, settlement.
struct StoreCase {
  int method;
  int sand_immediate;
  double e0, e1, mv, cc, term, settlement;
};

class StageSettlementStore : public testing::TestWithParam<StoreCase> {};

// The rows hold distinct values in every table, as an earlier sublayer of the
// same index may have left them; the element starts full of stale 9s.
TEST_P(StageSettlementStore, TakesOnlyWhatTheMethodComputed) {
  const StoreCase& c = GetParam();
  auto model = std::make_unique<setleng::InputModel>();
  model->opt_sand_immediate = c.sand_immediate;
  model->soil_blocks[3].method = static_cast<std::int16_t>(c.method);
  setleng::soil_column_t column;
  column.count = 1;
  column.block[0] = 3;
  column.cv[0] = 0.02;
  column.p_cv[0] = 65;
  setleng::settlement_rows_t rows;
  rows.elogp_rows[0] = {1.5, 1.4, 0.04, 0.31};
  rows.cc_rows[0] = {1.6, 0.7, 0.2, 0.32};
  rows.mv_rows[0] = {0.002, 30, 0.33};
  auto results = std::make_unique<stage_results_t>();
  for (auto* table : {&results->e0, &results->e1, &results->mv, &results->cc, &results->method_term,
                      &results->settlement})
    (*table)[2][0] = 9;

  setleng::store_stage_settlement(*model, column, rows, 2, 0.75, *results);

  EXPECT_EQ(results->e0[2][0], c.e0);
  EXPECT_EQ(results->e1[2][0], c.e1);
  EXPECT_EQ(results->mv[2][0], c.mv);
  EXPECT_EQ(results->cc[2][0], c.cc);
  EXPECT_EQ(results->method_term[2][0], c.term);
  EXPECT_EQ(results->settlement[2][0], c.settlement);
  EXPECT_EQ(results->cv[2][0], 0.02);
  EXPECT_EQ(results->p_cv[2][0], 65);
  EXPECT_EQ(results->stage_total[2], 0.75);
}

INSTANTIATE_TEST_SUITE_P(Methods, StageSettlementStore,
                         testing::Values(StoreCase{0, 1, 1.5, 1.4, 0, 0, 0.04, 0.31},  // e-LogP
                                         StoreCase{1, 1, 1.6, 0, 0, 0.7, 0.2, 0.32},   // Cc
                                         StoreCase{2, 1, 0, 0, 0.002, 0, 30, 0.33},    // Mv
                                         StoreCase{3, 1, 1.5, 1.4, 0, 0, 0.04, 0.31},  // B.K.Hough
                                         StoreCase{5, 1, 0, 0, 0, 0, 0.04,
                                                   0.31},  // DeBeer: no void ratio
                                         StoreCase{4, 1, 0, 0, 0, 0, 0, 0},  // non-consolidating
                                         StoreCase{3, 0, 0, 0, 0, 0, 0, 0},  // sand not settling
                                         StoreCase{5, 0, 0, 0, 0, 0, 0, 0}));

TEST(StageStress, CountsEachStoredStage) {
  setleng::soil_column_t column;
  column.count = 2;
  column.block = {4, 1};
  column.stress = {12.5, 7.25};
  column.cut_stress = {3, 2};
  auto snapshot = std::make_unique<setleng::position_snapshot_t>();
  setleng::store_stage_stress(column, 0, *snapshot);
  column.stress = {20, 10};
  setleng::store_stage_stress(column, 1, *snapshot);
  EXPECT_EQ(snapshot->stage_count, 2);
  EXPECT_EQ(snapshot->stress[0][0], 12.5);
  EXPECT_EQ(snapshot->stress[0][1], 7.25);
  EXPECT_EQ(snapshot->stress[1][1], 10);
  EXPECT_EQ(snapshot->block[0], 4);
  EXPECT_EQ(snapshot->cut_stress[1], 2);
}

// Soil blocks between x 10 and 60: row 0 at 10.001, then steps of 0.05 m,
// the last row at 10 + 0.999 * 50.
TEST(ProfileX, RunsFromTheLeastTowardsTheGreatestSoilVertexX) {
  auto model = std::make_unique<setleng::InputModel>();
  model->x_min = 10;
  model->x_max = 60;
  EXPECT_DOUBLE_EQ(setleng::profile_x(*model, 0), 10.001);
  EXPECT_DOUBLE_EQ(setleng::profile_x(*model, 1), 10.05);
  EXPECT_DOUBLE_EQ(setleng::profile_x(*model, 999), 59.95);
}

}  // namespace
