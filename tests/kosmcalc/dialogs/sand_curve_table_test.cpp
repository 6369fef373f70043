#include "kosmcalc/dialogs/sand_curve_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>

#include "common/line_file.h"
#include "common/replace_file.h"
#include "tests/kosmcalc/support/memory_table_grid.h"
#include "tests/support/scripted_message_box.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace kosmcalc::dialogs;
using kosmcalc::model::Project;
using ports::MessageAnswer;

const std::string kFailure =
    "message warning ok default=0 [] 条件ﾌｧｲﾙ(BKHough1.CSV)が読み込み出来ません。";

class SandCurveTableTest : public testing::Test {
 protected:
  SandCurveTableTest() {
    // Two points: P 10 and 100 kN/m2; e falls with density class.
    const double e[2][5] = {{1.2, 1.15, 1.1, 1.05, 1.0}, {1.0, 0.95, 0.9, 0.85, 0.8}};
    for (int k = 0; k < 5; ++k) {
      auto& c = p.SandCurves[k];
      c.Count = 2;
      c.P[0] = 10;
      c.P[1] = 100;
      c.V[0] = e[0][k];
      c.V[1] = e[1][k];
    }
  }
  std::string FileText() const {
    return common::ReadFileBytes(folder.path() / "BKHough1.CSV").value_or("<missing>");
  }
  std::unique_ptr<Project> project = std::make_unique<Project>();
  Project& p = *project;
  test::MemoryTableGrid grid;
  test::ScriptedMessageBox messages;
  test::TempFolder folder;
};

TEST_F(SandCurveTableTest, SetsUpAndFills) {
  LoadSandCurveTable(p.SandCurves, grid);
  EXPECT_EQ(grid.Rows(), 21);
  EXPECT_EQ(grid.Cols(), 7);
  EXPECT_EQ(grid.TextMatrix(0, 1), "圧力Ｐ  (kN/m2)");
  EXPECT_EQ(grid.TextMatrix(0, 2), "非常に\rゆるい砂\r(N=0～4)");
  EXPECT_EQ(grid.TextMatrix(0, 3), "\rゆるい砂\r(N=4～10)");
  EXPECT_EQ(grid.TextMatrix(0, 6), "非常に\r締まった砂\r(N>50)");
  EXPECT_NE(std::find(grid.lines.begin(), grid.lines.end(), "height 0 800"), grid.lines.end());
  EXPECT_NE(std::find(grid.lines.begin(), grid.lines.end(), "lock 0"), grid.lines.end());
  EXPECT_EQ(grid.LastDataRow(), 2);
  const std::vector<std::string> row1 = {"1", "10.0", "1.200", "1.150", "1.100", "1.050", "1.000"};
  for (int c = 0; c < 7; ++c) EXPECT_EQ(grid.TextMatrix(1, c), row1[c]) << c;
}

TEST_F(SandCurveTableTest, OkStoresPressureIntoAllFiveCurves) {
  LoadSandCurveTable(p.SandCurves, grid);
  grid.Type(2, 1, "120");
  grid.Type(3, 1, "400");  // a third point, its e cells empty
  StoreSandCurveTable(grid, p.SandCurves);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(p.SandCurves[k].Count, 3);
    EXPECT_EQ(p.SandCurves[k].P[1], 120.0);
    EXPECT_EQ(p.SandCurves[k].P[2], 400.0);
    EXPECT_EQ(p.SandCurves[k].V[2], 0.0);
  }
  EXPECT_EQ(p.SandCurves[5].Count, 0);  // entry 5 is not used
}

// The file gets every number as the table holds it, not as its cell rounds
// it: what the next reset reads back is what was typed.
TEST_F(SandCurveTableTest, SaveWritesTheNumbersAsHeldAndLeavesTheModel) {
  LoadSandCurveTable(p.SandCurves, grid);
  grid.Type(1, 1, "12.345");
  grid.Type(2, 1, "1000.04");
  grid.Type(2, 4, "0.8246");
  messages.Script({ports::MessageAnswer::Ok});
  EXPECT_TRUE(SaveSandCurveDefaults(grid, folder.path(), messages));
  EXPECT_EQ(messages.lines,
            std::vector<std::string>{"message information okcancel default=1 [確認] "
                                     "データを初期値として保存します"});
  EXPECT_EQ(FileText(),
            "2\r\n12.345,1.200,1.150,1.100,1.050,1.000\r\n"
            "1000.04,1.000,0.950,0.8246,0.850,0.800\r\n");
  EXPECT_EQ(p.SandCurves[0].P[0], 10.0);
}

TEST_F(SandCurveTableTest, ReloadReadsTheFileIntoModelAndTable) {
  LoadSandCurveTable(p.SandCurves, grid);
  grid.Type(1, 1, "12.345");
  messages.Script({ports::MessageAnswer::Ok, ports::MessageAnswer::Ok});
  ASSERT_TRUE(SaveSandCurveDefaults(grid, folder.path(), messages));
  grid.Type(1, 1, "99");
  ASSERT_TRUE(ReloadSandCurveDefaults(grid, folder.path(), p.SandCurves, messages));
  EXPECT_EQ(messages.lines.back(),
            "message information okcancel default=1 [確認] データを初期化します");
  EXPECT_EQ(grid.TextMatrix(1, 1), "12.3");
  for (int k = 0; k < 5; ++k) EXPECT_EQ(p.SandCurves[k].P[0], 12.345);
}

TEST_F(SandCurveTableTest, FifteenRowsSaveAsSixteenLines) {
  LoadSandCurveTable(p.SandCurves, grid);
  for (int r = 1; r <= 15; ++r) {
    grid.Type(r, 1, std::to_string(r * 10));
    for (int c = 2; c <= 6; ++c) grid.Type(r, c, std::to_string(2.0 - 0.1 * r - 0.01 * c));
  }
  messages.Script({ports::MessageAnswer::Ok});
  ASSERT_TRUE(SaveSandCurveDefaults(grid, folder.path(), messages));
  const std::string text = FileText();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 16);
  EXPECT_EQ(text.substr(0, 4), "15\r\n");
}

TEST_F(SandCurveTableTest, ZeroCountFileZeroesCountsAndEmptiesTheTable) {
  common::WriteFileBytes(folder.path() / "bkhough1.csv", "0\r\n");
  LoadSandCurveTable(p.SandCurves, grid);
  messages.Script({ports::MessageAnswer::Ok});
  ASSERT_TRUE(ReloadSandCurveDefaults(grid, folder.path(), p.SandCurves, messages));
  for (int k = 0; k < 5; ++k) EXPECT_EQ(p.SandCurves[k].Count, 0);
  EXPECT_EQ(grid.TextMatrix(2, 1), "");
  EXPECT_EQ(grid.LastDataRow(), 0);
  EXPECT_EQ(grid.TextMatrix(0, 1), "圧力Ｐ  (kN/m2)");
}

TEST_F(SandCurveTableTest, ReloadOfFewerRowsThenOkStoresOnlyTheFilesRows) {
  // The table shows three points; the defaults file holds one.
  LoadSandCurveTable(p.SandCurves, grid);
  grid.Type(3, 1, "1000");
  grid.Type(3, 2, "0.7");
  common::WriteFileBytes(folder.path() / "BKHough1.CSV",
                         "1\r\n5.0,2.000,1.900,1.800,1.700,1.600\r\n");
  messages.Script({ports::MessageAnswer::Ok});
  ASSERT_TRUE(ReloadSandCurveDefaults(grid, folder.path(), p.SandCurves, messages));
  EXPECT_EQ(grid.LastDataRow(), 1);
  EXPECT_EQ(grid.TextMatrix(2, 1), "");
  StoreSandCurveTable(grid, p.SandCurves);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(p.SandCurves[k].Count, 1);
    EXPECT_EQ(p.SandCurves[k].P[0], 5.0);
  }
  EXPECT_EQ(p.SandCurves[4].V[0], 1.6);
}

TEST_F(SandCurveTableTest, CancelInTheQuestionTouchesNothing) {
  LoadSandCurveTable(p.SandCurves, grid);
  messages.Script({ports::MessageAnswer::Cancel, ports::MessageAnswer::Cancel});
  EXPECT_FALSE(SaveSandCurveDefaults(grid, folder.path(), messages));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "BKHough1.CSV"));
  EXPECT_FALSE(ReloadSandCurveDefaults(grid, folder.path(), p.SandCurves, messages));
  EXPECT_EQ(messages.lines.size(), 2u);
}

TEST_F(SandCurveTableTest, FailuresShowTheFileMessage) {
  LoadSandCurveTable(p.SandCurves, grid);
  messages.Script({ports::MessageAnswer::Ok});
  EXPECT_FALSE(ReloadSandCurveDefaults(grid, folder.path(), p.SandCurves, messages));  // missing
  EXPECT_EQ(messages.lines.back().substr(0, 16), "message warning ");
  EXPECT_NE(messages.lines.back().find("条件ﾌｧｲﾙ(BKHough1.CSV)が読み込み出来ません。"),
            std::string::npos);
  EXPECT_EQ(p.SandCurves[0].Count, 2);

  messages.Script({ports::MessageAnswer::Ok});
  EXPECT_FALSE(SaveSandCurveDefaults(grid, folder.path() / "no-such-folder", messages));
  EXPECT_EQ(messages.lines.back(),
            kFailure + "\r\n" + (folder.path() / "no-such-folder" / "BKHough1.CSV").string() +
                "\r\n保存先のフォルダがありません。");
}

// Saving the defaults over a file that is write-protected, reached through
// a link, or on a disk that fills up: the old defaults stay as they were
// (protected and linked as before), and the message names the file and why.
TEST_F(SandCurveTableTest, AFailedSaveOfTheDefaultsKeepsTheOldFile) {
  struct Case {
    const char* name;
    std::filesystem::perms mode;
    bool linked;
    bool disk_full;
    const char* cause;
  };
  const Case cases[] = {
      {"write-protected", std::filesystem::perms(0444), false, false, "書き込みの権限がありません"},
      {"write-protected behind a link", std::filesystem::perms(0444), true, false,
       "書き込みの権限がありません"},
      {"full disk", std::filesystem::perms(0644), false, true, "ディスクに空きがありません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder app;
    const std::filesystem::path real = app.path() / (c.linked ? "shared.csv" : "BKHough1.CSV");
    const std::string old_text = "1\r\n5.0,2.000,1.900,1.800,1.700,1.600\r\n";
    common::WriteFileBytes(real, old_text);
    std::filesystem::permissions(real, c.mode);
    if (c.linked) std::filesystem::create_symlink("shared.csv", app.path() / "BKHough1.CSV");
    LoadSandCurveTable(p.SandCurves, grid);
    messages.Script({ports::MessageAnswer::Ok});
    {
      std::optional<common::ScopedWriteFault> full;
      if (c.disk_full) full.emplace(common::WriteStep::Write, ENOSPC);
      EXPECT_FALSE(SaveSandCurveDefaults(grid, app.path(), messages));
    }
    EXPECT_EQ(messages.lines.back(), kFailure + "\r\n" + real.string() + "\r\n" + c.cause +
                                         "。元のファイルはそのままです。");
    EXPECT_EQ(common::ReadFileBytes(real), old_text);
    EXPECT_EQ(std::filesystem::status(real).permissions(), c.mode);
    EXPECT_EQ(std::filesystem::is_symlink(app.path() / "BKHough1.CSV"), c.linked);
  }
}

}  // namespace

namespace {

// Once the table was typed into, OK refuses by its cell a point without all
// of its values, a value below 0, pressures that do not rise, an e that
// rises with pressure; an untouched table from the defaults passes as it is.
TEST_F(SandCurveTableTest, OkRefusesTypedCurvesWithoutMeaning) {
  struct Case {
    int row, col;
    const char* typed;
    const char* refused;  // the message's last line; nullptr: accepted
  };
  const Case cases[] = {
      {2, 1, "1000", nullptr},
      // Columns named by their headers, as the grid names them.
      {3, 1, "1000", "砂層のe-LogP曲線 No.3 非常に ゆるい砂 (N=0～4)：（空欄）"},
      {2, 1, "10", "砂層のe-LogP曲線 No.2 圧力Ｐ (kN/m2)：「10」"},
      {2, 4, "1.2", "砂層のe-LogP曲線 No.2 中位に 締まった砂 (N=10～30)：「1.2」"},
      {1, 6, "-1", "砂層のe-LogP曲線 No.1 非常に 締まった砂 (N>50)：「-1」"},
      {2, 6, "1.2", "砂層のe-LogP曲線 No.2 非常に 締まった砂 (N>50)：「1.2」"},  // N > 50: e rises
  };
  p.SandCurves[0].V[1] = 1.5;  // rising, from an old defaults file: not typed
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    test::MemoryTableGrid table;
    test::ScriptedMessageBox box;
    LoadSandCurveTable(p.SandCurves, table);
    EXPECT_TRUE(SandCurveTableOk(table, box));
    table.Type(2, 2, "0.9");  // the old rise mended
    table.Type(c.row, c.col, c.typed);
    table.SetCurrentCell(1, 1);
    EXPECT_EQ(SandCurveTableOk(table, box), c.refused == nullptr);
    if (!c.refused) {
      EXPECT_TRUE(box.shown.empty());
      continue;
    }
    ASSERT_EQ(box.shown.size(), 1u);
    const std::string& text = box.shown[0].text;
    EXPECT_EQ(text.substr(text.rfind("\n\n") + 2), c.refused);
    const int col = std::string(c.refused).find("（空欄）") != std::string::npos ? 2 : c.col;
    EXPECT_EQ(std::pair(table.Row(), table.Col()), std::pair(c.row, col));
  }
}

}  // namespace

namespace {

// The defaults button takes only curves with a meaning, typed or not: the
// first fault is refused by its cell as OK refuses it, before any question,
// and the defaults file keeps its bytes.
TEST_F(SandCurveTableTest, SaveRefusesWhatOkRefusesAndKeepsTheFile) {
  struct Case {
    const char* what;
    int row, col;
    const char* typed;  // nullptr: nothing typed
    const char* refused;
    int current_col;  // where the current cell goes
  };
  const Case cases[] = {
      {"e emptied", 2, 3, "", "砂層のe-LogP曲線 No.2 ゆるい砂 (N=4～10)：（空欄）", 3},
      {"P not rising", 2, 1, "10", "砂層のe-LogP曲線 No.2 圧力Ｐ (kN/m2)：「10」", 1},
      {"P 0 before another point", 1, 1, "0", "砂層のe-LogP曲線 No.1 圧力Ｐ (kN/m2)：「0」", 1},
      {"e below 0", 2, 6, "-0.1", "砂層のe-LogP曲線 No.2 非常に 締まった砂 (N>50)：「-0.1」", 6},
      {"e rising, untouched", 0, 0, nullptr,
       "砂層のe-LogP曲線 No.2 非常に ゆるい砂 (N=0～4)：「1.500」", 2},
  };
  const std::string old_text = "1\r\n5.0,2.000,1.900,1.800,1.700,1.600\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    common::WriteFileBytes(folder.path() / "BKHough1.CSV", old_text);
    auto curves = p.SandCurves;
    if (!c.typed) curves[0].V[1] = 1.5;  // as an older project may bring them
    test::MemoryTableGrid table;
    test::ScriptedMessageBox box;
    LoadSandCurveTable(curves, table);
    if (c.typed) table.Type(c.row, c.col, c.typed);
    table.SetCurrentCell(1, 1);
    EXPECT_FALSE(SaveSandCurveDefaults(table, folder.path(), box));
    ASSERT_EQ(box.shown.size(), 1u) << "no question before the refusal";
    const std::string& text = box.shown[0].text;
    EXPECT_EQ(text.substr(text.rfind("\n\n") + 2), c.refused);
    EXPECT_EQ(table.Col(), c.current_col);
    EXPECT_EQ(FileText(), old_text);
  }
}

// 初期値に戻す takes only a file whose curves OK would take: any other is
// refused naming the file, the point and why, and the curves and the table
// stay as they were.
TEST_F(SandCurveTableTest, ReloadRefusesCurvesWithoutMeaningAndKeepsTheCurrentOnes) {
  struct Case {
    const char* what;
    const char* file;
    const char* told;  // the message's last two lines
  };
  const Case cases[] = {
      {"e emptied to 0 below a larger e",
       "3\r\n10,1.2,1.1,1.0,0.9,0.8\r\n100,1.1,0.0,0.9,0.8,0.7\r\n1000,1.0,0.9,0.8,0.7,0.6\r\n",
       "eには上の行（圧力の小さい点）のe以下の値を指定してください（eは圧力とともに減ります）"
       "\r\nNo.3 e (N=4～10)：「0.9」"},
      {"P not rising", "2\r\n100,1.2,1.1,1.0,0.9,0.8\r\n100,1.1,1.0,0.9,0.8,0.7\r\n",
       "圧力Pには上の行より大きい値を指定してください（点は圧力の小さい順に入力します）"
       "\r\nNo.2 圧力P：「100」"},
      {"P 0 before another point", "2\r\n0,1.2,1.1,1.0,0.9,0.8\r\n100,1.1,1.0,0.9,0.8,0.7\r\n",
       "圧力Pには0より大きい数値を指定してください（2点以上の曲線は圧力の対数で読むため、"
       "0以下の圧力は使えません）\r\nNo.1 圧力P：「0」"},
      {"e below 0", "1\r\n10,1.2,1.1,1.0,0.9,-0.05\r\n",
       "eには0以上の数値を指定してください\r\nNo.1 e (N>50)：「-0.05」"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto path = folder.path() / "BKHough1.CSV";
    common::WriteFileBytes(path, c.file);
    auto curves = p.SandCurves;
    test::MemoryTableGrid table;
    test::ScriptedMessageBox box;
    LoadSandCurveTable(curves, table);
    table.Type(1, 1, "11");  // typed, not stored: stays in the table
    box.Script({ports::MessageAnswer::Ok});
    EXPECT_FALSE(ReloadSandCurveDefaults(table, folder.path(), curves, box));
    ASSERT_EQ(box.lines.size(), 2u);
    EXPECT_EQ(box.lines[1], kFailure + "\r\n" + path.string() + "\r\n" + c.told);
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(curves[k].Count, 2);
      EXPECT_EQ(curves[k].P, p.SandCurves[k].P);
      EXPECT_EQ(curves[k].V, p.SandCurves[k].V);
    }
    EXPECT_EQ(table.TextMatrix(1, 1), "11");
  }
  // One point at P 0 is a constant: taken.
  common::WriteFileBytes(folder.path() / "BKHough1.CSV", "1\r\n0,1.2,1.1,1.0,0.9,0.8\r\n");
  messages.Script({ports::MessageAnswer::Ok});
  LoadSandCurveTable(p.SandCurves, grid);
  EXPECT_TRUE(ReloadSandCurveDefaults(grid, folder.path(), p.SandCurves, messages));
  EXPECT_EQ(p.SandCurves[4].Count, 1);
}

}  // namespace
