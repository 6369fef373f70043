/*
 * Checks that StationResultTexts prints Beta, Alpha and R2 to four decimals right aligned in 13
 * characters, and FinalSettle to three decimals in 12 characters plus a trailing space; a longer
 * value is kept whole, not cut.
 */
#include "brelpred/core/result_text.h"

#include <gtest/gtest.h>

namespace brelpred {
namespace {

TEST(StationResultTexts, MasksRightAlignedIn13Characters) {
  StationRec s;
  s.Beta = 1.5714;
  s.Alpha = 40.0007;
  s.FinalSettle = 0.936;
  s.R2 = 0.9097;
  ResultTexts t = StationResultTexts(s);
  EXPECT_EQ(t.Beta, "       1.5714");
  EXPECT_EQ(t.Alpha, "      40.0007");
  EXPECT_EQ(t.FinalSettle, "       0.936 ");
  EXPECT_EQ(t.R2, "       0.9097");
}

TEST(StationResultTexts, ZerosNegativesAndLongValues) {
  StationRec s;
  // A default StationRec holds zeros, which still print with all their decimals.
  ResultTexts zero = StationResultTexts(s);
  EXPECT_EQ(zero.Beta, "       0.0000");
  EXPECT_EQ(zero.FinalSettle, "       0.000 ");

  s.Beta = -0.01235;      // halves away from zero
  s.Alpha = 123456789.5;  // 14 characters stay whole
  s.FinalSettle = 12.3455;
  ResultTexts t = StationResultTexts(s);
  EXPECT_EQ(t.Beta, "      -0.0124");
  EXPECT_EQ(t.Alpha, "123456789.5000");
  EXPECT_EQ(t.FinalSettle, "      12.346 ");
}

}  // namespace
}  // namespace brelpred
