/*
 * Tests the positions dialog Dialog7: fields and cells write into the project as they are typed,
 * Cancel puts back what the dialog opened with, and OK keeps the edits. The window and the mode
 * buttons both append to one log, so the order of their calls can be checked.
 */
#include "kosmcalc/dialogs/qt/job_positions_form.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "tests/kosmcalc/dialogs/block_mode_buttons_log.h"
#include "tests/kosmcalc/support/recording_window.h"
#include "tests/support/grid_user.h"
#include "tests/support/qt_app.h"

namespace {

TEST(Dialog7FormTest, ShowsTheModelAndCancelRestoresIt) {
  test::QtApp();
  kosmcalc::model::Project project;
  project.Conditions.JobName = "旧業務";
  project.Conditions.PositionName[0] = "A";
  project.Conditions.PositionX[0] = 3.25;
  project.Counts.PositionCount = 1;
  std::vector<std::string> log;
  test::RecordingWindow window(&log);
  test::ModeButtonsLog modes(log);

  kosmcalc::dialogs::forms::Dialog7 dialog(project, window, modes, nullptr);
  EXPECT_EQ(dialog.windowTitle().toStdString(), "沈下予測個所の入力");
  EXPECT_EQ(dialog.CancelButton->text().toStdString(), "ｷｬﾝｾﾙ");
  EXPECT_EQ(dialog.txt_dg7_0->text().toStdString(), "旧業務");
  // 3.25 is shown with three decimals.
  EXPECT_EQ(dialog.Qflg_KP->TextMatrix(1, 2), "3.250");

  dialog.txt_dg7_0->setText("新業務");
  // The text box writes through at once, before any button is pressed.
  EXPECT_EQ(project.Conditions.JobName, "新業務");
  dialog.CancelButton->click();
  EXPECT_EQ(project.Conditions.JobName, "旧業務");
  // Cancel's last logged call resets the mode buttons' menu.
  EXPECT_EQ(log.back(), "opt_menu 7");
}

TEST(Dialog7FormTest, TypedPositionsGoLiveAndRepaint) {
  test::QtApp();
  kosmcalc::model::Project project;
  project.Conditions.PositionName[0] = "A";
  project.Conditions.PositionX[0] = 3.2504;
  project.Counts.PositionCount = 1;
  std::vector<std::string> log;
  test::RecordingWindow window(&log);
  test::ModeButtonsLog modes(log);
  kosmcalc::dialogs::forms::Dialog7 dialog(project, window, modes, nullptr);
  ASSERT_TRUE(test::Activate(dialog));
  test::TypeIntoCell(*dialog.Qflg_KP, 2, 1, "法尻");
  test::TypeIntoCell(*dialog.Qflg_KP, 2, 2, "12.5");
  // Typing into the row after the last data row appends a position, so the count goes from 1 to 2.
  EXPECT_EQ(project.Counts.PositionCount, 2);
  EXPECT_EQ(project.Conditions.PositionName[1], "法尻");
  EXPECT_EQ(project.Conditions.PositionX[1], 12.5);
  EXPECT_EQ(project.Conditions.PositionX[0], 3.2504);
  // One repaint per typed cell.
  EXPECT_EQ(window.refreshes, 2);
  dialog.OKButton->click();
  EXPECT_EQ(project.Counts.PositionCount, 2);
}

}  // namespace
