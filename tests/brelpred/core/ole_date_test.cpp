/*
 * Tests the date serials used by the project file. A serial is a double counting days from 30
 * December 1899, with the time of day as the fraction. MakeDate and SplitDate convert between
 * calendar parts and serials for years 100 to 9999. DayCount gives whole days between two serials,
 * and FileDateText and ParseFileDate produce and read the #...# text the file stores.
 */
#include "brelpred/core/ole_date.h"

#include <gtest/gtest.h>

#include <limits>

namespace brelpred {
namespace {

TEST(OleDate, CalendarDaysCountFrom30December1899) {
  struct Case {
    DateParts parts;
    double expected;
  };
  // Every case must also split back to the same year, month, day and hour. The first and last
  // cases are the ends of the accepted range, 100-01-01 and 9999-12-31.
  const Case cases[] = {
      {{1899, 12, 30}, 0},
      {{1900, 1, 1}, 2},
      {{1900, 3, 1}, 61},  // 1900 has no 29 February
      {{2020, 4, 1}, 43922},
      {{2020, 4, 1, 6, 0, 0}, 43922.25},
      {{1899, 12, 29, 6, 0, 0}, -1.25},  // the fraction counts forward
      {{100, 1, 1}, -657434},
      {{9999, 12, 31}, 2958465},
  };
  for (const auto& c : cases) {
    auto d = MakeDate(c.parts);
    ASSERT_TRUE(d) << c.expected;
    EXPECT_DOUBLE_EQ(*d, c.expected);
    auto back = SplitDate(*d);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->year, c.parts.year);
    EXPECT_EQ(back->month, c.parts.month);
    EXPECT_EQ(back->day, c.parts.day);
    EXPECT_EQ(back->hour, c.parts.hour);
  }
}

TEST(OleDate, RefusesDaysThatDoNotExist) {
  const DateParts bad[] = {{2021, 2, 29}, {1900, 2, 29}, {2020, 13, 1},         {2020, 4, 31},
                           {99, 12, 31},  {10000, 1, 1}, {2020, 4, 1, 24, 0, 0}};
  // 1900-02-29 is refused, consistent with 1900-03-01 being serial 61 above. Hour 24, month 13 and
  // years outside 100 to 9999 are refused as well.
  for (const auto& p : bad) EXPECT_FALSE(MakeDate(p)) << p.year << "-" << p.month << "-" << p.day;
  EXPECT_TRUE(MakeDate({2020, 2, 29}));
  EXPECT_FALSE(SplitDate(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_FALSE(SplitDate(2958466));
  EXPECT_FALSE(SplitDate(-657435));
  EXPECT_TRUE(SplitDate(-657434.5));  // 100-01-01 12:00
}

// Rounds the difference to whole days with ties to even: 0.5 gives 0, while 1.5 and 2.5 both give
// 2. A difference of 6e9 days, or NaN, gives no result.
TEST(OleDate, DayCountRoundsHalfToEven) {
  EXPECT_EQ(DayCount(43922, 43932), 10);
  EXPECT_EQ(DayCount(43932, 43922), -10);
  EXPECT_EQ(DayCount(0, 0.5), 0);
  EXPECT_EQ(DayCount(0, 1.5), 2);
  EXPECT_EQ(DayCount(0, 2.5), 2);
  EXPECT_EQ(DayCount(0, -0.5), 0);
  EXPECT_EQ(DayCount(0, 10.25), 10);  // a time of day does not make a day
  EXPECT_FALSE(DayCount(-3e9, 3e9));
  EXPECT_FALSE(DayCount(0, std::numeric_limits<double>::quiet_NaN()));
}

TEST(OleDate, FileTextIsTheUniversalFormBetweenNumberSigns) {
  struct Case {
    double date;
    const char* text;
  };
  const Case cases[] = {
      {43922, "#2020-04-01#"},
      {kZeroDate, "#1899-12-30#"},
      {43922.25, "#2020-04-01 06:00:00#"},
      {0.75, "#18:00:00#"},
      {-1.25, "#1899-12-29 06:00:00#"},
      {-657434, "#0100-01-01#"},
      {2958465, "#9999-12-31#"},
  };
  for (const auto& c : cases) {
    // A whole day prints the date only and a serial below one day prints the time only. Otherwise
    // both are printed, with the year padded to four digits.
    EXPECT_EQ(FileDateText(c.date), c.text);
    auto back = ParseFileDate(c.text);
    ASSERT_TRUE(back) << c.text;
    EXPECT_DOUBLE_EQ(*back, c.date);
  }
  // Infinity and serials past 9999-12-31 have no text.
  EXPECT_FALSE(FileDateText(std::numeric_limits<double>::infinity()));
  EXPECT_FALSE(FileDateText(3e6));
}

TEST(OleDate, ParsesOnlyDatesBetweenNumberSigns) {
  // Surrounding spaces and an unpadded month and day are accepted. Other separators, invalid days,
  // trailing text, a missing day and a negative year are not.
  EXPECT_EQ(ParseFileDate(" #2020-4-1# "), 43922);
  const char* bad[] = {"2020-04-01",
                       "#2020-02-30#",
                       "#2020/04/01#",
                       "#2020-04-01 24:00:00#",
                       "##",
                       "#2020-04-01x#",
                       "#2020-04#",
                       "#-1-01-01#",
                       ""};
  for (const char* text : bad) EXPECT_FALSE(ParseFileDate(text)) << text;
}

}  // namespace
}  // namespace brelpred
