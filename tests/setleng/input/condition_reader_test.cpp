/*
 * Tests the reader that parses the line-oriented CP932 condition file into an InputModel, and its
 * name helpers unquote_name_line, cut_block_name and cut_long_name. Most tests take the small
 * fixture's lines and replace some by their 1-based number with ReplaceLine. They then join them
 * with CR LF and read the bytes. Because every later field is checked after an edit, any change in
 * how many lines the reader consumes shows up as values in the wrong fields.
 */
#include "setleng/input/condition_reader.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/cp932.h"
#include "common/line_file.h"
#include "setleng/input/notices.h"
#include "tests/setleng/input/condition_fixture.h"
#include "tests/support/temp_folder.h"

namespace setleng {
namespace {

using common::FromCp932;
using common::ToCp932;

// Each call reads into a freshly built model, so no values carry over between cases.
std::unique_ptr<InputModel> Read(const std::string& bytes) {
  auto m = std::make_unique<InputModel>();
  read_condition_text(bytes, *m);
  return m;
}

// The fixture is written as CAL_TNK.DAT into a temporary folder and read by folder, so the file
// lookup is covered as well as the parse.
TEST(ConditionReader, ReadsTheHandWrittenFileWithEveryValueAndUnit) {
  test::TempFolder dir;
  ASSERT_TRUE(common::WriteFileBytes(dir.path() / "CAL_TNK.DAT",
                                     test::SetlengFixture("cal_tnk_small.dat")));
  auto owned = std::make_unique<InputModel>();
  InputModel& m = *owned;
  read_condition_file(dir.path(), m);

  EXPECT_EQ(FromCp932(m.project_name), "テスト業務");
  EXPECT_EQ(m.leave_days, 180);
  EXPECT_DOUBLE_EQ(m.target_residual, 0.05);
  EXPECT_EQ(m.opt_time_mode, 0);
  EXPECT_EQ(m.opt_sand_immediate, 1);
  EXPECT_EQ(m.opt_cut_preload, 1);
  EXPECT_EQ(m.opt_cut_stress, 0);
  EXPECT_EQ(m.opt_mv_pressure, 0);
  EXPECT_EQ(m.opt_cv_pressure, 1);
  EXPECT_EQ(m.opt_plot_scale, 0);
  EXPECT_EQ(m.opt_soil_labels, 1);
  EXPECT_EQ(m.opt_emb_labels, 0);

  ASSERT_EQ(m.position_count, 2);
  EXPECT_DOUBLE_EQ(m.positions[0].x, 10.5);
  EXPECT_EQ(FromCp932(m.positions[0].name), "中央");  // no quote, no CR
  EXPECT_DOUBLE_EQ(m.positions[1].x, 25);
  EXPECT_EQ(FromCp932(m.positions[1].name), "法尻");
  EXPECT_EQ(m.positions[0].pc, 0);

  // Points are stored by their own number: 15 points fill slots 1 to 15, and vertex lists index
  // this array directly.
  ASSERT_EQ(m.point_count, 15);
  EXPECT_EQ(m.points[0].x, 0);  // slot 0 stays empty
  EXPECT_DOUBLE_EQ(m.points[1].x, 5);
  EXPECT_DOUBLE_EQ(m.points[12].x, 45);
  EXPECT_DOUBLE_EQ(m.points[12].y, -10);
  EXPECT_DOUBLE_EQ(m.points[15].y, -2.5);

  ASSERT_EQ(m.soil_count, 2);
  const soil_block_t& clay = m.soil_blocks[0];
  EXPECT_EQ(clay.vertex_count, 11);
  // Vertex entries are point numbers, not positions, which is why 15 follows 10 here.
  const int clay_vertices[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15};
  for (int j = 0; j < 11; ++j) EXPECT_EQ(clay.vertices[j], clay_vertices[j]) << j;
  EXPECT_DOUBLE_EQ(clay.centre_x, 25);
  EXPECT_DOUBLE_EQ(clay.centre_y, -2.5);
  EXPECT_EQ(clay.soil_type, 0);
  EXPECT_EQ(FromCp932(clay.name), "粘土層Ａ");
  EXPECT_DOUBLE_EQ(clay.unit_weight, 7);
  EXPECT_DOUBLE_EQ(clay.n_value, 2);
  EXPECT_DOUBLE_EQ(clay.cc, 0.85);
  EXPECT_EQ(clay.method, 0);
  EXPECT_EQ(clay.drainage, 0);
  EXPECT_EQ(clay.improvement, 1);
  EXPECT_DOUBLE_EQ(clay.drain_spacing, 1.2);
  EXPECT_DOUBLE_EQ(clay.drain_diameter, 0.05);
  EXPECT_DOUBLE_EQ(clay.ch_ratio, 1);
  EXPECT_DOUBLE_EQ(clay.kc_kw, 3);
  EXPECT_DOUBLE_EQ(clay.stress_ratio, 0);
  EXPECT_DOUBLE_EQ(clay.replace_ratio, 0);
  EXPECT_DOUBLE_EQ(clay.reduction_factor, 0.9);
  EXPECT_EQ(clay.elogp_curve, 1);
  EXPECT_EQ(clay.mv_curve, 1);
  EXPECT_EQ(clay.cv_curve, 1);

  const soil_block_t& sand = m.soil_blocks[1];
  EXPECT_EQ(sand.vertex_count, 7);
  EXPECT_EQ(sand.vertices[0], 10);
  EXPECT_EQ(sand.vertices[6], 11);
  EXPECT_EQ(sand.soil_type, 1);
  // 13 two-byte characters (26 bytes) keep their first 12.
  EXPECT_EQ(FromCp932(sand.name), "砂層ＢＣＤＥＦＧＨＩＪＫ");
  // 24 bytes: the twelve two-byte characters that were kept.
  EXPECT_EQ(sand.name.size(), 24u);
  EXPECT_DOUBLE_EQ(sand.unit_weight, 9);
  EXPECT_DOUBLE_EQ(sand.n_value, 15);
  EXPECT_EQ(sand.method, 3);
  EXPECT_EQ(sand.drainage, 1);
  EXPECT_EQ(sand.improvement, 0);
  EXPECT_DOUBLE_EQ(sand.reduction_factor, 1);
  EXPECT_EQ(sand.elogp_curve, 2);

  // Soil vertices span x 5 .. 45 (points 1..12, 15).
  EXPECT_DOUBLE_EQ(m.x_min, 5);
  EXPECT_DOUBLE_EQ(m.x_max, 45);

  ASSERT_EQ(m.emb_count, 1);
  const emb_block_t& emb = m.emb_blocks[0];
  EXPECT_EQ(emb.vertex_count, 4);
  EXPECT_EQ(emb.vertices[1], 13);
  EXPECT_EQ(emb.vertices[3], 4);
  EXPECT_DOUBLE_EQ(emb.centre_x, 25);
  EXPECT_DOUBLE_EQ(emb.centre_y, 1.5);
  EXPECT_DOUBLE_EQ(emb.unit_weight, 19);
  EXPECT_EQ(FromCp932(emb.name), "盛土一");
  EXPECT_EQ(emb.stage, 1);
  EXPECT_EQ(emb.start_day, 0);
  EXPECT_EQ(emb.build_days, 30);

  ASSERT_EQ(m.cut_count, 1);
  const cut_block_t& cut = m.cut_blocks[0];
  EXPECT_EQ(cut.vertex_count, 3);
  EXPECT_EQ(cut.vertices[2], 3);
  EXPECT_DOUBLE_EQ(cut.centre_y, 2);
  EXPECT_DOUBLE_EQ(cut.unit_weight, 18);
  EXPECT_EQ(FromCp932(cut.name), "切土");

  // Soil-layer curves: P in 10 kN/m2 -> kN/m2, Mv in 0.1 m2/kN -> m2/kN,
  // Cv in cm2/day -> m2/day; e as it stands.
  const soil_curve_t& e = m.elogp_curves[1];
  // The file's P values are in units of 10 kN/m2, so a P of 5 in the file becomes 50 here. e
  // values are kept as written.
  ASSERT_EQ(e.count, 3);
  EXPECT_DOUBLE_EQ(e.p[0], 10);
  EXPECT_DOUBLE_EQ(e.p[1], 50);
  EXPECT_DOUBLE_EQ(e.p[2], 100);
  EXPECT_DOUBLE_EQ(e.value[0], 2.5);
  EXPECT_DOUBLE_EQ(e.value[2], 2.0);
  const soil_curve_t& mv = m.mv_curves[1];
  ASSERT_EQ(mv.count, 2);
  EXPECT_DOUBLE_EQ(mv.p[1], 100);
  EXPECT_DOUBLE_EQ(mv.value[0], 0.003);
  EXPECT_DOUBLE_EQ(mv.value[1], 0.001);
  const soil_curve_t& cv = m.cv_curves[1];
  ASSERT_EQ(cv.count, 2);
  EXPECT_DOUBLE_EQ(cv.p[0], 10);
  EXPECT_DOUBLE_EQ(cv.value[0], 0.02);
  EXPECT_DOUBLE_EQ(cv.value[1], 0.01);
  // Slot 2, which the sand block names as its curves, is read with zero points in each kind.
  EXPECT_EQ(m.elogp_curves[2].count, 0);
  EXPECT_EQ(m.mv_curves[2].count, 0);
  EXPECT_EQ(m.cv_curves[2].count, 0);

  // Sand curves: kN/m2 and e as written; the tag is the 0-based class.
  for (int c = 1; c <= 5; ++c) {
    EXPECT_EQ(m.hough_curves[c].count, 2) << c;
    EXPECT_EQ(m.hough_curves[c].tag, c - 1) << c;
    EXPECT_DOUBLE_EQ(m.hough_curves[c].p[0], 10) << c;
    EXPECT_DOUBLE_EQ(m.hough_curves[c].p[1], 100) << c;
  }
  EXPECT_DOUBLE_EQ(m.hough_curves[1].value[0], 1.1);
  EXPECT_DOUBLE_EQ(m.hough_curves[5].value[1], 0.68);

  ASSERT_EQ(m.point_load_count, 1);
  EXPECT_DOUBLE_EQ(m.point_loads[0].value, 50);
  EXPECT_DOUBLE_EQ(m.point_loads[0].x, 20);
  EXPECT_DOUBLE_EQ(m.point_loads[0].y, 3);
  EXPECT_EQ(m.point_loads[0].stage, 2);
  EXPECT_EQ(m.point_loads[0].start_day, 60);
  EXPECT_EQ(m.point_loads[0].build_days, 10);
  // A load kind with count 0 leaves its table untouched, and the lines after it are still read in
  // step, as the strip load and sheet pile below show.
  EXPECT_EQ(m.line_load_count, 0);
  ASSERT_EQ(m.strip_load_count, 1);
  const strip_load_t& strip = m.strip_loads[0];
  EXPECT_DOUBLE_EQ(strip.value, 10);
  EXPECT_DOUBLE_EQ(strip.x_left, 28);
  EXPECT_DOUBLE_EQ(strip.y_left, 3);
  EXPECT_DOUBLE_EQ(strip.x_right, 32);
  EXPECT_DOUBLE_EQ(strip.y_right, 3);
  EXPECT_EQ(strip.stage, 2);
  EXPECT_EQ(strip.start_day, 60);
  EXPECT_EQ(strip.build_days, 10);

  ASSERT_EQ(m.sheet_pile_count, 1);
  EXPECT_DOUBLE_EQ(m.sheet_piles[0].x, 12);
  EXPECT_DOUBLE_EQ(m.sheet_piles[0].top, 0);
  EXPECT_DOUBLE_EQ(m.sheet_piles[0].bottom, -8);
}

// The file name is matched without regard to case, so a lower-case cal_tnk.dat is found.
TEST(ConditionReader, FindsTheFileWithoutRegardToCase) {
  test::TempFolder dir;
  ASSERT_TRUE(common::WriteFileBytes(dir.path() / "cal_tnk.dat",
                                     test::SetlengFixture("cal_tnk_small.dat")));
  auto m = std::make_unique<InputModel>();
  read_condition_file(dir.path(), *m);
  EXPECT_EQ(m->point_count, 15);
}

TEST(ConditionReader, MissingFileEndsTheRunWithItsMessage) {
  test::TempFolder dir;
  auto m = std::make_unique<InputModel>();
  // FAIL marks the run as failed when nothing is thrown; the catch checks the fixed message and
  // the caption "error".
  try {
    read_condition_file(dir.path(), *m);
    FAIL() << "no error";
  } catch (const FatalError& e) {
    EXPECT_EQ(
        e.message,
        "条件ファイルが見つかりません。\nインストールが正常に行われていない可能性があります。");
    EXPECT_EQ(e.caption, "error");
  }
}

TEST(ConditionReader, LineEndsWithoutCarriageReturnReadTheSame) {
  std::string bytes = test::SetlengFixture("cal_tnk_small.dat");
  std::string lf;
  // Every CR is removed, leaving LF-only line ends; the same values must come back, and no CR may
  // leak into names.
  for (char c : bytes) {
    if (c != '\r') lf += c;
  }
  auto m = Read(lf);
  EXPECT_EQ(FromCp932(m->project_name), "テスト業務");
  EXPECT_EQ(FromCp932(m->soil_blocks[0].name), "粘土層Ａ");
  EXPECT_EQ(m->sheet_pile_count, 1);
}

TEST(ConditionReader, NameLineDropsItsFirstAndLastByte) {
  struct Case {
    std::string line, name;
  };
  const Case cases[] = {
      {"\"abc\"", "abc"}, {"\"\"", ""}, {"\"", ""}, {"", ""}, {"abc", "b"}, {"\"a,b\"", "a,b"},
  };
  // The first and last bytes are dropped without checking that they are quotes, so "abc" gives
  // "b". Lines of one or zero bytes give an empty name. Commas inside are kept because the line is
  // not split.
  for (const auto& c : cases) EXPECT_EQ(unquote_name_line(c.line), c.name) << c.line;
}

// Names of 24 bytes or more are cut to 24, or to 23 when the 24th byte is a lead byte, so no
// two-byte character is split. Example: "a" plus 12 kanji is 25 bytes; the 24th byte is the lead
// byte of the 12th kanji, so 23 bytes are kept. With 22 "a" and one kanji the 24th byte is a trail
// byte, so all 24 bytes stay.
TEST(ConditionReader, BlockNamesAreCutTo24BytesAtACharacterBoundary) {
  const std::string kanji = "土";  // two bytes in CP932
  auto repeat = [](const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
  };
  struct Case {
    std::string name_utf8;
    std::string kept_utf8;
  };
  const Case cases[] = {
      {repeat("a", 24), repeat("a", 24)},
      {repeat("a", 25), repeat("a", 24)},
      {repeat("a", 30), repeat("a", 24)},
      {repeat(kanji, 13), repeat(kanji, 12)},                                    // 26 bytes -> 24
      {"a" + repeat(kanji, 12), "a" + repeat(kanji, 11)},                        // 25 bytes -> 23
      {repeat("a", 11) + repeat(kanji, 7), repeat("a", 11) + repeat(kanji, 6)},  // -> 23
      {repeat("a", 22) + kanji, repeat("a", 22) + kanji},  // exactly 24 with a pair at the end
      {repeat("a", 23) + kanji, repeat("a", 23)},          // its 24th byte is a lead byte
      {repeat(kanji, 11) + "ｱ", repeat(kanji, 11) + "ｱ"},  // half-width kana is one byte
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FromCp932(cut_block_name(ToCp932(c.name_utf8))), c.kept_utf8) << c.name_utf8;
  }
  // A name shorter than 24 bytes stays as it is, even with a lone lead byte.
  EXPECT_EQ(cut_block_name("abc\x88"), "abc\x88");
  // At 24 bytes and more a lone lead byte at the end does not count whole.
  EXPECT_EQ(cut_block_name(repeat("a", 23) + "\x88"), repeat("a", 23));
}

// The same boundary rule applies with a limit of 127 bytes. 126 "a" plus a pair is 128 bytes and
// its 127th byte is a lead byte, so 126 bytes remain. 125 "a" plus a pair is exactly 127 bytes and
// stays whole.
TEST(ConditionReader, JobAndPositionNamesKeepAtMost127Bytes) {
  EXPECT_EQ(cut_long_name(std::string(127, 'a')), std::string(127, 'a'));
  EXPECT_EQ(cut_long_name(std::string(128, 'a')), std::string(127, 'a'));
  std::string pair = ToCp932("名");
  EXPECT_EQ(cut_long_name(std::string(126, 'a') + pair), std::string(126, 'a'));
  EXPECT_EQ(cut_long_name(std::string(125, 'a') + pair), std::string(125, 'a') + pair);
}

TEST(ConditionReader, OverlongNameLinesAreCutAndTheReaderStaysInStep) {
  auto lines = test::SmallConditionLines();
  std::string long_name = "\"" + std::string(300, 'j') + "\"";
  test::ReplaceLine(lines, 1, {long_name});
  test::ReplaceLine(lines, 15, {"\"" + std::string(200, 'p') + "\""});
  auto m = Read(test::JoinCrLf(lines));
  EXPECT_EQ(m->project_name, std::string(127, 'j'));
  EXPECT_EQ(m->leave_days, 180);
  EXPECT_EQ(m->positions[0].name, std::string(127, 'p'));
  EXPECT_DOUBLE_EQ(m->positions[1].x, 25);
  EXPECT_EQ(m->sheet_pile_count, 1);
}

TEST(ConditionReader, SixteenBitFieldsKeepTheLowBitsAndUnscannedLinesKeepTheField) {
  auto lines = test::SmallConditionLines();
  test::ReplaceLine(lines, 69, {"65539,\"沈下計算方法\""});  // sand method
  test::ReplaceLine(lines, 82, {"65537,0,30,\"段階荷重番号,施工開始日,施工日数\""});
  test::ReplaceLine(lines, 2, {"\"日数\""});               // leave period
  test::ReplaceLine(lines, 20, {"2,abc,\"境界点座標\""});  // point 2 x and y
  auto m = Read(test::JoinCrLf(lines));
  EXPECT_EQ(m->soil_blocks[1].method, 3);
  EXPECT_EQ(m->emb_blocks[0].stage, 1);
  EXPECT_EQ(m->leave_days, 0);
  EXPECT_EQ(m->points[2].x, 0);
  EXPECT_DOUBLE_EQ(m->target_residual, 0.05);
  EXPECT_EQ(m->sheet_pile_count, 1);
}

// Each value is pushed to its upper bound: 40 positions, point number 500, 591 vertices, curve
// number 99 and 50 curve points. The refusal tests reject one past each of these bounds.
TEST(ConditionReader, TablesFillToTheirBounds) {
  auto lines = test::SmallConditionLines();
  // Replace from the bottom up so the line numbers above stay valid.
  // Curve number 99 with 50 points in place of the sand layer's empty e-LogP.
  std::vector<std::string> curve = {"99,50,\"e-LogP曲線要素数\""};
  for (int k = 1; k <= 50; ++k) curve.push_back(std::to_string(k) + "," + std::to_string(k) + ",1");
  test::ReplaceLine(lines, 102, curve);
  // The clay block with 591 vertices, all on point 500.
  std::vector<std::string> vertices = {"1,591,\"土層構成点数\""};
  for (int j = 1; j <= 591; ++j) vertices.push_back(std::to_string(j) + ",500");
  lines.erase(lines.begin() + 35, lines.begin() + 46);  // the 11 old vertex lines
  test::ReplaceLine(lines, 35, vertices);
  // Point 500 in addition to the 15 points.
  test::ReplaceLine(lines, 33, {"15,5,-2.5", "500,-7,1"});
  test::ReplaceLine(lines, 18, {"16"});
  // 40 positions.
  std::vector<std::string> positions = {"40"};
  for (int i = 1; i <= 40; ++i) {
    positions.push_back(std::to_string(i) + "," + std::to_string(i) + ".5");
    positions.push_back("\"P" + std::to_string(i) + "\"");
  }
  lines.erase(lines.begin() + 13, lines.begin() + 17);  // the two old positions
  test::ReplaceLine(lines, 13, positions);

  auto m = Read(test::JoinCrLf(lines));
  EXPECT_EQ(m->position_count, 40);
  EXPECT_DOUBLE_EQ(m->positions[39].x, 40.5);
  EXPECT_EQ(m->positions[39].name, "P40");
  EXPECT_EQ(m->point_count, 16);
  EXPECT_DOUBLE_EQ(m->points[500].x, -7);
  EXPECT_EQ(m->soil_blocks[0].vertex_count, 591);
  EXPECT_EQ(m->soil_blocks[0].vertices[590], 500);
  // Only the e-LogP table receives curve 99; its Mv slot stays empty.
  EXPECT_EQ(m->mv_curves[99].count, 0);
  EXPECT_EQ(m->elogp_curves[99].count, 50);
  // The 50th point was written as 50 in units of 10 kN/m2, so it reads as 500.
  EXPECT_DOUBLE_EQ(m->elogp_curves[99].p[49], 500);
  // The soil vertices now span point 500 and the sand block's points.
  EXPECT_DOUBLE_EQ(m->x_min, -7);
  EXPECT_DOUBLE_EQ(m->x_max, 45);
  EXPECT_EQ(m->sheet_pile_count, 1);
}

}  // namespace
}  // namespace setleng
