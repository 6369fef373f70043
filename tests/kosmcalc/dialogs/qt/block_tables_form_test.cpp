/*
 * Tests the embankment and cut block table dialogs, Dialog1 and Dialog10, by typing into their
 * grids and pressing OK or Cancel. A value the dialog refuses raises exactly one message naming
 * the row and field. The dialog then stays open and the project keeps its old values. Dialog10
 * also talks to the main window and the pick state: a stored OK returns the window's command mode
 * to 0 and clears the picked index.
 */
#include "kosmcalc/dialogs/qt/block_tables_form.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "tests/kosmcalc/support/recording_window.h"
#include "tests/support/grid_user.h"
#include "tests/support/qt_app.h"
#include "tests/support/scripted_message_box.h"

namespace {

using namespace kosmcalc::dialogs;

TEST(Dialog1FormTest, RefusesABadStageAndCancelKeepsTheBlocks) {
  test::QtApp();
  kosmcalc::model::Project project;
  project.EmbBlocks[0].Name = "M1";
  project.EmbBlocks[0].Stage = 1;
  project.Counts.EmbBlockCount = 1;
  test::ScriptedMessageBox messages;

  // The project is given as one embankment block, M1 at stage 1, so the test can tell whether the
  // typed values reached it.
  forms::Dialog1 dialog(project, messages, nullptr);
  EXPECT_EQ(dialog.windowTitle().toStdString(), "盛土情報の入力");
  EXPECT_EQ(dialog.Qflg_MB->TextMatrix(1, 1), "M1");
  ASSERT_TRUE(test::Activate(dialog));
  test::TypeIntoCell(*dialog.Qflg_MB, 1, 1, "X");
  // A stage of 0 is out of range, so OK must refuse it and quote the cell's text, 「0」, after the
  // row label 盛土情報 No.1.
  test::TypeIntoCell(*dialog.Qflg_MB, 1, 3, "0");
  dialog.OKButton->click();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text,
            std::string(kStageRangeMessage) + "\n\n盛土情報 No.1 段階載荷番号：「0」");
  // Cancel after the refused OK stores none of the grid's edits, so the name typed as X stays M1
  // in the project.
  dialog.CancelButton->click();
  EXPECT_EQ(project.EmbBlocks[0].Name, "M1");
}

TEST(Dialog10FormTest, OkStoresAndClosingIdlesThePickMode) {
  test::QtApp();
  kosmcalc::model::Project project;
  project.CutBlocks[0].Name = "K1";
  project.Counts.CutBlockCount = 1;
  test::RecordingWindow window;
  // The window starts in CMD_CUT_NEW and the pick index starts at 3, so the test can see OK reset
  // them to 0 and -1.
  window.StartIn(kosmcalc::model::CMD_CUT_NEW);
  kosmcalc::model::PickState picks;
  picks.PickedIndex = 3;

  test::ScriptedMessageBox messages;
  forms::Dialog10 dialog(project, window, picks, messages, nullptr);
  EXPECT_EQ(dialog.windowTitle().toStdString(), "切り土情報の入力");
  ASSERT_TRUE(test::Activate(dialog));
  // A weight of -1, 0 or blank is refused by its cell, as the embankment
  // table refuses it, and nothing is stored.
  const std::pair<const char*, const char*> refused[] = {
      {"-1", "「-1.000」"}, {"0", "「0.000」"}, {"", "（空欄）"}};
  for (const auto& [typed, quoted] : refused) {
    messages.shown.clear();
    // An empty case clears the cell with Delete instead of typing, so the blank cell is checked as
    // 「（空欄）」.
    if (*typed) {
      test::TypeWithoutReturn(*dialog.Qflg_KB, 1, 2, typed);
    } else {
      test::ClickCell(*dialog.Qflg_KB, 1, 2);
      test::PressKey(Qt::Key_Delete);
    }
    // OK is clicked with the cell editor still open, as a user clicking mid-edit would, so the
    // check must see the uncommitted text.
    QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
    test::SettleEvents();
    ASSERT_EQ(messages.shown.size(), 1u) << typed;
    EXPECT_EQ(messages.shown[0].text,
              std::string(kUnitWeightMessage) + "\n\n切り土情報 No.1 有効重量 (kN/m3)：" + quoted);
    EXPECT_TRUE(dialog.isVisible());
    // Each refusal leaves UnitWeight at its starting 0, not the typed value.
    EXPECT_EQ(project.CutBlocks[0].UnitWeight, 0);
  }
  // Shown with three decimals at once; stored as typed.
  test::TypeIntoCell(*dialog.Qflg_KB, 1, 2, "18.5625");
  // The shown text is rounded, so 18.5625 displays as 18.563.
  EXPECT_EQ(dialog.Qflg_KB->TextMatrix(1, 2), "18.563");
  dialog.OKButton->click();
  EXPECT_DOUBLE_EQ(project.CutBlocks[0].UnitWeight, 18.5625);
  // Only after a stored OK does the dialog put the window back in command mode 0 and clear the
  // picked index.
  EXPECT_EQ(window.cmd_mode(), 0);
  EXPECT_EQ(picks.PickedIndex, -1);
}

}  // namespace
