/*
 * Tests scan_fixed, which reads the leading numbers of a line by a scanf-like format of %d, %ld,
 * %lf and literal commas. It returns the number of items converted, with each item stored by its
 * position in whole (int64) or real (double). Scanning stops at the first text that does not fit,
 * so the trailing quoted labels of condition lines are ignored. low_16_bits and low_32_bits keep
 * the low bits of a value as a signed number.
 */
#include "setleng/input/condition_scan.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace setleng {
namespace {

// Item values as doubles; integer items are exact in a double here.
struct ScanCase {
  std::string line;
  const char* format;
  // The count of items converted, and their values in format order.
  int converted;
  std::vector<double> values;
};

TEST(ConditionScan, TakesLeadingNumbersAsTheFixedFormatsDo) {
  const ScanCase cases[] = {
      {"3,12.5,\"計算位置座標\"", "%d,%lf", 2, {3, 12.5}},
      {"  7", "%d", 1, {7}},
      {"180", "%ld", 1, {180}},
      {"12.9", "%d", 1, {12}},  // an integer stops at the point
      {"+4", "%d", 1, {4}},
      {"-17,\"x\"", "%d", 1, {-17}},
      {"-.5", "%lf", 1, {-0.5}},
      {".05", "%lf", 1, {0.05}},
      {"5.", "%lf", 1, {5}},
      {"1E-05", "%lf", 1, {1e-5}},
      {"2.5e+2", "%lf", 1, {250}},
      {"1e,", "%lf", 1, {1}},  // an exponent letter without digits is not part of it
      {".", "%lf", 0, {}},
      {"-", "%d", 0, {}},
      {"", "%d", 0, {}},
      {"\"業務\"", "%d", 0, {}},
      {"1 ,2", "%d,%d", 1, {1}},     // no blank may stand before a literal comma
      {"1, 2", "%d,%d", 2, {1, 2}},  // but a conversion skips blanks
      {"\t1,\r2", "%d,%d", 2, {1, 2}},
      {"1;2", "%d,%d", 1, {1}},
      {"1,x,3", "%d,%lf,%lf", 1, {1}},
      {"2,7,\"土層構成点数\"", "%d,%d", 2, {2, 7}},
      {"1,10,1.1,\"e-LogP\"", "%d,%lf,%lf", 3, {1, 10, 1.1}},
      {"1.2,.05,1,3,0,0,.9,\"工法詳細\"",
       "%lf,%lf,%lf,%lf,%lf,%lf,%lf",
       7,
       {1.2, 0.05, 1, 3, 0, 0, 0.9}},
      {"2,60,10,\"段階荷重番号\"", "%d,%d,%d", 3, {2, 60, 10}},
      {"0x10", "%lf", 1, {0}},  // no hexadecimal form
      {"inf", "%lf", 0, {}},
  };
  for (const auto& c : cases) {
    ScannedLine s = scan_fixed(c.line, c.format);
    ASSERT_EQ(s.converted, c.converted) << c.line << " / " << c.format;
    std::string f = c.format;
    for (int i = 0; i < c.converted; ++i) {
      // Item i is real when it is the (i+1)-th "%lf" of the format.
      std::size_t pos = 0;
      // The % of item i is found by skipping the i earlier ones. For example, in "%d,%lf,%lf" item
      // 1 is the second %, and it is a real.
      for (int k = 0; k < i; ++k) pos = f.find('%', pos) + 1;
      pos = f.find('%', pos);
      bool real = f.compare(pos, 3, "%lf") == 0;
      // Integer items are compared through a double, which is exact for the small values used
      // here.
      double got = real ? s.real[i] : static_cast<double>(s.whole[i]);
      EXPECT_DOUBLE_EQ(got, c.values[i]) << c.line << " item " << i;
    }
  }
}

// Integers beyond int64 saturate at its limits instead of wrapping. 70000 keeps 70000 − 65536 =
// 4464, and 32768 becomes −32768. 4294967297 is 2^32 + 1, which keeps 1.
TEST(ConditionScan, OutOfRangeNumbersSaturateAndFieldsKeepLowBits) {
  ScannedLine s = scan_fixed("99999999999999999999999", "%d");
  ASSERT_EQ(s.converted, 1);
  EXPECT_EQ(s.whole[0], std::numeric_limits<std::int64_t>::max());
  s = scan_fixed("-99999999999999999999999", "%d");
  EXPECT_EQ(s.whole[0], std::numeric_limits<std::int64_t>::min());
  s = scan_fixed("-9223372036854775808", "%d");
  EXPECT_EQ(s.whole[0], std::numeric_limits<std::int64_t>::min());

  EXPECT_EQ(low_16_bits(70000), 4464);
  EXPECT_EQ(low_16_bits(65535), -1);
  EXPECT_EQ(low_16_bits(-1), -1);
  EXPECT_EQ(low_16_bits(32768), -32768);
  EXPECT_EQ(low_32_bits(4294967297LL), 1);
  EXPECT_EQ(low_32_bits(std::numeric_limits<std::int64_t>::max()), -1);

  // Reals that overflow become ±infinity, and ones that underflow become 0; both still count as
  // converted. The reader refuses such overflows as numbers too large.
  s = scan_fixed("1e999", "%lf");
  ASSERT_EQ(s.converted, 1);
  EXPECT_EQ(s.real[0], INFINITY);
  s = scan_fixed("-1e999", "%lf");
  EXPECT_EQ(s.real[0], -INFINITY);
  s = scan_fixed("1e-999", "%lf");
  EXPECT_EQ(s.real[0], 0.0);
}

// A German locale makes the C library expect a decimal comma; "12.5" must still read as 12.5. The
// locale is restored before the assertions, so a failing ASSERT cannot leave it changed. The test
// is skipped when neither locale name can be set.
TEST(ConditionScan, DecimalPointIsAPointWhateverTheLocale) {
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  std::string saved = old ? old : "C";
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.utf8")) {
    GTEST_SKIP() << "no German locale installed";
  }
  ScannedLine s = scan_fixed("12.5,3", "%lf,%lf");
  std::setlocale(LC_NUMERIC, saved.c_str());
  ASSERT_EQ(s.converted, 2);
  EXPECT_DOUBLE_EQ(s.real[0], 12.5);
  EXPECT_DOUBLE_EQ(s.real[1], 3);
}

}  // namespace
}  // namespace setleng
