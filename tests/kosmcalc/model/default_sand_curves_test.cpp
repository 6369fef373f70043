// The "BKHough1.CSV" that the build puts into the program folder.
#include <gtest/gtest.h>

#include <cmath>

#include "common/line_file.h"
#include "kosmcalc/model/sand_curve_file.h"
#include "tests/support/scripted_message_box.h"

namespace kosmcalc::model {
namespace {

class DefaultSandCurves : public ::testing::Test {
 protected:
  void SetUp() override {
    test::ScriptedMessageBox messages;
    ASSERT_TRUE(LoadSandCurves(SUITE_PROGRAM_DIR, curves, messages));
  }
  SandCurveTable curves{};
};

TEST_F(DefaultSandCurves, FileIsWhatTheSandCurveDialogWrites) {
  const auto bytes =
      common::ReadFileBytes(std::filesystem::path(SUITE_PROGRAM_DIR) / kSandCurveFileName);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(*bytes, SandCurveFileText(curves, curves[0].Count));
}

TEST_F(DefaultSandCurves, FiveClassesOverOneAscendingPressureColumn) {
  const int n = curves[0].Count;
  EXPECT_GE(n, 2);
  EXPECT_LE(n, kMaxCurvePoints);
  for (int k = 0; k < kSandClasses; ++k) {
    EXPECT_EQ(curves[k].Count, n);
    EXPECT_EQ(curves[k].P, curves[0].P);
  }
  for (int j = 1; j < n; ++j) EXPECT_GT(curves[0].P[j], curves[0].P[j - 1]);
  EXPECT_LE(curves[0].P[0], 10);  // kN/m2: shallow sand layers
  EXPECT_GE(curves[0].P[n - 1], 500);
}

// Hough: the strain of a sand layer is log10(p1 / p0) / C', C' rising with
// the N value. On an e-logP curve that is a straight line of slope
// (1 + e) / C' per log cycle; C' of 50, 75, 110, 170 and 250 for the classes
// N 0～4 .. >50 (see BKHOUGH_VALUES.md).
TEST_F(DefaultSandCurves, FollowHoughsRelationWithCPrimeRisingWithN) {
  const double c_prime[kSandClasses] = {50, 75, 110, 170, 250};
  const int n = curves[0].Count;
  for (int k = 0; k < kSandClasses; ++k) {
    const auto& c = curves[k];
    for (int j = 1; j < n; ++j) {
      EXPECT_LT(c.V[j], c.V[j - 1]) << "class " << k;
      const double strain = (c.V[j - 1] - c.V[j]) / (1 + c.V[j - 1]);
      const double expected = std::log10(c.P[j] / c.P[j - 1]) / c_prime[k];
      // e carries three decimals: the strain of one step is good to 0.001 / 1.5.
      EXPECT_NEAR(strain, expected, 0.0007) << "class " << k << " row " << j;
    }
    if (k > 0) {
      for (int j = 0; j < n; ++j) EXPECT_LT(c.V[j], curves[k - 1].V[j]) << "denser sand, lower e";
    }
  }
}

}  // namespace
}  // namespace kosmcalc::model
