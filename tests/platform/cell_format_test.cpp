#include "platform/cell_format.h"

#include <gtest/gtest.h>

#include "common/format.h"
#include "common/number_text.h"

namespace {

struct Case {
  const char* stored;
  const char* format;
  const char* shown;
};

TEST(CellFormatTest, ShowsTextUnderTheColumnFormat) {
  const Case cases[] = {
      {"18", "#0.000", "18.000"},
      {" 2.0005 ", "#0.000", "2.001"},  // halves away from zero, blanks around allowed
      {"-0.25", "#0.0", "-0.3"},
      {"12.5", "#0", "12"},  // a whole-number column: halves to even, as stored
      {"1 000", "#0.0", "1000.0"},
      {"1e2", "#0.0", "100.0"},
      {"0.1234567", "#0.000000", "0.123457"},
      {".5", "#0.000", "0.500"},
      {"", "#0.000", ""},
      {"abc", "#0.000", "abc"},
      {"1,5", "#0.000", "1,5"},  // not wholly a number: shown as stored
      {"2024/05/01", "#0", "2024/05/01"},
      {"12.5", "", "12.5"},
      {"2024/5/1", "yyyy/mm/dd", "2024/05/01"},
      {"2024-12-31", "yyyy/mm/dd", "2024/12/31"},
      {"2024/02/29", "yyyy/mm/dd", "2024/02/29"},
      {"2023/02/29", "yyyy/mm/dd", "2023/02/29"},  // no such day: shown as stored
      {"45000", "yyyy/mm/dd", "45000"},
      {"", "yyyy/mm/dd", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::CellDisplayText(c.stored, c.format), c.shown)
        << "'" << c.stored << "' under '" << c.format << "'";
}

// A whole-number cell shows the number its dialog will store.
TEST(CellFormatTest, WholeNumberCellsShowWhatIsStored) {
  struct Whole {
    const char* typed;
    const char* shown;
  };
  const Whole cases[] = {
      {"10.5", "10"},  {"11.5", "12"}, {"0.5", "0"},   {"1.5", "2"},    {"2.5", "2"},
      {"-0.5", "0"},   {"-1.5", "-2"}, {"0.6", "1"},   {"10.49", "10"}, {"1 0.5", "10"},
      {"- 2.5", "-2"}, {"7", "7"},     {"3.5e0", "4"},
  };
  for (const Whole& c : cases) {
    EXPECT_EQ(platform::CellDisplayText(c.typed, "#0"), c.shown) << c.typed;
    const auto stored = common::ToInt16(common::ReadLeadingNumber(c.typed));
    ASSERT_TRUE(stored.has_value()) << c.typed;
    EXPECT_EQ(common::ReadLeadingNumber(c.shown), *stored) << c.typed;
  }
}

}  // namespace
