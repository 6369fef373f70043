/*
 * Checks the text formatting and number reading helpers under the C locale and under a German
 * locale with a decimal comma, so none of them may follow the process locale. Format follows
 * printf, and FixedText, WholeText and the Append writers must give exactly its bytes, ties
 * rounding to even included. FormatMask rounds halves away from zero instead. GeneralNumberText
 * leaves a blank for the sign and turns to exponent form at extreme sizes. ReadLeadingNumber reads
 * the number a typed text starts with, and ToInt16 stores it rounding half to even.
 */
#include "common/format.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <cmath>
#include <random>
#include <vector>

#include "common/item_writer.h"
#include "common/number_text.h"

namespace common {
namespace {

// Runs the checks once in the C locale and once in a locale with a decimal
// comma, set for the whole process as a Qt program would.
class UnderLocale : public ::testing::TestWithParam<const char*> {
 protected:
  // The current locale name is saved before switching; when the locale is not installed, the test
  // is skipped rather than failed.
  void SetUp() override {
    previous_ = setlocale(LC_ALL, nullptr);
    if (!setlocale(LC_ALL, GetParam())) GTEST_SKIP() << GetParam() << " is not installed";
  }
  // Putting the saved locale back keeps later tests in the locale the process started with.
  void TearDown() override { setlocale(LC_ALL, previous_.c_str()); }
  std::string previous_;
};

TEST_P(UnderLocale, PrintfStyleFormats) {
  EXPECT_EQ(Format("%4d|%8.3lf|%02d|%s", 7, 1.5, 3, "粘土"), "   7|   1.500|03|粘土");
  EXPECT_EQ(Format("%10.6f", -0.25), " -0.250000");
  // A 500-character argument comes back whole, so the result is not cut to some fixed length.
  EXPECT_EQ(Format("%s", std::string(500, 'x').c_str()).size(), 500u);
}

// The fixed writers give Format's very bytes: values of every magnitude and
// sign, exact ties between two decimals (to even, like printf), values a hair
// either side of them, zeros of both signs, infinities and NaN.
TEST_P(UnderLocale, FixedWritersGiveTheBytesOfFormat) {
  // Among these, 0.125 and 0.375 are exact binary ties at two decimals, which printf turns into
  // 0.12 and 0.38.
  std::vector<double> values = {0.0,    -0.0,    0.5,    1.5,     2.5,     0.125, 0.375,
                                -0.125, 0.0005,  0.0015, -0.0025, 1e22,    1e300, -1e-300,
                                4.35,   2.675,   1.005,  123.4565, 9.9995, 99999.9999995,
                                INFINITY, -INFINITY, std::nan(""), -std::nan("")};
  // A fixed seed makes every run check the same 80000 random values, four per pass.
  std::mt19937_64 random(2261);
  std::uniform_real_distribution<double> exponent(-12, 12);
  std::uniform_int_distribution<int> thousandths(-5000000, 5000000);
  for (int i = 0; i < 20000; ++i) {
    // Powers of ten from 1e-12 to 1e12, with odd passes negative.
    const double v = std::pow(10.0, exponent(random)) * (i % 2 ? -1 : 1);
    values.push_back(v);
    // Adding 0.0005 to a whole number of thousandths lands on or next to a tie at three decimals,
    // for example 1.234 + 0.0005 = 1.2345; the two nextafter values are its neighbours just below
    // and just above.
    const double mm = thousandths(random) / 1000.0 + 0.0005;
    values.push_back(mm);
    values.push_back(std::nextafter(mm, 0.0));
    values.push_back(std::nextafter(mm, INFINITY));
  }
  for (const double v : values) {
    for (const int precision : {0, 1, 2, 3, 4, 5, 6, 8}) {
      for (const int width : {0, 1, 6, 7, 8, 12}) {
        // ASSERT stops at the first mismatch, so one fault does not report millions of failures.
        ASSERT_EQ(FixedText(v, width, precision), Format("%*.*lf", width, precision, v))
            << std::hexfloat << v << " " << width << "." << precision;
      }
    }
  }
  // This covers both signs, the 32-bit minimum and the largest long long.
  for (const long long v : {0LL, 7LL, -7LL, 12345LL, -2147483648LL, 9223372036854775807LL}) {
    for (const int width : {0, 1, 2, 4, 6, 8, 25})
      EXPECT_EQ(WholeText(v, width), Format("%*lld", width, v)) << v << " " << width;
  }
  std::string text = "x";
  // The values are appended to the text already there: width 7 with 3 decimals gives "  1.500",
  // and width 4 gives "  42".
  AppendFixed(text, 1.5, 7, 3);
  AppendWhole(text, 42, 4);
  EXPECT_EQ(text, "x  1.500  42");
}

TEST_P(UnderLocale, MasksRoundHalvesAwayFromZero) {
  struct Case {
    double value;
    const char* mask;
    const char* expected;
  };
  // For example, 2.0005 becomes 2.001 and -0.5 becomes -1; -0.04 gives "0.0" with no minus sign,
  // and a leading "#" drops the zero, so 0.123 gives ".12".
  const Case cases[] = {
      {18, "#0.000", "18.000"},
      {2.0005, "0.000", "2.001"},
      {-2.0005, "0.000", "-2.001"},
      {0.5, "0", "1"},
      {-0.5, "0", "-1"},
      {1.25, "0.0", "1.3"},
      {0.04, "0.0", "0.0"},
      {-0.04, "0.0", "0.0"},
      {9.9996, "0.000", "10.000"},
      {0.123, "#.##", ".12"},
      {1234.5678, "0.00", "1234.57"},
      {0, "0.000", "0.000"},
      {1e-7, "0.000", "0.000"},
      {123456789, "0", "123456789"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatMask(c.value, c.mask), c.expected) << c.value;
}

TEST_P(UnderLocale, GeneralNumberText) {
  struct Case {
    double value;
    const char* expected;
  };
  // 3 * 0.2 is slightly above 0.6 in binary yet shows as " 0.6"; 1e-5 and 1e15 switch to E form
  // while 0.0001 and 123456 do not.
  const Case cases[] = {{1, " 1"},        {0.001, " 0.001"},   {-2.5, "-2.5"},
                        {0, " 0"},        {3 * 0.2, " 0.6"},   {1e-5, " 1E-05"},
                        {1e15, " 1E+15"}, {0.0001, " 0.0001"}, {123456, " 123456"}};
  for (const auto& c : cases) EXPECT_EQ(GeneralNumberText(c.value), c.expected) << c.value;
}

TEST_P(UnderLocale, ItemNumbersAndReadingIgnoreTheLocale) {
  // A comma ends the number even under de_DE, so "1,5" reads 1, and an "e" with no digits after it
  // is dropped, so "2e" reads 2.
  EXPECT_EQ(NumberText(1.5), "1.5");
  EXPECT_EQ(ReadLeadingNumber("  1.5kN"), 1.5);
  EXPECT_EQ(ReadLeadingNumber("-.5e1x"), -5);
  EXPECT_EQ(ReadLeadingNumber("abc"), 0);
  EXPECT_EQ(ReadLeadingNumber("1,5"), 1);
  EXPECT_EQ(ReadLeadingNumber("2e"), 2);
}

// What a typed text reads as, and the whole number a 16-bit field stores.
TEST_P(UnderLocale, TypedNumbersSkipBlanksTabsAndLineFeedsAnywhere) {
  struct Case {
    const char* typed;
    double read;
    std::int16_t stored;
  };
  // Blanks, tabs and line feeds are skipped even inside the number, as "1 . 5 e 2" reading 150
  // shows, but a carriage return is not, so "1\r2" reads 1; text not starting with a number reads
  // 0.
  const Case cases[] = {
      {"1 000", 1000, 1000},
      {"- 5", -5, -5},
      {" \t12\n.5 ", 12.5, 12},
      {"1 . 5 e 2", 150, 150},
      {"+ 3.5", 3.5, 4},
      {"\t-\t2.5", -2.5, -2},
      {"10.5", 10.5, 10},
      {"11.5", 11.5, 12},
      {"0.5", 0.5, 0},
      {"1.5", 1.5, 2},
      {"-0.5", -0.5, 0},
      {"1 2,5", 12, 12},
      {"", 0, 0},
      {" \t\n", 0, 0},
      {"abc 1", 0, 0},
      {"1\r2", 1, 1},
      {"-", 0, 0},
      {". 5", 0.5, 0},
      {"7 kN", 7, 7},
      {"1e 3", 1000, 1000},
      {"2 e", 2, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadLeadingNumber(c.typed), c.read) << '"' << c.typed << '"';
    EXPECT_EQ(ToInt16(ReadLeadingNumber(c.typed)), c.stored) << '"' << c.typed << '"';
  }
}

// Each TEST_P above runs once under each locale.
INSTANTIATE_TEST_SUITE_P(Locales, UnderLocale, ::testing::Values("C", "de_DE.UTF-8"));

// Rounding comes before the range check: 32767.5 rounds to the even 32768, which does not fit, so
// no value is returned.
TEST(NumberText, IntegerStorageRoundsHalfEven) {
  EXPECT_EQ(ToInt16(2.5), 2);
  EXPECT_EQ(ToInt16(-3.5), -4);
  EXPECT_EQ(ToInt16(32767.4), 32767);
  EXPECT_FALSE(ToInt16(32767.5).has_value());
  EXPECT_FALSE(ToInt32(1e10).has_value());
}

}  // namespace
}  // namespace common
