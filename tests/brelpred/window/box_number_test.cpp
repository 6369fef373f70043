#include "brelpred/window/box_number.h"

#include <gtest/gtest.h>

namespace brelpred::window {
namespace {

// A typed whole number within the field's range, or a refusal that names
// the box, quotes the text as typed and says whether it is too small or
// too large; nothing is clamped.
TEST(ReadWholeBoxNumber, TakesOnlyAWholeNumberWithinRange) {
  struct Case {
    const char* text;
    std::optional<double> value;
    const char* refusal;  // the whole message; "" when taken
  } cases[] = {
      {"15", 15, ""},
      {"１５", 15, ""},
      {" 500 ", 500, ""},
      {"1e2", 100, ""},
      {"", 0, ""},  // an empty box reads 0
      {"-0", 0, ""},
      {"40000", {}, "箱：「40000」は大きすぎます。0 から 500 までの整数を入力してください。"},
      {"1e5", {}, "箱：「1e5」は大きすぎます。0 から 500 までの整数を入力してください。"},
      {"501", {}, "箱：「501」は大きすぎます。0 から 500 までの整数を入力してください。"},
      {"-40000", {}, "箱：「-40000」は小さすぎます。0 から 500 までの整数を入力してください。"},
      {"-1", {}, "箱：「-1」は小さすぎます。0 から 500 までの整数を入力してください。"},
      {"2.5", {}, "箱：「2.5」は整数ではありません。整数を入力してください。"},
      {".5", {}, "箱：「.5」は整数ではありません。整数を入力してください。"},
      {"12abc", {}, "箱：「12abc」は数値ではありません。数値だけを入力してください。"},
  };
  for (const Case& c : cases) {
    const BoxNumber n = ReadWholeBoxNumber(c.text, "箱", {0, 500});
    EXPECT_EQ(n.value, c.value) << c.text;
    EXPECT_EQ(n.refusal, c.refusal) << c.text;
  }
  // Where an empty box means nothing, it is refused too.
  EXPECT_EQ(ReadWholeBoxNumber("", "箱", {1, 3}, false).refusal, "箱：数値が入力されていません。");
  EXPECT_EQ(ReadWholeBoxNumber("-0", "箱", {1, 3}, false).refusal,
            "箱：「-0」は小さすぎます。1 から 3 までの整数を入力してください。");
}

// A stored value shows in the box's mask where that reads back as the
// value, else with the decimals it needs.
TEST(ShownBoxText, ShowsTheValueTheBoxHolds) {
  struct Case {
    double value;
    const char* mask;
    const char* shown;
  } cases[] = {
      {90, "#0", "90"},         {92.5, "#0", "92.5"},         {0.5, "#0", "0.5"},
      {0.2, "#0.000", "0.200"}, {0.1234, "#0.000", "0.1234"}, {0.0004, "#0.000", "0.0004"},
      {365, "#0", "365"},       {-2.25, "#0", "-2.25"},
  };
  for (const Case& c : cases) EXPECT_EQ(ShownBoxText(c.value, c.mask), c.shown) << c.value;
}

}  // namespace
}  // namespace brelpred::window
