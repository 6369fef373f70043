/*
 * Tests Dialog8, the table of sand e-LogP curves, against a temporary folder that can hold
 * BKHough1.CSV. The button cmd_dg9[0] writes the table to that file, cmd_dg9[1] reads the file
 * back into the table, and OK stores the table into the project's sand curves. Each test builds a
 * fresh Project and a ScriptedMessageBox, which answers the questions the buttons ask from a queue
 * set by Script. Each test also activates the dialog before typing, so that the key events reach
 * the grid.
 */
#include "kosmcalc/dialogs/qt/sand_curve_table_form.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "common/line_file.h"
#include "tests/support/grid_user.h"
#include "tests/support/qt_app.h"
#include "tests/support/scripted_message_box.h"
#include "tests/support/temp_folder.h"

namespace {

using kosmcalc::dialogs::forms::Dialog8;
using kosmcalc::model::Project;
using ports::MessageAnswer;

TEST(Dialog8FormTest, SavesReloadsAndStoresOnOk) {
  test::QtApp();
  test::TempFolder folder;
  test::ScriptedMessageBox messages;
  auto project = std::make_unique<Project>();
  // Every curve gets one point, P 10 with e 1, so row 1 of the table starts with that point.
  for (int k = 0; k < 5; ++k) {
    project->SandCurves[k].Count = 1;
    project->SandCurves[k].P[0] = 10;
    project->SandCurves[k].V[0] = 1;
  }
  Dialog8 dialog(*project, folder.path(), messages, nullptr);
  EXPECT_EQ(dialog.windowTitle(), "砂層のe-LogP曲線");
  EXPECT_EQ(dialog.cmd_dg9[0]->text(), "現在の値を初期値としてシステム登録");
  EXPECT_EQ(dialog.cmd_dg9[1]->text(), "初期値に戻す");
  // The P cell shows the 10 with one decimal.
  EXPECT_EQ(dialog.Qflg_BK->TextMatrix(1, 1), "10.0");
  ASSERT_TRUE(test::Activate(dialog));
  // Two Ok answers are queued for the save and reload clicks below.
  messages.Script({ports::MessageAnswer::Ok, ports::MessageAnswer::Ok});
  test::TypeIntoCell(*dialog.Qflg_BK, 1, 1, "20");
  dialog.cmd_dg9[0]->click();
  // The file holds the point count, then P with one decimal and the five e values with three. Only
  // the typed 20 differs from what the table was loaded with.
  EXPECT_EQ(common::ReadFileBytes(folder.path() / "BKHough1.CSV").value_or(""),
            "1\r\n20.0,1.000,1.000,1.000,1.000,1.000\r\n");
  // Saving the defaults leaves the project alone: P stays 10 here.
  EXPECT_EQ(project->SandCurves[0].P[0], 10.0);
  dialog.cmd_dg9[1]->click();
  // The reload copies the file's curve into the project at once, before any OK.
  EXPECT_EQ(project->SandCurves[3].P[0], 20.0);
  test::TypeIntoCell(*dialog.Qflg_BK, 1, 1, "30");
  dialog.OKButton->click();
  EXPECT_FALSE(dialog.isVisible());
  // OK then stores the table as typed over.
  EXPECT_EQ(project->SandCurves[4].P[0], 30.0);
}

// A defaults file shorter than the table: after "初期値に戻す" the rows below
// the file's points are empty, and OK stores the file's curves alone.
TEST(Dialog8FormTest, ReloadingFewerPointsEmptiesTheRowsBelowThem) {
  test::QtApp();
  test::TempFolder folder;
  test::ScriptedMessageBox messages;
  auto project = std::make_unique<Project>();
  for (int k = 0; k < 5; ++k) {
    project->SandCurves[k].Count = 3;
    // Each curve has three points, one more than the file written below.
    project->SandCurves[k].P = {10, 100, 1000};
    project->SandCurves[k].V = {1.2, 1.1, 1.0};
  }
  common::WriteFileBytes(folder.path() / "BKHough1.CSV",
                         "2\r\n1.0,0.989,0.900,0.766,0.635,0.556\r\n"
                         "2.0,0.977,0.892,0.761,0.632,0.554\r\n");
  Dialog8 dialog(*project, folder.path(), messages, nullptr);
  ASSERT_TRUE(test::Activate(dialog));
  // The typed fourth point means the reload must also clear rows the project never filled, not
  // only the rows past the file's points.
  test::TypeIntoCell(*dialog.Qflg_BK, 4, 1, "2000");  // a fourth point typed
  messages.Script({MessageAnswer::Ok});
  QTest::mouseClick(dialog.cmd_dg9[1], Qt::LeftButton);
  test::SettleEvents();
  // The last data row matches the file's point count of 2.
  EXPECT_EQ(dialog.Qflg_BK->LastDataRow(), 2);
  for (int r = 3; r <= 4; ++r)
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(dialog.Qflg_BK->TextMatrix(r, c), "") << r << "," << c;
  EXPECT_EQ(dialog.Qflg_BK->TextMatrix(0, 2), "非常に\rゆるい砂\r(N=0～4)");
  QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
  test::SettleEvents();
  EXPECT_FALSE(dialog.isVisible());
  for (int k = 0; k < 5; ++k) {
    // Count and P come from the file. The sixth value on each file line, 0.554 on the second,
    // lands in curve 4.
    EXPECT_EQ(project->SandCurves[k].Count, 2);
    EXPECT_EQ(project->SandCurves[k].P[1], 2.0);
  }
  EXPECT_EQ(project->SandCurves[4].V[1], 0.554);
}

}  // namespace

namespace {

// The six curve columns show whole beside OK and Cancel, without scrolling.
TEST(Dialog8FormTest, EveryColumnShowsWithoutScrolling) {
  test::QtApp();
  test::TempFolder folder;
  test::ScriptedMessageBox messages;
  auto project = std::make_unique<Project>();
  Dialog8 dialog(*project, folder.path(), messages, nullptr);
  dialog.show();
  QTableWidget* view = dialog.Qflg_BK->view();
  // The cell at view column 5 must end inside the viewport, so no sideways scrolling is needed to
  // reach it.
  const QRect last = view->visualRect(view->model()->index(0, 5));
  EXPECT_LE(last.right(), view->viewport()->width());
  EXPECT_TRUE(dialog.rect().contains(dialog.Qflg_BK->geometry()));
  EXPECT_GT(dialog.OKButton->x(), dialog.Qflg_BK->geometry().right());
  EXPECT_TRUE(dialog.rect().contains(dialog.OKButton->geometry()));
}

}  // namespace

namespace {

// The defaults button as a user meets it: an e emptied with Delete is
// refused by its cell before any question, and BKHough1.CSV keeps its bytes;
// typed values are written as typed, however the cells round them; and
// 初期値に戻す refuses a file whose curves OK would refuse, keeping the curves.
TEST(Dialog8FormTest, TheDefaultsFileGetsOnlyWhatOkTakesAndAsTyped) {
  test::QtApp();
  test::TempFolder folder;
  test::ScriptedMessageBox messages;
  const auto file = folder.path() / "BKHough1.CSV";
  const std::string old_text = "1\r\n5.0,2.000,1.900,1.800,1.700,1.600\r\n";
  common::WriteFileBytes(file, old_text);
  auto project = std::make_unique<Project>();
  for (int k = 0; k < 5; ++k) {
    project->SandCurves[k].Count = 2;
    project->SandCurves[k].P = {500, 1000};
    project->SandCurves[k].V = {0.9, 0.8};
  }
  Dialog8 dialog(*project, folder.path(), messages, nullptr);
  ASSERT_TRUE(test::Activate(dialog));
  // No answer is scripted: the emptied e must be refused before the save asks anything.
  test::ClickCell(*dialog.Qflg_BK, 2, 3);  // N=4～10 at P 1000
  test::PressKey(Qt::Key_Delete);
  QTest::mouseClick(dialog.cmd_dg9[0], Qt::LeftButton);
  test::SettleEvents();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text,
            "圧力Pと5つのeをすべて入力してください\n\n"
            "砂層のe-LogP曲線 No.2 ゆるい砂 (N=4～10)：（空欄）");
  EXPECT_EQ(common::ReadFileBytes(file), old_text);

  // Both values stay in their editors. The save click has to commit them itself.
  test::TypeWithoutReturn(*dialog.Qflg_BK, 2, 3, "0.8246");
  test::TypeWithoutReturn(*dialog.Qflg_BK, 2, 1, "1000.04");
  messages.Script({MessageAnswer::Ok});
  QTest::mouseClick(dialog.cmd_dg9[0], Qt::LeftButton);
  test::SettleEvents();
  EXPECT_EQ(dialog.Qflg_BK->TextMatrix(2, 1), "1000.04");
  // The untyped row is written in the table's own format. The typed 1000.04 and 0.8246 keep their
  // decimals as typed.
  EXPECT_EQ(common::ReadFileBytes(file),
            "2\r\n500.0,0.900,0.900,0.900,0.900,0.900\r\n"
            "1000.04,0.800,0.8246,0.800,0.800,0.800\r\n");

  // The last column's e rises from 1 to 1.5 as P grows, a curve that OK refuses.
  const std::string rising = "2\r\n10,1,1,1,1,1\r\n100,1,1,1,1,1.5\r\n";
  common::WriteFileBytes(file, rising);
  messages.Script({MessageAnswer::Ok});
  QTest::mouseClick(dialog.cmd_dg9[1], Qt::LeftButton);
  test::SettleEvents();
  EXPECT_EQ(messages.lines.back(),
            "message warning ok default=0 [] 条件ﾌｧｲﾙ(BKHough1.CSV)が読み込み出来ません。\r\n" +
                file.string() +
                "\r\neには上の行（圧力の小さい点）のe以下の値を指定してください"
                "（eは圧力とともに減ります）\r\nNo.2 e (N>50)：「1.5」");
  // After the refused reload, the project, the table and the file all keep what they had.
  EXPECT_EQ(project->SandCurves[4].P[1], 1000);
  EXPECT_EQ(dialog.Qflg_BK->TextMatrix(2, 3), "0.8246");
  EXPECT_EQ(common::ReadFileBytes(file), rising);
}

}  // namespace
