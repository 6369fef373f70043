#include "kosmcalc/dialogs/drain_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "kosmcalc/dialogs/table_frame.h"
#include "tests/kosmcalc/support/memory_table_grid.h"
#include "tests/support/scripted_message_box.h"

namespace {

using namespace kosmcalc::dialogs;
using kosmcalc::model::Project;

struct BetaCase {
  std::int16_t method;
  double n;
  double as;
  double beta;
};

TEST(ReductionFactorTest, WorkedCases) {
  const BetaCase cases[] = {
      {1, 3, 0.2, 0.714},                    // 1 / 1.4 = 0.7143
      {2, 5, 0.3, 0.455},                    // 1 / 2.2 = 0.4545
      {1, 3, 0.5, 0.5},                      // high replacement from 0.5 on: 1 - as
      {1, 3, 0.7, 0.3},   {1, 3, 1.0, 1},    // 1 - as = 0 < 0.001
      {1, 3, 1.5, 1},                        // negative
      {1, 8, 0.0, 1},                        // no replacement
      {1, 1, 0.4, 1},                        // n = 1: no stress concentration
      {0, 5, 0.3, 1},                        // no drains
      {0, 3, 0.7, 1},     {1, -3, 0.25, 1},  // (n - 1) as + 1 = 0: no value
      {1, -4, 0.25, 1},                      // formula value -4
  };
  for (const BetaCase& c : cases)
    EXPECT_DOUBLE_EQ(ReductionFactor(c.method, c.n, c.as), c.beta)
        << c.method << " " << c.n << " " << c.as;
}

class DrainTableTest : public testing::Test {
 protected:
  DrainTableTest() {
    p.Counts.SoilBlockCount = 2;
    p.SoilBlocks[0].Name = "Ac1";
    p.SoilBlocks[1].Name = "Ac2";
    // Row 1 keeps method 0 but has a drain geometry for the cases that
    // give it drains.
    p.Improvements[0].Spacing = 1.5;
    p.Improvements[0].Diameter = 0.05;
    p.Improvements[1].Method = 1;
    p.Improvements[1].Spacing = 1.2;
    p.Improvements[1].Diameter = 0.05;
  }
  // Types the cells (column, text) and a stress ratio n of 3 into row r of
  // a fresh table of p and clicks OK: the row is stored when message is
  // empty; otherwise message names it, and nothing of the row is stored.
  void ExpectStoredOrRefused(int r, std::initializer_list<std::pair<int, const char*>> cells,
                             const std::string& message) {
    auto fresh = std::make_unique<Project>(p);
    test::MemoryTableGrid table;
    test::ScriptedMessageBox box;
    LoadDrainTable(*fresh, table);
    for (const auto& [col, text] : cells) table.Type(r, col, text);
    table.Type(r, 7, "3");
    const bool stored = StoreDrainTable(table, *fresh, box);
    EXPECT_EQ(stored, message.empty());
    const kosmcalc::model::Improvement& kept = p.Improvements[r - 1];
    const kosmcalc::model::Improvement& now = fresh->Improvements[r - 1];
    if (message.empty()) {
      EXPECT_TRUE(box.shown.empty());
      EXPECT_EQ(now.StressRatio, 3);
      return;
    }
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, message);
    EXPECT_EQ(box.shown[0].icon, ports::MessageIcon::None);
    EXPECT_EQ(table.Row(), r);  // the dialog stays on the cell refused
    EXPECT_EQ(now.Method, kept.Method);
    EXPECT_EQ(now.Spacing, kept.Spacing);
    EXPECT_EQ(now.Diameter, kept.Diameter);
    EXPECT_EQ(now.Alpha, kept.Alpha);
    EXPECT_EQ(now.KcKw, kept.KcKw);
    EXPECT_EQ(now.StressRatio, kept.StressRatio);
  }

  std::unique_ptr<Project> project = std::make_unique<Project>();
  Project& p = *project;
  test::MemoryTableGrid grid;
  test::ScriptedMessageBox messages;
};

TEST_F(DrainTableTest, SetsUpTwoFixedColumnsAndFills) {
  LoadDrainTable(p, grid);
  auto has = [&](const std::string& line) {
    return std::find(grid.lines.begin(), grid.lines.end(), line) != grid.lines.end();
  };
  EXPECT_TRUE(has("fixed cols 2"));
  EXPECT_TRUE(has("lock 1"));
  EXPECT_TRUE(has("height 0 500"));
  EXPECT_TRUE(has("format 6 #0.000000"));
  EXPECT_TRUE(has("combo 2 無処理|ドレーン工法（三角形）|ドレーン工法（四角形）"));
  EXPECT_EQ(grid.Rows(), 3);
  EXPECT_EQ(grid.Cols(), 9);
  const std::vector<std::string> headers = {
      "No.",    "土層名称",   "促進工法",     "打設間隔 d  (m)", "直径 dw  (m)",
      "係数 α", "係数 Kc/kw", "応力分担比 n", "砂杭置換率 as"};
  for (int c = 0; c < 9; ++c) EXPECT_EQ(grid.TextMatrix(0, c), headers[c]) << c;
  const std::vector<std::string> row2 = {"2",        "Ac2",   "ドレーン工法（三角形）",
                                         "1.200",    "0.050", "1.000",
                                         "0.000000", "0.000", "0.000"};
  for (int c = 0; c < 9; ++c) EXPECT_EQ(grid.TextMatrix(2, c), row2[c]) << c;
  EXPECT_EQ(grid.TextMatrix(1, 2), "無処理");
  EXPECT_EQ(grid.LastDataRow(), 2);
}

TEST_F(DrainTableTest, OkStoresParametersAndComputesBeta) {
  LoadDrainTable(p, grid);
  grid.Type(1, 2, "ドレーン工法（四角形）");
  grid.Type(1, 6, "0.25");
  grid.Type(1, 7, "3");
  grid.Type(1, 8, "0.2");
  grid.Type(2, 7, "5");
  grid.Type(2, 8, "0.3");
  ASSERT_TRUE(StoreDrainTable(grid, p, messages));
  EXPECT_EQ(p.Improvements[0].Method, 2);
  EXPECT_EQ(p.Improvements[0].KcKw, 0.25);
  EXPECT_DOUBLE_EQ(p.Improvements[0].Beta, 0.714);
  EXPECT_DOUBLE_EQ(p.Improvements[1].Beta, 0.455);
  EXPECT_EQ(p.Improvements[1].Spacing, 1.2);
  test::MemoryTableGrid again;
  LoadDrainTable(p, again);
  EXPECT_EQ(again.TextMatrix(1, 6), "0.250000");
}

TEST_F(DrainTableTest, UnknownMethodTextKeepsTheMethodAndBetaFollowsIt) {
  for (std::int16_t kept : {0, 1}) {
    p.Improvements[0].Method = kept;
    LoadDrainTable(p, grid);
    grid.Type(1, 2, "");
    grid.Type(1, 7, "3");
    grid.Type(1, 8, "0.7");
    ASSERT_TRUE(StoreDrainTable(grid, p, messages));
    EXPECT_EQ(p.Improvements[0].Method, kept);
    EXPECT_DOUBLE_EQ(p.Improvements[0].Beta, kept == 0 ? 1.0 : 0.3);
  }
}

// A refusal naming the cell: its table, row and column and the text typed.
constexpr const char* kSpacing = "打設間隔 d (m)";
constexpr const char* kDiameter = "直径 dw (m)";
constexpr const char* kAlpha = "係数 α";
constexpr const char* kKcKw = "係数 Kc/kw";
std::string Cell(const std::string& what, int row, const char* column, const std::string& typed) {
  return what + "\n\n促進工法の入力 No." + std::to_string(row) + " " + column + "：" +
         (typed.empty() ? "（空欄）" : "「" + typed + "」");
}

// A row that will have drains needs a Ch = α·Cv above 0 and a well
// resistance Kc/kw of at least 0, both finite; the first row that has not
// is named, nothing is stored. Row 1 keeps method 0, row 2 method 1 when
// the method cell names none.
TEST_F(DrainTableTest, RefusesCoefficientsThatLeaveRadialDrainageWithoutMeaning) {
  struct Case {
    int row;
    const char* method;
    const char* alpha;
    const char* kc_kw;
    std::string message;  // empty: stored
  };
  const std::string alpha = kDrainAlphaMessage;
  const std::string kc_kw = kDrainKcKwMessage;
  const Case cases[] = {
      {1, "ドレーン工法（三角形）", "0", "0", Cell(alpha, 1, kAlpha, "0")},
      {1, "ドレーン工法（四角形）", "-0.5", "0", Cell(alpha, 1, kAlpha, "-0.5")},
      {1, "ドレーン工法（三角形）", "", "0", Cell(alpha, 1, kAlpha, "")},
      {1, "ドレーン工法（三角形）", "abc", "0", Cell(alpha, 1, kAlpha, "abc")},
      {1, "ドレーン工法（三角形）", "1e400", "0", Cell(alpha, 1, kAlpha, "1e400")},  // reads 0
      {1, "ドレーン工法（三角形）", "0.8", "-0.001", Cell(kc_kw, 1, kKcKw, "-0.001")},
      {2, "", "0", "0", Cell(alpha, 2, kAlpha, "0")},  // the kept method has drains
      {1, "ドレーン工法（三角形）", "0.001", "0", ""},
      {1, "無処理", "0", "-1", ""},  // no drains: stored as they come
      {1, "", "-1", "-1", ""},       // the kept method 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " " + c.alpha + " " + c.kc_kw);
    ExpectStoredOrRefused(c.row, {{2, c.method}, {5, c.alpha}, {6, c.kc_kw}}, c.message);
  }
}

// A row that will have drains needs a spacing d and a diameter dw above 0,
// both finite, and a dw small enough beside the influence diameter de that
// the engine's drain factor F is not 0: triangular at d = 1.5 m, de = 1.575
// m, dw 1.532 m gives n = 1.028 and F = 0.001, dw 1.533 m n = 1.027 and F =
// 0 (a tie at 0.0005 or less rounds to 0); square, de = 1.692 m, dw 1.64 m
// gives n = 1.032 and F = 0.001, dw 1.65 m n = 1.025 and F = 0. A diameter
// typed in mm (50) is wider than its zone. The first failing cell of the
// row is named; nothing is stored. Row 2 keeps method 1 when its method
// cell names none.
TEST_F(DrainTableTest, RefusesADrainGeometryWithoutADrainFactor) {
  struct Case {
    int row;
    const char* method;
    const char* spacing;
    const char* diameter;
    std::string message;  // empty: stored
  };
  const std::string spacing = kDrainSpacingMessage;
  const std::string diameter = kDrainDiameterMessage;
  const std::string wide = kDrainDiameterWideMessage;
  const char* triangle = "ドレーン工法（三角形）";
  const char* square = "ドレーン工法（四角形）";
  const Case cases[] = {
      {1, triangle, "0", "0.05", Cell(spacing, 1, kSpacing, "0")},
      {1, triangle, "", "0.05", Cell(spacing, 1, kSpacing, "")},
      {1, square, "-1.5", "0.05", Cell(spacing, 1, kSpacing, "-1.5")},
      {1, triangle, "abc", "0.05", Cell(spacing, 1, kSpacing, "abc")},
      {1, triangle, "1e400", "0.05", Cell(spacing, 1, kSpacing, "1e400")},  // reads 0
      {1, triangle, "1.5", "0", Cell(diameter, 1, kDiameter, "0")},
      {1, triangle, "1.5", "", Cell(diameter, 1, kDiameter, "")},
      {1, triangle, "0", "", Cell(spacing, 1, kSpacing, "0")},  // the first cell refused
      {1, square, "1.5", "-0.05", Cell(diameter, 1, kDiameter, "-0.05")},
      {1, triangle, "1.5", "50", Cell(wide, 1, kDiameter, "50")},
      {1, triangle, "1.5", "1.575", Cell(wide, 1, kDiameter, "1.575")},
      {1, triangle, "1.5", "1.533", Cell(wide, 1, kDiameter, "1.533")},
      {1, square, "1.5", "1.65", Cell(wide, 1, kDiameter, "1.65")},
      {2, "", "1.5", "50", Cell(wide, 2, kDiameter, "50")},  // the kept method has drains
      {1, triangle, "1.5", "1.532", ""},
      {1, square, "1.5", "1.64", ""},
      {1, square, "1.5", "0.05", ""},
      {1, "無処理", "0", "50", ""},  // no drains: stored as they come
      {1, "", "", "", ""},           // the kept method 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " " + c.spacing + " " + c.diameter);
    ExpectStoredOrRefused(c.row, {{2, c.method}, {3, c.spacing}, {4, c.diameter}}, c.message);
  }
}

// A row whose every number was emptied: with drains the layer has nothing
// to drain by, so OK refuses it and stores nothing; without them it needs
// none, so the row is stored as it shows, its emptied numbers as 0 and β 1.
// Row 1 keeps method 0, row 2 method 1 when the method cell names none.
TEST_F(DrainTableTest, AnEmptiedRowIsRefusedOnlyWhereItHasDrains) {
  struct Case {
    int row;
    const char* method;
    bool refused;
  };
  const Case cases[] = {
      {1, "無処理", false},
      {1, "", false},
      {2, "無処理", false},
      {1, "ドレーン工法（三角形）", true},
      {2, "ドレーン工法（四角形）", true},
      {2, "", true},
  };
  p.Improvements[0] = {0, 1.5, 0.05, 0.8, 0.1, 3, 0.2, 1};
  p.Improvements[1].StressRatio = 5;
  p.Improvements[1].ReplaceRatio = 0.3;
  p.Improvements[1].Beta = 0.455;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + " " + c.method);
    auto fresh = std::make_unique<Project>(p);
    test::MemoryTableGrid table;
    test::ScriptedMessageBox box;
    LoadDrainTable(*fresh, table);
    table.Type(c.row, 2, c.method);
    for (int col = 3; col <= 8; ++col) table.Type(c.row, col, "");
    const bool stored = StoreDrainTable(table, *fresh, box);
    EXPECT_EQ(stored, !c.refused);
    const kosmcalc::model::Improvement& now = fresh->Improvements[c.row - 1];
    if (c.refused) {
      ASSERT_EQ(box.shown.size(), 1u);
      EXPECT_EQ(box.shown[0].text,
                std::string(kEmptiedBlockRowMessage) + "\n\nNo." + std::to_string(c.row));
      EXPECT_EQ(now.Spacing, p.Improvements[c.row - 1].Spacing);
      EXPECT_EQ(now.StressRatio, p.Improvements[c.row - 1].StressRatio);
      EXPECT_EQ(now.Beta, p.Improvements[c.row - 1].Beta);
      continue;
    }
    EXPECT_TRUE(box.shown.empty());
    EXPECT_EQ(now.Method, 0);
    for (double value :
         {now.Spacing, now.Diameter, now.Alpha, now.KcKw, now.StressRatio, now.ReplaceRatio})
      EXPECT_EQ(value, 0.0);
    EXPECT_EQ(now.Beta, 1.0);
  }
}

TEST_F(DrainTableTest, NoBlocksStoresNothing) {
  p.Counts.SoilBlockCount = 0;
  p.Improvements[0].Beta = 0.5;
  LoadDrainTable(p, grid);
  EXPECT_EQ(grid.Rows(), 1);
  ASSERT_TRUE(StoreDrainTable(grid, p, messages));
  EXPECT_EQ(p.Improvements[0].Beta, 0.5);
}

}  // namespace
