/*
 * Tests the sheet-pile dialog Dialog15: its caption and headers, values shown with three decimals,
 * cells that update the project as they are typed, Cancel restoring the opening values, and OK
 * keeping the edits. Both exits log the same single mode-button call.
 */
#include "kosmcalc/dialogs/qt/pile_table_form.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <memory>

#include "tests/kosmcalc/dialogs/mode_buttons_log.h"
#include "tests/support/grid_user.h"
#include "tests/support/qt_app.h"

namespace {

using kosmcalc::model::Project;

TEST(Dialog15FormTest, EditsLiveAndCancelRestores) {
  test::QtApp();
  auto project = std::make_unique<Project>();
  project->SheetPiles[0] = {5, 1, -6};
  project->Counts.SheetPileCount = 1;
  test::ModeButtonsLog buttons;

  kosmcalc::dialogs::forms::Dialog15 dialog(*project, buttons, nullptr);
  EXPECT_EQ(dialog.windowTitle(), "矢板（仕切り線）");
  EXPECT_EQ(dialog.Label1->text(), " 鉛直増加応力の計算において、矢板を通過する応力を無視します。");
  EXPECT_EQ(dialog.Qflg_YT->TextMatrix(0, 1), "X 座標");
  // The pile's -6 is shown as "-6.000".
  EXPECT_EQ(dialog.Qflg_YT->TextMatrix(1, 3), "-6.000");
  ASSERT_TRUE(test::Activate(dialog));

  test::TypeIntoCell(*dialog.Qflg_YT, 1, 1, "7");
  // The edit is live before OK or Cancel.
  EXPECT_EQ(project->SheetPiles[0].X, 7.0);

  dialog.CancelButton->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(project->SheetPiles[0].X, 5.0);
  EXPECT_EQ(buttons.lines, std::vector<std::string>{"opt_menu 7"});
}

TEST(Dialog15FormTest, OkKeepsTheEdits) {
  test::QtApp();
  auto project = std::make_unique<Project>();
  test::ModeButtonsLog buttons;
  kosmcalc::dialogs::forms::Dialog15 dialog(*project, buttons, nullptr);
  ASSERT_TRUE(test::Activate(dialog));
  // On an empty project, typing into row 1 creates the first pile, so the count goes from 0 to 1.
  test::TypeIntoCell(*dialog.Qflg_YT, 1, 1, "3");
  dialog.OKButton->click();
  EXPECT_EQ(project->Counts.SheetPileCount, 1);
  EXPECT_EQ(project->SheetPiles[0].X, 3.0);
  EXPECT_EQ(buttons.lines, std::vector<std::string>{"opt_menu 7"});
}

}  // namespace
