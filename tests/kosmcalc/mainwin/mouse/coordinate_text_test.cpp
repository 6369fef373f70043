/*
 * Tests the coordinate texts: PadCoordinate gives two decimals right-aligned in seven characters,
 * CursorText holds each value to ±999.99 before padding, and PointInfoText numbers points from one
 * without holding the values.
 */
#include "kosmcalc/mainwin/mouse/coordinate_text.h"

#include <gtest/gtest.h>

namespace kosmcalc::mainwin::mouse {
namespace {

struct PadCase {
  double value;
  const char* text;
};

class PadCoordinateCases : public testing::TestWithParam<PadCase> {};

TEST_P(PadCoordinateCases, TwoDecimalsInSevenCharacters) {
  EXPECT_EQ(PadCoordinate(GetParam().value), GetParam().text);
}

// The cases expect halves rounded away from zero: 0.005 gives 0.01 and -0.125 gives -0.13.
INSTANTIATE_TEST_SUITE_P(Values, PadCoordinateCases,
                         testing::Values(PadCase{12.5, "  12.50"}, PadCase{-3, "  -3.00"},
                                         PadCase{0, "   0.00"}, PadCase{0.004, "   0.00"},
                                         PadCase{0.005, "   0.01"}, PadCase{-0.125, "  -0.13"},
                                         PadCase{999.99, " 999.99"}, PadCase{-999.99, "-999.99"},
                                         // Wider texts are shown whole, not cut.
                                         PadCase{10000, "10000.00"}, PadCase{-1000, "-1000.00"}));

TEST(CursorText, HoldsEachValueToTheDisplayRange) {
  EXPECT_EQ(CursorText(1234.5, -3), "X: 999.99 Y:  -3.00");
  EXPECT_EQ(CursorText(12.5, -1000), "X:  12.50 Y:-999.99");
}

TEST(PointInfoText, NumberFromOneWithASignBlank) {
  // Index 4 shows as NO: 5, and 1234.5 stays 1234.50 in a wider field.
  EXPECT_EQ(PointInfoText(4, 12.5, -3), "NO: 5 X:  12.50 Y:  -3.00");
  EXPECT_EQ(PointInfoText(0, 1234.5, 0), "NO: 1 X:1234.50 Y:   0.00");  // not held
}

}  // namespace
}  // namespace kosmcalc::mainwin::mouse
