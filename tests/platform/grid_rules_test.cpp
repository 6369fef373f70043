#include "platform/grid_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::CellKind;
using platform::EmptiedRowRule;

TEST(GridRulesTest, AFormatImpliesWhatItsColumnTakes) {
  const std::pair<const char*, CellKind> cases[] = {
      {"", CellKind::kText},
      {"yyyy/mm/dd", CellKind::kText},
      {"#0", CellKind::kWholeNumber},
      {"#0.0", CellKind::kNumber},
      {"##0.000", CellKind::kNumber},
      {"0.000", CellKind::kNumber},
      {"#0.000000", CellKind::kNumber},
  };
  for (const auto& [format, kind] : cases)
    EXPECT_EQ(platform::KindOfFormat(format), kind) << format;
}

// A typed text against the column it is typed into: the text stored, or
// the start of the reason and the part selected for mending.
struct Typed {
  CellKind kind;
  const char* typed;
  const char* stored;  // nullptr: refused
  const char* reason;  // the start of the refusal
  const char* part;    // selected: "" the whole text
};

TEST(GridRulesTest, ATypedCellIsTakenWhollyOrRefusedWithItsReason) {
  constexpr CellKind N = CellKind::kNumber;
  constexpr CellKind W = CellKind::kWholeNumber;
  constexpr CellKind T = CellKind::kText;
  const Typed cases[] = {
      {N, "-12", "-12", "", ""},
      {N, " 0.760 ", " 0.760 ", "", ""},
      {N, "1e3", "1e3", "", ""},
      {N, "１５", "15", "", ""},
      {N, "－０．５", "-0.5", "", ""},
      {N, "", "", "", ""},  // empty keeps the meaning the program gives it
      {N, "12abc", nullptr, "「12abc」は数値ではありません", ""},
      {N, "1,5", nullptr, "「1,5」にカンマ(,)があります", ""},
      {N, "0,760", nullptr, "「0,760」にカンマ", ""},
      {N, "1,000", nullptr, "「1,000」にカンマ", ""},
      {N, "1 2 3", nullptr, "「1 2 3」は数値ではありません", ""},
      {N, "1.5m", nullptr, "「1.5m」は数値ではありません", ""},
      {N, "-", nullptr, "「-」は数値ではありません", ""},
      {W, "30", "30", "", ""},
      {W, "３０", "30", "", ""},
      {W, ".5", nullptr, "「.5」は整数ではありません", ""},
      {W, "2.5", nullptr, "「2.5」は整数ではありません", ""},
      {T, "盛土1", "盛土1", "", ""},
      {T, "12abc", "12abc", "", ""},
      // What the files cannot hold, in any column: the first such
      // character is the part to mend.
      {T, "板😀E", nullptr, "次の文字はファイルに保存できないため", "😀"},
      {N, "1😀", nullptr, "次の文字はファイルに保存できないため", "😀"},
      {T, "A\"B", nullptr, "次の文字はファイルに保存できないため", "\""},
      {T, "\u0080", nullptr, "次の文字はファイルに保存できないため", "\u0080"},
      {T, "\u007F", "\u007F", "", ""},
  };
  for (const Typed& c : cases) {
    SCOPED_TRACE(c.typed);
    const platform::TypedCell cell = platform::CheckTypedCell(c.kind, c.typed);
    if (c.stored) {
      EXPECT_FALSE(cell.refused()) << cell.refusal;
      EXPECT_EQ(cell.text, c.stored);
    } else {
      ASSERT_TRUE(cell.refused());
      EXPECT_EQ(cell.refusal.rfind(c.reason, 0), 0u) << cell.refusal;
      EXPECT_EQ(cell.refused_part, c.part);
    }
  }
  EXPECT_NE(platform::CheckTypedCell(T, "\"").refusal.find("「＂」で入力してください"),
            std::string::npos);
}

TEST(GridRulesTest, ARefusalNamesTableRowColumnAndText) {
  EXPECT_EQ(platform::CellRefusalMessage("理由", "境界点の入力", 6, "Y", "12abc"),
            "理由\n\n境界点の入力 No.6 Y：「12abc」");
  EXPECT_EQ(platform::CellRefusalMessage("理由", "", 2, "非常に\r締まった砂\r(N>50)", "x"),
            "理由\n\nNo.2 非常に 締まった砂 (N>50)：「x」");
  // A blank cell has no text to quote.
  EXPECT_EQ(platform::CellRefusalMessage("理由", "集中荷重", 1, "   荷重値    (kN)", ""),
            "理由\n\n集中荷重 No.1 荷重値 (kN)：（空欄）");
}

TEST(GridRulesTest, RowsAreInsertedAmongOrAfterTheDataAndDeletedOnlyThere) {
  const platform::DataRows data{3, 6, false};  // rows 1..3 data, 4 and 5 empty
  EXPECT_EQ(data.Insertable(1, 1), 1);
  EXPECT_EQ(data.Insertable(4, 5), 2);  // no more than stay empty at the end
  EXPECT_EQ(data.Insertable(5, 1), 0);  // below the row after the data
  EXPECT_EQ(data.Deletable(2, 5), 2);
  EXPECT_EQ(data.Deletable(4, 1), 0);
  const platform::DataRows locked{3, 6, true};
  EXPECT_EQ(locked.Insertable(1, 1), 0);
  EXPECT_EQ(locked.Deletable(1, 1), 0);
  const platform::DataRows full{5, 6, false};
  EXPECT_EQ(full.Insertable(1, 1), 0);
}

// Which data rows a store keeps from the rows as they then are: "x" a row
// holding something, "." an emptied one.
struct Store {
  const char* rows;
  EmptiedRowRule rule;
  std::vector<int> stored;
  int refused;
};

TEST(GridRulesTest, EmptiedRowsAreDecidedWhenTheTableIsStored) {
  constexpr auto kDrop = EmptiedRowRule::kDropAndCloseUp;
  constexpr auto kAmong = EmptiedRowRule::kDropAtEndRefuseAmong;
  constexpr auto kAny = EmptiedRowRule::kRefuseAny;
  const Store cases[] = {
      {"xxx", kAny, {1, 2, 3}, 0},
      {"xx.", kDrop, {1, 2}, 0},
      {"xx.", kAmong, {1, 2}, 0},
      {"xx.", kAny, {1, 2}, 3},  // the last row emptied is refused too
      {"x.x.", kDrop, {1, 3}, 0},
      {"x.x.", kAmong, {1, 3}, 2},
      {".x", kAny, {2}, 1},
      // A table emptied completely keeps no data row.
      {"...", kDrop, {}, 0},
      {"...", kAmong, {}, 0},
      {"", kAny, {}, 0},
  };
  for (const Store& c : cases) {
    SCOPED_TRACE(std::string(c.rows) + " rule " + std::to_string(static_cast<int>(c.rule)));
    const std::string rows = c.rows;
    const auto empty = [&rows](int r) { return rows[static_cast<std::size_t>(r - 1)] == '.'; };
    const platform::StoredRows stored =
        platform::RowsToStore(static_cast<int>(rows.size()), empty, c.rule);
    EXPECT_EQ(stored.rows, c.stored);
    EXPECT_EQ(stored.refused, c.refused);
  }
  EXPECT_EQ(platform::LastFilledRow(3, [](int) { return true; }), 0);
  EXPECT_EQ(platform::LastFilledRow(3, [](int r) { return r == 3; }), 2);
}

}  // namespace
