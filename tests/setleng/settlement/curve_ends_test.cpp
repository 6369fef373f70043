// Which pressures of a column are read past the last point of their curves.
#include "setleng/settlement/curve_ends.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "setleng/settlement/final_settlement.h"
#include "tests/setleng/settlement/column_fixture.h"

namespace setleng {
namespace {

// One expected report: the curve kind, the pressure read past the end, and the pressure of that
// curve's last point.
struct Found {
  CurveKind kind;
  double pressure;       // kN/m2
  double last_pressure;  // kN/m2
};

// One row of kCases: a column of one sublayer over one soil block, with the reports expected in
// order.
struct EndCase {
  const char* what;
  int method;
  int soil_type;
  double n_value;
  // Copied into opt_sand_immediate; with 0 the B.K.Hough rows read no curve and report nothing.
  int sand_immediate;
  double p0;      // kN/m2
  double stress;  // kN/m2
  // Written straight into the column, so the test sets the Cv pressure instead of deriving it.
  double p_cv;    // kN/m2
  std::vector<Found> found;
};

// A stress of infinity makes P1 non-finite; that row expects no report.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The soil curves end at 100 kN/m2; of the sand curves the one of N 30..50
// ends at 1000 kN/m2, the others at 100.
const EndCase kCases[] = {
    {"e-LogP within", kMethodELogP, 0, 0, 1, 40, 50, 65, {}},
    {"e-LogP, P1 beyond", kMethodELogP, 0, 0, 1, 40, 70, 75, {{CurveKind::kELogP, 110, 100}}},
    {"e-LogP, P0' beyond",
     kMethodELogP,
     0,
     0,
     1,
     120,
     -30,
     105,
     {{CurveKind::kELogP, 120, 100}, {CurveKind::kCv, 105, 100}}},
    {"Cc reads only e0 at P0'", kMethodCc, 0, 0, 1, 40, 70, 75, {}},
    {"Mv at P0' + dP/2", kMethodMv, 0, 0, 1, 40, 130, 95, {{CurveKind::kMv, 105, 100}}},
    {"Cv at the pressure read", kMethodMv, 0, 0, 1, 40, 100, 101, {{CurveKind::kCv, 101, 100}}},
    {"the settlement curve and the Cv curve both",
     kMethodELogP,
     0,
     0,
     1,
     40,
     80,
     101,
     {{CurveKind::kELogP, 120, 100}, {CurveKind::kCv, 101, 100}}},
    {"sand has no Cv", kMethodHough, 1, 60, 0, 40, 100, 101, {}},
    {"B.K.Hough, P1 beyond the sand curve of N above 50",
     kMethodHough,
     1,
     60,
     1,
     40,
     70,
     75,
     {{CurveKind::kHough, 110, 100}}},
    {"B.K.Hough, P0' beyond",
     kMethodHough,
     1,
     2,
     1,
     120,
     -30,
     105,
     {{CurveKind::kHough, 120, 100}}},
    {"B.K.Hough within the sand curve of N 30..50", kMethodHough, 1, 40, 1, 40, 70, 75, {}},
    {"B.K.Hough settles nothing without immediate sand settlement",
     kMethodHough,
     1,
     60,
     0,
     40,
     70,
     75,
     {}},
    {"DeBeer reads no curve", kMethodDeBeer, 1, 60, 1, 40, 70, 75, {}},
    {"non-consolidating", kMethodNone, 0, 0, 1, 40, 100, 101, {}},
    {"a pressure that is not finite is the range check's",
     kMethodELogP,
     0,
     0,
     1,
     40,
     kInfinity,
     40,
     {}},
};

TEST(CurveEnds, EveryPressureReadPastItsCurvesLastPoint) {
  for (const EndCase& k : kCases) {
    SCOPED_TRACE(k.what);
    auto model = std::make_unique<InputModel>();
    model->soil_count = 1;
    model->opt_sand_immediate = k.sand_immediate;
    soil_block_t& b = model->soil_blocks[0];
    b.method = static_cast<std::int16_t>(k.method);
    b.soil_type = static_cast<std::int16_t>(k.soil_type);
    b.n_value = k.n_value;
    // All three curves of the block use number 1, so each kind reads its own table at index 1.
    b.elogp_curve = b.mv_curve = b.cv_curve = 1;
    // Every soil curve ends at 100 kN/m2. In the e-LogP within row, P1 = 40 + 50 = 90 and the Cv
    // pressure 65 stay inside, while 40 + 70 = 110 passes the end.
    model->elogp_curves[1] = test::CurveOf({{10, 2.0}, {100, 1.5}});
    model->mv_curves[1] = test::CurveOf({{10, 0.004}, {100, 0.001}});
    model->cv_curves[1] = test::CurveOf({{10, 0.02}, {100, 0.01}});
    // Sand class 4 ends at 1000 kN/m2, so N 40 with P1 110 reads inside it. N 60 and N 2 fall in
    // other classes and pass the 100 kN/m2 end.
    for (int c = 1; c <= kHoughClasses; ++c)
      model->hough_curves[c] = test::CurveOf({{10, 1.0}, {c == 4 ? 1000.0 : 100.0, 0.8}});
    soil_column_t column = test::ColumnOf({{0, 0, -10, k.p0, k.stress, 0}});
    column.p_cv[0] = k.p_cv;
    // curves_read gathers the pressures the column reads, and beyond_curves keeps those past a
    // last point; false leaves the cut stress in.
    const beyond_curves_t found = beyond_curves(curves_read(*model, column, 0, false));
    ASSERT_EQ(found.count, static_cast<int>(k.found.size()));
    // The order is checked too: the settlement curve's report comes before the Cv curve's, as in
    // the P0' beyond row with 120 then 105.
    for (int i = 0; i < found.count; ++i) {
      EXPECT_EQ(found.curve[i].block, 0);
      EXPECT_EQ(found.curve[i].kind, k.found[i].kind);
      // Pressures are derived, as 40 + 130 / 2 = 105 for Mv, so they are compared within a few
      // ulps. The last pressure is a curve point and must match exactly.
      EXPECT_DOUBLE_EQ(found.curve[i].pressure, k.found[i].pressure);
      EXPECT_EQ(found.curve[i].last_pressure, k.found[i].last_pressure);
    }
  }
}

// A curve of one point is a constant; each sublayer beyond is named,
// subtracting each sublayer's cut stress when asked.
TEST(CurveEnds, OnePointCurvesAndEachSublayer) {
  auto model = std::make_unique<InputModel>();
  model->soil_count = 2;
  for (int i = 0; i < 2; ++i) {
    soil_block_t& b = model->soil_blocks[i];
    b.method = kMethodMv;
    // Block 0 reads curves number 1 and block 1 reads curves number 2.
    b.mv_curve = b.cv_curve = static_cast<std::int16_t>(i + 1);
  }
  // Block 0's one-point Mv and Cv curves hold a constant, so no pressure passes their end.
  model->mv_curves[1] = test::CurveOf({{10, 0.004}});
  model->cv_curves[1] = test::CurveOf({{10, 0.02}});
  model->mv_curves[2] = test::CurveOf({{10, 0.004}, {100, 0.001}});
  // Sublayer 1 has P0 90, stress 100 and cut stress 60. Its Mv pressure is 90 + 100 / 2 = 140, or
  // 90 + 40 / 2 = 110 with the cut stress taken off; both pass 100.
  soil_column_t column = test::ColumnOf({{0, 0, -2, 80, 100, 0}, {1, -2, -4, 90, 100, 60}});
  // Collects the block of each report, in order, for one setting of the cut-stress subtraction.
  auto blocks = [&](bool subtract_cut_stress) {
    const beyond_curves_t found =
        beyond_curves(curves_read(*model, column, 0, subtract_cut_stress));
    std::vector<int> named;
    for (int i = 0; i < found.count; ++i) named.push_back(found.curve[i].block);
    return named;
  };
  EXPECT_EQ(blocks(false), std::vector<int>{1});  // 90 + 50
  EXPECT_EQ(blocks(true), std::vector<int>{1});   // 90 + 20
  // A cut stress equal to the stress leaves an increase of 0, so Mv is read at P0 90, inside the
  // curve.
  column.cut_stress[1] = 100;
  EXPECT_EQ(blocks(true), std::vector<int>{});  // 90
  column.stress[0] = 1000;
  column.cut_stress[1] = 0;
  // With a two-point curve and stress 1000, sublayer 0 reads at 80 + 500 = 580 and sublayer 1 at
  // 140, so both blocks are named in sublayer order.
  model->mv_curves[1] = test::CurveOf({{10, 0.004}, {100, 0.001}});
  EXPECT_EQ(blocks(false), (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace setleng
