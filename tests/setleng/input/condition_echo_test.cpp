/*
 * Tests the check-list echo that check_list_text builds from an InputModel as CP932 bytes with CR
 * LF line ends. One test compares the whole echo of the small fixture with a stored file. The
 * others pick out single lines. EchoLines splits the echo into UTF-8 lines, and LinesFrom cuts out
 * a section that starts at a given heading. Models come either from read_condition_text on the
 * fixture or from a fresh zeroed model with a few fields set by hand, so each section's layout can
 * be checked without the rest of the file.
 */
#include "setleng/input/condition_echo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/cp932.h"
#include "setleng/input/condition_reader.h"
#include "tests/setleng/input/condition_fixture.h"

namespace setleng {
namespace {

// The echo's lines in UTF-8; every line must end with CR LF.
std::vector<std::string> EchoLines(const InputModel& m) {
  std::string bytes = check_list_text(m);
  // An empty echo passes; otherwise the last two bytes must be CR LF, so the final line also has a
  // terminator for the loop below to find.
  EXPECT_TRUE(bytes.empty() || bytes.substr(bytes.size() - 2) == "\r\n");
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find("\r\n", pos);
    EXPECT_NE(end, std::string::npos);
    // The CR LF is dropped before each line is decoded from CP932, so expectations can be written
    // as plain UTF-8 literals.
    lines.push_back(common::FromCp932(bytes.substr(pos, end - pos)));
    pos = end + 2;
  }
  return lines;
}

// Returns the first line equal to head plus the lines after it, count lines in all, or fewer if
// the echo ends sooner. It returns an empty vector when head never appears, so a missing section
// shows up as a size mismatch. Example: head at index 5 of 8 lines with count 4 gives indices 5 to
// 7, three lines.
std::vector<std::string> LinesFrom(const std::vector<std::string>& lines, const std::string& head,
                                   std::size_t count) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == head) {
      return std::vector<std::string>(lines.begin() + i,
                                      lines.begin() + std::min(lines.size(), i + count));
    }
  }
  return {};
}

TEST(ConditionEcho, SmallFileEchoesByteForByte) {
  auto m = std::make_unique<InputModel>();
  read_condition_text(test::SetlengFixture("cal_tnk_small.dat"), *m);
  // The comparison is on raw bytes, so CP932 encoding, padding and every CR LF must match the
  // stored check list exactly.
  EXPECT_EQ(check_list_text(*m), test::SetlengFixture("chk_list_small.tmp"));
}

TEST(ConditionEcho, KeyLinesOfTheSmallFile) {
  auto m = std::make_unique<InputModel>();
  read_condition_text(test::SetlengFixture("cal_tnk_small.dat"), *m);
  auto lines = EchoLines(*m);
  // The fixed indices below need at least three lines; ASSERT stops the test instead of reading
  // past the end.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "業務名称    :テスト業務");
  EXPECT_EQ(lines[1], "境界点座標  :      X         Y     ");
  // "         %3d:%10.3lf%10.3lf": 9 blanks, the number in 3, two 10-wide reals.
  EXPECT_EQ(lines[2], "           1:     5.000     0.000");
  // The model holds this Cv as 0.02 m2/day (see the reader test), so the echoed 200.000 is that
  // value times 10 000; the P of 10 is echoed as stored.
  EXPECT_EQ(LinesFrom(lines, "LogCv-LogP  :        P(kN/m2)        　Cv(cm2/日)", 2).back(),
            "           1:          10.000         200.000");  // Cv back in cm2/day
  // The values are the clay block's drain_spacing 1.2, drain_diameter 0.05, ch_ratio 1 and kc_kw
  // 3. Improvement code 1 prints the triangular drain heading and code 2 the square one (see the
  // soil block test).
  EXPECT_EQ(LinesFrom(lines, "促進工法    :ドレーン工法（三角形）", 2).back(),
            "            :d:1.200 dw:0.050 α:1.000 kc/kw:3.00000 n:0.000 as:0.000");
  // The fixture sets opt_cv_pressure to 1, which the option test shows gives the square-root form
  // on the last line.
  EXPECT_EQ(lines.back(), "            :Cvを求めるP･･･P=√(P0*(P0+ΔP))");
}

// Vertex numbers are printed 3 wide and comma-separated, ten per line; continuation lines carry a
// blank 12-column label, and zero vertices still print the label line.
TEST(ConditionEcho, VertexListsRunTenToALine) {
  struct Case {
    int count;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {0, {"構成点      :"}},
      {1, {"構成点      :  1"}},
      {9, {"構成点      :  1,  2,  3,  4,  5,  6,  7,  8,  9"}},
      {10, {"構成点      :  1,  2,  3,  4,  5,  6,  7,  8,  9, 10"}},
      {11, {"構成点      :  1,  2,  3,  4,  5,  6,  7,  8,  9, 10", "            : 11"}},
      {21,
       {"構成点      :  1,  2,  3,  4,  5,  6,  7,  8,  9, 10",
        "            : 11, 12, 13, 14, 15, 16, 17, 18, 19, 20", "            : 21"}},
  };
  for (const auto& c : cases) {
    auto m = std::make_unique<InputModel>();
    m->emb_count = 1;
    m->emb_blocks[0].vertex_count = static_cast<std::int16_t>(c.count);
    for (int j = 0; j < c.count; ++j) m->emb_blocks[0].vertices[j] = j + 1;
    // The window holds the block heading, the vertex lines and the unit-weight line, hence size +
    // 2. With 21 vertices that is 3 vertex lines and a window of 5. The block name is empty, so
    // the heading reads [M1:].
    auto lines = LinesFrom(EchoLines(*m), "盛土ブロック:[M1:]", c.lines.size() + 2);
    ASSERT_EQ(lines.size(), c.lines.size() + 2) << c.count;
    for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(lines[i + 1], c.lines[i]) << c.count;
    EXPECT_EQ(lines.back(), "有効重量    :0.000(kN/m3)") << c.count;
  }
}

// The option section ends the echo, so each case compares only its last lines. The line about
// subtracting the cut's stress appears only when opt_cut_preload is 1 as well as opt_cut_stress.
// Mv and Cv map code 0 and 1 to opposite formulas.
TEST(ConditionEcho, OptionLinesFollowEachOption) {
  struct Case {
    int cut_preload, cut_stress, sand, mv, time_mode, cv;
    std::vector<std::string> tail;
  };
  const std::string blank12 = "            :";
  const Case cases[] = {
      {0,
       1,
       0,
       1,
       1,
       0,
       {"沈下量計算  :先行圧密荷重は考慮しない", blank12 + "砂質土地盤の即時沈下は考慮しない",
        blank12 + "Mvを求めるP･･･P=√(P0*(P0+ΔP))", "", "沈下時間    :残留沈下量指定 0.025m",
        blank12 + "Cvを求めるP･･･P=P0+ΔP/2"}},
      {1,
       1,
       1,
       0,
       0,
       1,
       {"沈下量計算  :先行圧密荷重を考慮する", blank12 + "※増加応力から切り土の応力を引く",
        blank12 + "砂質土地盤の即時沈下を考慮する", blank12 + "Mvを求めるP･･･P=P0+ΔP/2", "",
        "沈下時間    :放置期間指定 365日", blank12 + "Cvを求めるP･･･P=√(P0*(P0+ΔP))"}},
  };
  for (const auto& c : cases) {
    auto m = std::make_unique<InputModel>();
    m->opt_cut_preload = c.cut_preload;
    m->opt_cut_stress = c.cut_stress;
    m->opt_sand_immediate = c.sand;
    m->opt_mv_pressure = c.mv;
    m->opt_time_mode = c.time_mode;
    m->opt_cv_pressure = c.cv;
    // Both the leave period and the residual target are set, so each time mode has its value; only
    // the one that opt_time_mode picks is printed.
    m->leave_days = 365;
    m->target_residual = 0.025;
    auto lines = EchoLines(*m);
    ASSERT_GE(lines.size(), c.tail.size());
    std::vector<std::string> tail(lines.end() - c.tail.size(), lines.end());
    EXPECT_EQ(tail, c.tail);
  }
}

TEST(ConditionEcho, EmptyModelHasOnlyTheFixedItems) {
  auto m = std::make_unique<InputModel>();
  auto lines = EchoLines(*m);
  const std::vector<std::string> head = {"業務名称    :", "境界点座標  :      X         Y     ", "",
                                         "計算位置    :      X        名称", ""};
  ASSERT_GE(lines.size(), head.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + head.size()), head);
  // A zeroed model has 5 heading lines and 6 option lines (two settlement lines, the Mv line, a
  // blank, the time line and the Cv line), and no block sections at all.
  EXPECT_EQ(lines.size(), head.size() + 6);  // the options of a zeroed model
}

// Each code selects its text: soil_type 2 gives no type line, method 5 gives DeBeer, drainage 1
// gives single-sided drainage, and improvement 2 gives the square drain. Rounding is checked too:
// n_value 12.26 prints as 12.3, kc_kw 0.123456 as 0.12346, and Mv 0.0012346 as 0.001235. The block
// closes with an empty line.
TEST(ConditionEcho, SoilBlockItemsFollowTheirCodes) {
  auto m = std::make_unique<InputModel>();
  m->soil_count = 1;
  soil_block_t& b = m->soil_blocks[0];
  b.soil_type = 2;  // neither clay nor sand: no type line
  b.method = 5;
  b.drainage = 1;
  b.improvement = 2;
  b.n_value = 12.26;
  b.kc_kw = 0.123456;
  m->mv_curves[1].count = 1;
  m->mv_curves[1].p[0] = 50;
  m->mv_curves[1].value[0] = 0.0012346;
  auto lines = LinesFrom(EchoLines(*m), "土層ブロック:[S1:]", 12);
  const std::vector<std::string> expected = {
      "土層ブロック:[S1:]",
      "構成点      :",
      "有効重量    :0.000(kN/m3)",
      "N値         :12.3",
      "圧縮指数  Cc:0.000",
      "沈下計算方法:DeBeer",
      "排水条件    :片面排水",
      "促進工法    :ドレーン工法（四角形）",
      "            :d:0.000 dw:0.000 α:0.000 kc/kw:0.12346 n:0.000 as:0.000",
      "LogMv-LogP  :        P(kN/m2)          Mv(m2/kN)",
      "           1:          50.000           0.001235",
      "",
  };
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace setleng
