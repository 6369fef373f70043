// The engine reads the condition file exactly as the section editor writes
// it: the editor's golden "CAL_TNK.DAT" (a clay layer with drains over sand,
// a two-stage embankment, one load of each kind, two positions) read back
// with every unit conversion checked.
#include <gtest/gtest.h>

#include <memory>

#include "common/cp932.h"
#include "common/line_file.h"
#include "setleng/input/condition_reader.h"

namespace setleng {
namespace {

class EditorWrittenFile : public ::testing::Test {
 protected:
  void SetUp() override {
    auto bytes = common::ReadFileBytes(SUITE_FIXTURES "/kosmcalc/CAL_TNK.DAT");
    ASSERT_TRUE(bytes.has_value());
    model_ = std::make_unique<InputModel>();
    read_condition_text(*bytes, *model_);
  }
  std::unique_ptr<InputModel> model_;
};

TEST_F(EditorWrittenFile, ScalarsPositionsAndPoints) {
  const InputModel& m = *model_;
  EXPECT_EQ(m.project_name, common::ToCp932("国道改良工事 第2工区"));
  EXPECT_EQ(m.leave_days, 730);
  EXPECT_DOUBLE_EQ(m.target_residual, 0.1);
  EXPECT_EQ(m.opt_soil_labels, 1);
  ASSERT_EQ(m.position_count, 2);
  EXPECT_EQ(m.positions[0].name, common::ToCp932("盛土中央"));
  EXPECT_DOUBLE_EQ(m.positions[1].x, 10.5);
  ASSERT_EQ(m.point_count, 12);
  EXPECT_DOUBLE_EQ(m.points[9].x, 12);  // numbered from 1: point 9 is (12, 1)
  EXPECT_DOUBLE_EQ(m.points[9].y, 1);
  EXPECT_DOUBLE_EQ(m.x_min, 0);
  EXPECT_DOUBLE_EQ(m.x_max, 40);
}

TEST_F(EditorWrittenFile, BlocksAndStages) {
  const InputModel& m = *model_;
  ASSERT_EQ(m.soil_count, 2);
  const soil_block_t& clay = m.soil_blocks[0];
  ASSERT_EQ(clay.vertex_count, 6);
  const int walk[] = {1, 2, 3, 4, 6, 5};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(clay.vertices[k], walk[k]) << k;
  EXPECT_EQ(clay.name, common::ToCp932("粘性土層 Ac1"));
  EXPECT_DOUBLE_EQ(clay.unit_weight, 6.5);
  EXPECT_DOUBLE_EQ(clay.cc, 0.45);
  EXPECT_EQ(clay.improvement, 1);
  EXPECT_DOUBLE_EQ(clay.drain_spacing, 1.5);
  EXPECT_DOUBLE_EQ(clay.drain_diameter, 0.05);
  EXPECT_EQ(m.soil_blocks[1].soil_type, 1);
  EXPECT_EQ(m.soil_blocks[1].method, 3);
  EXPECT_DOUBLE_EQ(m.soil_blocks[1].n_value, 15);
  ASSERT_EQ(m.emb_count, 2);
  EXPECT_EQ(m.emb_blocks[1].stage, 2);
  EXPECT_EQ(m.emb_blocks[1].start_day, 90);
  EXPECT_EQ(m.emb_blocks[1].build_days, 30);
  EXPECT_DOUBLE_EQ(m.emb_blocks[0].unit_weight, 19);
}

TEST_F(EditorWrittenFile, CurvesInEngineUnits) {
  const InputModel& m = *model_;
  // Stored in units of 10 kN/m2, 0.1 m2/kN and cm2/day by the editor.
  const soil_curve_t& e = m.elogp_curves[1];
  ASSERT_EQ(e.count, 4);
  EXPECT_DOUBLE_EQ(e.p[0], 10);
  EXPECT_DOUBLE_EQ(e.value[0], 2.10);
  EXPECT_DOUBLE_EQ(e.p[3], 400);
  EXPECT_NEAR(m.mv_curves[1].value[0], 0.005, 1e-15);
  EXPECT_NEAR(m.cv_curves[1].value[0], 0.02, 1e-15);
  // Sand curves as entered, in kN/m2.
  EXPECT_EQ(m.hough_curves[1].count, 3);
  EXPECT_DOUBLE_EQ(m.hough_curves[1].p[2], 1000);
  EXPECT_DOUBLE_EQ(m.hough_curves[5].value[0], 0.60);
}

TEST_F(EditorWrittenFile, Loads) {
  const InputModel& m = *model_;
  ASSERT_EQ(m.point_load_count, 1);
  EXPECT_DOUBLE_EQ(m.point_loads[0].x, 5);
  EXPECT_DOUBLE_EQ(m.point_loads[0].value, 50);
  ASSERT_EQ(m.line_load_count, 1);
  EXPECT_EQ(m.line_loads[0].stage, 2);
  EXPECT_EQ(m.line_loads[0].start_day, 90);
  ASSERT_EQ(m.strip_load_count, 1);
  EXPECT_DOUBLE_EQ(m.strip_loads[0].x_left, 32);
  EXPECT_DOUBLE_EQ(m.strip_loads[0].x_right, 38);
  EXPECT_DOUBLE_EQ(m.strip_loads[0].value, 15);
  EXPECT_EQ(m.sheet_pile_count, 0);
}

}  // namespace
}  // namespace setleng
