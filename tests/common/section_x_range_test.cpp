#include "common/section_x_range.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace common {
namespace {

SectionXRange RangeOf(std::initializer_list<double> xs) {
  SectionXRange range;
  for (double x : xs) range.Add(x);
  return range;
}

// The range runs from the least to the greatest vertex x, in whatever order
// the vertices come; both ends are inside it, a hair beyond either is not.
TEST(SectionXRange, HoldsBothEndsAndNothingBeyond) {
  const SectionXRange range = RangeOf({25, 40, -12.5, 0, 40});
  EXPECT_FALSE(range.Empty());
  EXPECT_EQ(range.Least(), -12.5);
  EXPECT_EQ(range.Greatest(), 40);
  struct Case {
    double x;
    bool inside;
  };
  const Case cases[] = {{-12.5, true},    {40, true},      {0, true},     {13.75, true},
                        {-12.501, false}, {40.001, false}, {1e300, false}};
  for (const Case& c : cases) EXPECT_EQ(range.Contains(c.x), c.inside) << c.x;
}

// One vertex x is a range of one point; a section without soil-layer
// blocks has no range, and no x lies in it, 0 included.
TEST(SectionXRange, OfOnePointAndOfNone) {
  const SectionXRange point = RangeOf({7});
  EXPECT_TRUE(point.Contains(7));
  EXPECT_FALSE(point.Contains(7.001));
  const SectionXRange none;
  EXPECT_TRUE(none.Empty());
  EXPECT_FALSE(none.Contains(0));
  EXPECT_EQ(none.Least(), 0);
  EXPECT_EQ(none.Greatest(), 0);
}

}  // namespace
}  // namespace common
