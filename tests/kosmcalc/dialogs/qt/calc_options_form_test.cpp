/*
 * Tests the calculation options dialog Dialog13 and its wrapper CalcOptionsDialog, which runs it
 * modally over a CalcConditions and a window. OK copies the text boxes, radio buttons, combo boxes
 * and check boxes into the conditions and records nothing on the window. Cancel, the close box and
 * Escape each leave the conditions as they were, with LeavePeriodDays still 1000. Each of them
 * also records exactly one window line, cmd_mode -1, which cancels the run. Text boxes left
 * untouched give back the stored value rather than its rounded display.
 */
#include "kosmcalc/dialogs/qt/calc_options_form.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "tests/kosmcalc/dialogs/qt/qt_app.h"
#include "tests/kosmcalc/support/recording_window.h"

namespace {

using kosmcalc::dialogs::forms::Dialog13;
using kosmcalc::model::CalcConditions;

TEST(Dialog13FormTest, ShowsTheResetOptions) {
  CalcConditions conditions;
  test::RecordingWindow window;
  QWidget owner;
  Dialog13 dialog(conditions, window, &owner);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "沈下量・沈下時間の予測");
  EXPECT_EQ(dialog.OKButton->text(), "計算");
  EXPECT_EQ(dialog.CancelButton->text(), "ｷｬﾝｾﾙ");
  EXPECT_EQ(dialog.Frame1->title(), "沈下量");
  EXPECT_EQ(dialog.cmb_dg12[0]->currentText(), "P=√(P0*(P0+ΔP))");
  EXPECT_EQ(dialog.cmb_dg12[1]->itemText(0), "P=P0+ΔP/2");
  EXPECT_EQ(dialog.txt_dg12[0]->text(), "1000");
  EXPECT_EQ(dialog.txt_dg12[1]->text(), "1.000");
  EXPECT_TRUE(dialog.chk_dg12[0]->isChecked());
  EXPECT_TRUE(dialog.chk_dg12[1]->isChecked());
  EXPECT_FALSE(dialog.chk_dg12[2]->isChecked());
  EXPECT_TRUE(dialog.kirido[0]->isChecked());
  EXPECT_TRUE(dialog.opt_dg12[0]->isChecked());
  // The form size is given in twips at 15 per pixel: 6945 / 15 = 463 and 5940 / 15 = 396.
  EXPECT_EQ(dialog.size(), QSize(463, 396));  // 6945 x 5940 twips
  // Focus on OK is checked only when the window is active, since a display may not activate it.
  EXPECT_TRUE(dialog.OKButton->hasFocus() || !dialog.isActiveWindow());

  // With DIALOG13_PNG set, the rendered dialog is also saved to that path as a picture.
  if (const char* png = std::getenv("DIALOG13_PNG")) dialog.grab().save(png);
}

TEST(Dialog13FormTest, OkStoresTheControls) {
  CalcConditions conditions;
  test::RecordingWindow window;
  Dialog13 dialog(conditions, window, nullptr);
  dialog.txt_dg12[0]->setText("14");
  dialog.txt_dg12[1]->setText("0.25");
  // Index 1 of kirido and of opt_dg12 become CutStressRule 1 and TimeMode 1, and chk_dg12[6]
  // becomes EmbNameLabels 1.
  dialog.kirido[1]->setChecked(true);
  dialog.opt_dg12[1]->setChecked(true);
  dialog.cmb_dg12[0]->setCurrentIndex(0);
  dialog.chk_dg12[6]->setChecked(true);
  dialog.OKButton->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(conditions.LeavePeriodDays, 14);
  EXPECT_DOUBLE_EQ(conditions.ResidualSettlement, 0.25);
  EXPECT_EQ(conditions.CutStressRule, 1);
  EXPECT_EQ(conditions.TimeMode, 1);
  EXPECT_EQ(conditions.MvPressureRule, 0);
  // CvPressureRule is 1 even though cmb_dg12[1] was not touched, which shows the dialog stores
  // every control on OK and not just those that changed.
  EXPECT_EQ(conditions.CvPressureRule, 1);
  EXPECT_EQ(conditions.EmbNameLabels, 1);
  // An accepted OK leaves the window alone; only the cancelling ways write cmd_mode -1.
  EXPECT_TRUE(window.lines.empty());
}

TEST(Dialog13FormTest, CancelStoresNothingAndCancelsTheRun) {
  CalcConditions conditions;
  test::RecordingWindow window;
  kosmcalc::dialogs::forms::CalcOptionsDialog port(conditions, window, nullptr);
  // ShowModal blocks in its own event loop, so this zero-delay timer fires inside it and finds the
  // dialog by object name, as the wrapper does not expose the form.
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QLineEdit*>("txt_dg12_0")->setText("5");
    dialog->findChild<QPushButton*>("CancelButton")->click();
  });
  port.ShowModal();
  // The 5 typed into the days box is thrown away, so the default 1000 remains.
  EXPECT_EQ(conditions.LeavePeriodDays, 1000);
  EXPECT_EQ(window.lines, std::vector<std::string>{"cmd_mode -1"});
}

// The close box is "ｷｬﾝｾﾙ": the run never goes on with options other than
// those the boxes show.
TEST(Dialog13FormTest, CloseBoxStoresNothingAndCancelsTheRun) {
  CalcConditions conditions;
  test::RecordingWindow window;
  Dialog13 dialog(conditions, window, nullptr);
  dialog.show();
  dialog.txt_dg12[0]->setText("5");
  // Closing the window takes the same path as Cancel.
  dialog.close();
  EXPECT_EQ(conditions.LeavePeriodDays, 1000);
  EXPECT_EQ(window.lines, std::vector<std::string>{"cmd_mode -1"});
}

// Escape is the "ｷｬﾝｾﾙ" button: the run is cancelled, not started.
TEST(Dialog13FormTest, EscapeCancelsTheRun) {
  CalcConditions conditions;
  test::RecordingWindow window;
  kosmcalc::dialogs::forms::CalcOptionsDialog port(conditions, window, nullptr);
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* days = dialog->findChild<QLineEdit*>("txt_dg12_0");
    QTest::mouseClick(days, Qt::LeftButton);
    QTest::keyClicks(days, "5");
    // Escape is sent to the focused days box just after typing, so the edit in progress must not
    // be stored.
    QTest::keyClick(days, Qt::Key_Escape);
  });
  port.ShowModal();
  EXPECT_EQ(conditions.LeavePeriodDays, 1000);
  EXPECT_EQ(window.lines, std::vector<std::string>{"cmd_mode -1"});
}

// A residual settlement shown with three decimals keeps its fourth when its
// box was not touched; a typed one is stored as typed.
TEST(Dialog13FormTest, UntouchedTextsKeepTheStoredValues) {
  CalcConditions conditions;
  // A stored 0.0125 displays as 0.013; an OK that reads the box back would store 0.013.
  conditions.ResidualSettlement = 0.0125;
  test::RecordingWindow window;
  {
    Dialog13 dialog(conditions, window, nullptr);
    EXPECT_EQ(dialog.txt_dg12[1]->text(), "0.013");
    dialog.OKButton->click();
  }
  EXPECT_EQ(conditions.ResidualSettlement, 0.0125);
  Dialog13 dialog(conditions, window, nullptr);
  dialog.show();
  QTest::mouseClick(dialog.txt_dg12[1], Qt::LeftButton);
  // Ctrl+A selects the whole text so the keys replace it, and the padded " 0.025 " must still read
  // as 0.025.
  QTest::keyClick(dialog.txt_dg12[1], Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(dialog.txt_dg12[1], " 0.025 ");  // blanks around count for nothing
  dialog.OKButton->click();
  EXPECT_EQ(conditions.ResidualSettlement, 0.025);
}

}  // namespace
