// Which pressure of a column is read past the last point of its curve.
#include "setleng/settlement/curve_ends.h"

#include <gtest/gtest.h>

#include <memory>

#include "setleng/settlement/final_settlement.h"
#include "tests/setleng/settlement/column_fixture.h"

namespace setleng {
namespace {

struct EndCase {
  const char* what;
  int method;
  int soil_type;
  double p0;      // kN/m2
  double stress;  // kN/m2
  double p_cv;    // kN/m2
  int block;      // -1: none beyond
  CurveKind kind;
  double pressure;  // kN/m2
};

// Curves end at 100 kN/m2; the one-point Mv of block 2 is a constant.
const EndCase kCases[] = {
    {"e-LogP within", kMethodELogP, 0, 40, 50, 65, -1, CurveKind::kELogP, 0},
    {"e-LogP, P1 beyond", kMethodELogP, 0, 40, 70, 75, 0, CurveKind::kELogP, 110},
    {"e-LogP, P0' beyond", kMethodELogP, 0, 120, -30, 105, 0, CurveKind::kELogP, 120},
    {"Cc reads only e0 at P0'", kMethodCc, 0, 40, 70, 75, -1, CurveKind::kELogP, 0},
    {"Mv at P0' + dP/2", kMethodMv, 0, 40, 130, 95, 0, CurveKind::kMv, 105},
    {"Cv at the pressure read", kMethodMv, 0, 40, 100, 101, 0, CurveKind::kCv, 101},
    {"sand has no Cv", kMethodHough, 1, 40, 100, 101, -1, CurveKind::kELogP, 0},
    {"non-consolidating", kMethodNone, 0, 40, 100, 101, -1, CurveKind::kELogP, 0},
};

TEST(CurveEnds, TheFirstPressureReadPastItsCurvesLastPoint) {
  for (const EndCase& k : kCases) {
    SCOPED_TRACE(k.what);
    auto model = std::make_unique<InputModel>();
    model->soil_count = 1;
    soil_block_t& b = model->soil_blocks[0];
    b.method = static_cast<std::int16_t>(k.method);
    b.soil_type = static_cast<std::int16_t>(k.soil_type);
    b.elogp_curve = b.mv_curve = b.cv_curve = 1;
    model->elogp_curves[1] = test::CurveOf({{10, 2.0}, {100, 1.5}});
    model->mv_curves[1] = test::CurveOf({{10, 0.004}, {100, 0.001}});
    model->cv_curves[1] = test::CurveOf({{10, 0.02}, {100, 0.01}});
    soil_column_t column = test::ColumnOf({{0, 0, -10, k.p0, k.stress, 0}});
    column.p_cv[0] = k.p_cv;
    const beyond_curve_t found = first_beyond_curve(*model, column, 0, false);
    EXPECT_EQ(found.block, k.block);
    if (k.block < 0) continue;
    EXPECT_EQ(found.kind, k.kind);
    EXPECT_DOUBLE_EQ(found.pressure, k.pressure);
    EXPECT_EQ(found.last_pressure, 100);
  }
}

// A curve of one point is a constant; the first sublayer beyond is named,
// subtracting each sublayer's cut stress when asked.
TEST(CurveEnds, OnePointCurvesAndTheFirstSublayer) {
  auto model = std::make_unique<InputModel>();
  model->soil_count = 2;
  for (int i = 0; i < 2; ++i) {
    soil_block_t& b = model->soil_blocks[i];
    b.method = kMethodMv;
    b.mv_curve = b.cv_curve = static_cast<std::int16_t>(i + 1);
  }
  model->mv_curves[1] = test::CurveOf({{10, 0.004}});
  model->cv_curves[1] = test::CurveOf({{10, 0.02}});
  model->mv_curves[2] = test::CurveOf({{10, 0.004}, {100, 0.001}});
  soil_column_t column = test::ColumnOf({{0, 0, -2, 80, 100, 0}, {1, -2, -4, 90, 100, 60}});
  EXPECT_EQ(first_beyond_curve(*model, column, 0, false).block, 1);  // 90 + 50
  EXPECT_EQ(first_beyond_curve(*model, column, 0, true).block, 1);   // 90 + 20
  column.cut_stress[1] = 100;
  EXPECT_EQ(first_beyond_curve(*model, column, 0, true).block, -1);  // 90
}

}  // namespace
}  // namespace setleng
