/*
 * Checks the report text lookups against literals: settlement method names by method code and the
 * sand option, soil type, drainage, drain pattern and density labels, and the CP932 bytes the
 * report viewer gets for dash and full-width texts.
 */
#include "setleng/reports/report_texts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/cp932.h"

namespace setleng {
namespace {

TEST(ReportTexts, MethodByCodeAndSandOption) {
  struct Case {
    int method;
    int sand_immediate;
    std::optional<std::string_view> text;
  };
  // Methods 3 and 5 have a name only with sand_immediate 1 and read as non-consolidating with 0;
  // codes 6 and -1 have no text.
  const Case cases[] = {
      {0, 0, "Δｅ法"},      {1, 0, "Ｃｃ法"},      {2, 0, "Ｍｖ法"}, {3, 1, "B.K.Hough"},
      {3, 0, "非圧密層"},   {4, 1, "非圧密層"},    {5, 1, "DeBeer"}, {5, 0, "非圧密層"},
      {6, 1, std::nullopt}, {-1, 1, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(method_text(c.method, c.sand_immediate), c.text)
        << c.method << " " << c.sand_immediate;
    // Where method_text gives nothing, as for code 6, the sublayer text falls back to the
    // non-consolidating name.
    EXPECT_EQ(sublayer_method_text(c.method, c.sand_immediate), c.text.value_or("非圧密層"));
  }
}

TEST(ReportTexts, SoilTypeDrainageAndDrains) {
  EXPECT_EQ(soil_type_text(0), "粘性土");
  EXPECT_EQ(soil_type_text(1), "砂質土");
  // Type 7 reads as sand, like type 1.
  EXPECT_EQ(soil_type_text(7), "砂質土");
  EXPECT_EQ(drainage_text(0), " 両面 ");
  EXPECT_EQ(drainage_text(1), " 片面 ");
  // For code 0 the short drain text is empty, while the long one gives the padded no-treatment
  // text.
  EXPECT_EQ(drain_pattern_short_text(0), std::nullopt);
  EXPECT_EQ(drain_pattern_short_text(1), "ドレーン三角");
  EXPECT_EQ(drain_pattern_short_text(2), "ドレーン四角");
  EXPECT_EQ(drain_pattern_short_text(3), std::nullopt);
  EXPECT_EQ(drain_pattern_text(0), "      無処理");
  EXPECT_EQ(drain_pattern_text(1), "ドレーン三角形配置");
  EXPECT_EQ(drain_pattern_text(2), "ドレーン正方形配置");
  EXPECT_EQ(drain_pattern_text(3), std::nullopt);
  EXPECT_EQ(density_class_text(1), "：非常にゆるい砂");
  EXPECT_EQ(density_class_text(3), "：中位に締った砂");
  EXPECT_EQ(density_class_text(5), "：非常に締った砂");
}

// The report viewer expects box-drawing dashes (CP932 0x84 0x9F) and the
// full-width texts as CP932 two-byte characters.
TEST(ReportTexts, CodePageBytes) {
  EXPECT_EQ(common::ToCp932(kDash3), "\x84\x9F\x84\x9F\x84\x9F");
  // Each dash takes two CP932 bytes, so kDash2 gives 4 bytes and kDash5 gives 10.
  EXPECT_EQ(common::ToCp932(kDash2).size(), 4u);
  EXPECT_EQ(common::ToCp932(kDash5).size(), 10u);
  EXPECT_EQ(common::ToCp932("Δｅ法"), "\x83\xA2\x82\x85\x96\x40");
  EXPECT_EQ(common::ToCp932("※"), "\x81\xA6");
  EXPECT_EQ(common::ToCp932("√(P'･"), "\x81\xE3(P'\xA5");
}

}  // namespace
}  // namespace setleng
