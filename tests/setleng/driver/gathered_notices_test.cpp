// The notices of a run gathered into one box per run: each cause once, with
// the positions it concerns.
#include "setleng/driver/gathered_notices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "setleng/input/section_heading.h"
#include "tests/support/recording_notices.h"

namespace setleng {
namespace {

// Positions "P1" .. "P6" at x 10, 20, .. 60 m.
std::unique_ptr<InputModel> SixPositions() {
  auto model = std::make_unique<InputModel>();
  model->position_count = 6;
  for (int p = 0; p < 6; ++p) {
    model->positions[p].name = "P" + std::to_string(p + 1);
    model->positions[p].x = 10.0 * (p + 1);
  }
  return model;
}

struct Told {
  int position;  // -1: the run as a whole
  std::string text;
  std::string caption;
};

struct GatherCase {
  const char* what;
  std::vector<Told> told;
  std::vector<std::string> shown;  // "caption: text" per box
};

const std::string kEnd = "S1の圧力がe-logP曲線の最後の点（P=60.000kN/m2）を超えています。";
const std::string kLens = "S1の層内に存在する中間層(S2)は省略します。";

const GatherCase kCases[] = {
    {"nothing told, no box", {}, {}},
    {"a notice of the run as a whole stands as told",
     {{-1, "放置期間が0日以下（0日）です。", "放置期間注意"}},
     {"放置期間注意: 放置期間が0日以下（0日）です。"}},
    {"one cause at every stage of two positions: once, with both",
     {{0, kEnd, "沈下量計算注意"}, {0, kEnd, "沈下量計算注意"}, {2, kEnd, "沈下量計算注意"}},
     {"沈下量計算注意: " + kEnd + "\n（計算位置「P1」(x=10.000m)、「P3」(x=30.000m)の2か所）"}},
    {"more than three positions: the first three and the count",
     {{0, kEnd, "沈下量計算注意"},
      {1, kEnd, "沈下量計算注意"},
      {2, kEnd, "沈下量計算注意"},
      {3, kEnd, "沈下量計算注意"},
      {5, kEnd, "沈下量計算注意"}},
     {"沈下量計算注意: " + kEnd +
      "\n（計算位置「P1」(x=10.000m)、「P2」(x=20.000m)、「P3」(x=30.000m)ほか、全5か所）"}},
    {"a section's notice keeps the heading of the first position",
     {{1, section_heading(20) + kLens, "土層ブロック注意"},
      {4, section_heading(50) + kLens, "土層ブロック注意"}},
     {"土層ブロック注意: " + section_heading(20) + kLens +
      "\n（計算位置「P2」(x=20.000m)、「P5」(x=50.000m)の2か所）"}},
    {"causes of several captions share one box, each opened by its caption",
     {{-1, "S1の単位体積重量γ'が0以下（0.000kN/m3）です。", "沈下量計算注意"},
      {1, section_heading(20) + kLens, "土層ブロック注意"},
      {1, kEnd, "沈下量計算注意"}},
     {"計算上の注意: 【沈下量計算注意】S1の単位体積重量γ'が0以下（0.000kN/m3）です。\n\n"
      "【土層ブロック注意】" +
      section_heading(20) + kLens + "\n（計算位置「P2」(x=20.000m)）\n\n【沈下量計算注意】" + kEnd +
      "\n（計算位置「P2」(x=20.000m)）"}},
    {"the DeBeer N value's notice keeps a box of its own, after the others",
     {{0, "S2のN値が0以下のため、DeBeer法の沈下量を0とします。", "DeBeer法注意"},
      {0, kEnd, "沈下量計算注意"},
      {1, "S2のN値が0以下のため、DeBeer法の沈下量を0とします。", "DeBeer法注意"}},
     {"沈下量計算注意: " + kEnd + "\n（計算位置「P1」(x=10.000m)）",
      "DeBeer法注意: S2のN値が0以下のため、DeBeer法の沈下量を0とします。\n"
      "（計算位置「P1」(x=10.000m)、「P2」(x=20.000m)の2か所）"}},
};

TEST(GatheredNotices, EachCauseOnceWithThePositionsItConcerns) {
  const auto model = SixPositions();
  for (const GatherCase& k : kCases) {
    SCOPED_TRACE(k.what);
    GatheredNotices gathered(*model, {"DeBeer法注意"});
    for (const Told& told : k.told) {
      gathered.at_position(told.position);
      gathered.Notice(told.text, told.caption);
    }
    test::RecordingNotices shown;
    gathered.give_out(shown);
    EXPECT_EQ(shown.shown, k.shown);
    // Given out once: nothing is left for a second time.
    gathered.give_out(shown);
    EXPECT_EQ(shown.shown.size(), k.shown.size());
  }
}

// A notice told with a figure (the pressure read past a curve's end, at each
// stage of each position) is one cause whatever the figure: said once,
// naming the greatest, with every position it concerns; a notice without a
// figure whose text reads the same stays a cause of its own. Told one by
// one, it reads as its parts put together.
TEST(GatheredNotices, ACauseToldWithAFigureNamesTheGreatest) {
  const auto model = SixPositions();
  const std::string before = "S1の圧力（最大P=";
  const std::string after = "kN/m2）がe-logP曲線の最後の点（P=100.000kN/m2）を超えています。";
  GatheredNotices gathered(*model, {});
  gathered.at_position(0);
  gathered.NoticeGreatest(before, 102.9, after, "沈下量計算注意");
  gathered.at_position(2);
  gathered.NoticeGreatest(before, 959520, after, "沈下量計算注意");
  gathered.NoticeGreatest(before, 150, after, "沈下量計算注意");
  gathered.Notice(before + after, "沈下量計算注意");
  test::RecordingNotices shown;
  gathered.give_out(shown);
  EXPECT_EQ(shown.shown, std::vector<std::string>{
                             "沈下量計算注意: " + before + "959520.000" + after +
                             "\n（計算位置「P1」(x=10.000m)、「P3」(x=30.000m)の2か所）\n\n" +
                             before + after + "\n（計算位置「P3」(x=30.000m)）"});

  test::RecordingNotices one_by_one;
  one_by_one.NoticeGreatest(before, 102.9, after, "沈下量計算注意");
  EXPECT_EQ(one_by_one.shown,
            std::vector<std::string>{"沈下量計算注意: " + before + "102.900" + after});
}

}  // namespace
}  // namespace setleng
