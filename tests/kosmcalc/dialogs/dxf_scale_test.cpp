#include "kosmcalc/dialogs/dxf_scale.h"

#include <gtest/gtest.h>

namespace {

using kosmcalc::dialogs::DxfScaleView;
using kosmcalc::dialogs::LoadDxfScale;
using kosmcalc::dialogs::ReadScaling;
using kosmcalc::dialogs::TidyNumberBox;
using kosmcalc::dialogs::UpdateConvertedExtents;

const kosmcalc::model::DxfExtentLabels kExtents{"800", "250.5", "-100", "0"};

TEST(DxfScaleTest, OpensWithUnitScaleAndNoOffsets) {
  const DxfScaleView view = LoadDxfScale(kExtents);
  EXPECT_EQ(view.Text1, "1.000");
  EXPECT_EQ(view.Text2, "0.000");
  EXPECT_EQ(view.Text3, "0.000");
  EXPECT_EQ(view.Original.MaxX, "800");
  EXPECT_EQ(view.Label23, "");
  EXPECT_EQ(view.Label19, "");
  const auto s = ReadScaling(view).scaling;
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->Scale, 1.0);
  EXPECT_EQ(s->XOffset, 0.0);
  EXPECT_EQ(s->YOffset, 0.0);
}

TEST(DxfScaleTest, UpdateShowsMillimetresAsMetres) {
  DxfScaleView view = LoadDxfScale(kExtents);
  view.Text1 = "0.001";
  UpdateConvertedExtents(view);
  EXPECT_EQ(view.Label23, "0.800");
  EXPECT_EQ(view.Label22, "0.251");  // 0.2505 rounds away from zero
  EXPECT_EQ(view.Label20, "-0.100");
  EXPECT_EQ(view.Label19, "0.000");
}

TEST(DxfScaleTest, OffsetsActOnScaledValues) {
  DxfScaleView view = LoadDxfScale({"5", "5", "1", "-2"});
  view.Text1 = "2";
  view.Text2 = "10";
  view.Text3 = "-1.5";
  UpdateConvertedExtents(view);
  EXPECT_EQ(view.Label23, "20.000");  // 5 * 2 + 10
  EXPECT_EQ(view.Label22, "8.500");   // 5 * 2 - 1.5
  EXPECT_EQ(view.Label20, "12.000");
  EXPECT_EQ(view.Label19, "-5.500");
  const auto s = ReadScaling(view).scaling;
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->Scale, 2.0);
  EXPECT_EQ(s->XOffset, 10.0);
  EXPECT_EQ(s->YOffset, -1.5);
}

// Leaving a box tidies a number only where "0.000" shows that very
// number: one with more decimals stays as typed, for OK applies what the
// box shows; any other text stays as typed, never turned into a part of
// itself.
TEST(DxfScaleTest, NumberBoxesTidyOnLeavingThem) {
  struct Case {
    const char* typed;
    const char* shown;
  };
  const Case cases[] = {
      {"abc", "abc"},       {"2", "2.000"},      {" 0.0015", " 0.0015"}, {"0.1234", "0.1234"},
      {"0.0004", "0.0004"}, {"-3.25", "-3.250"}, {"-3.25x", "-3.25x"},   {"1e3", "1000.000"},
      {"１５", "15.000"},   {"1,5", "1,5"},      {"", "0.000"},          {"0.125", "0.125"},
      {"2.5", "2.500"},     {"99.5", "99.500"},  {"1e-3", "0.001"},
  };
  for (const Case& k : cases) EXPECT_EQ(TidyNumberBox(k.typed), k.shown) << k.typed;
}

// OK applies the boxes as they stand, however many decimals they hold.
TEST(DxfScaleTest, ScaleAndOffsetsAreReadAsTyped) {
  DxfScaleView view = LoadDxfScale(kExtents);
  view.Text1 = TidyNumberBox("0.1234");
  view.Text2 = TidyNumberBox("0.1234");
  view.Text3 = TidyNumberBox("-0.0004");
  const auto s = ReadScaling(view).scaling;
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->Scale, 0.1234);
  EXPECT_EQ(s->XOffset, 0.1234);
  EXPECT_EQ(s->YOffset, -0.0004);
}

// A box that is not wholly a number is refused by name, at "更新" and at
// OK, and the labels stay as they were.
TEST(DxfScaleTest, ABoxThatIsNoNumberIsRefusedByName) {
  struct Case {
    int box;
    const char* typed;
    const char* name;
  };
  const Case cases[] = {{0, "abc", "倍率"},
                        {0, "0,001", "倍率"},
                        {1, "12abc", "オフセット量 X"},
                        {2, "-", "オフセット量 Y"}};
  for (const Case& k : cases) {
    DxfScaleView view = LoadDxfScale(kExtents);
    std::string* texts[3] = {&view.Text1, &view.Text2, &view.Text3};
    *texts[k.box] = k.typed;
    const auto reading = UpdateConvertedExtents(view);
    EXPECT_FALSE(reading.scaling.has_value()) << k.typed;
    EXPECT_EQ(reading.box, k.box) << k.typed;
    EXPECT_EQ(reading.refusal.rfind(std::string(k.name) + "：「" + k.typed + "」", 0), 0u)
        << reading.refusal;
    EXPECT_EQ(view.Label23, "") << k.typed;
  }
}

}  // namespace
