#include "kosmcalc/dialogs/qt/dxf_scale_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "tests/kosmcalc/dialogs/qt/qt_app.h"

namespace {

using kosmcalc::dialogs::forms::Dialog;

const kosmcalc::model::DxfExtentLabels kExtents{"800", "250", "-100", "0"};

TEST(DxfScaleFormTest, ShowsTheExtentsAndStartingBoxes) {
  Dialog dialog(kExtents);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "倍率指定");
  EXPECT_EQ(dialog.parentWidget(), nullptr);
  EXPECT_EQ(dialog.Label2->text(), "800");
  EXPECT_EQ(dialog.Label6->text(), "0");
  EXPECT_EQ(dialog.Text1->text(), "1.000");
  EXPECT_EQ(dialog.Text2->text(), "0.000");
  EXPECT_EQ(dialog.Label23->text(), "");
  EXPECT_EQ(dialog.Label25->text(), "DXFオリジナル座標");
  EXPECT_EQ(dialog.Label26->text(), "倍率変更、オフセット後の座標");
  EXPECT_EQ(dialog.Command1->text(), "更新");
  EXPECT_EQ(dialog.CancelButton->text(), "ｷｬﾝｾﾙ");
}

TEST(DxfScaleFormTest, UpdateShowsConvertedExtentsAndOkAnswers) {
  Dialog dialog(kExtents);
  dialog.Text1->setText("0.001");
  dialog.Text2->setText("10");
  dialog.Command1->click();
  EXPECT_EQ(dialog.Label23->text(), "10.800");
  EXPECT_EQ(dialog.Label22->text(), "0.250");
  EXPECT_EQ(dialog.Label20->text(), "9.900");
  EXPECT_EQ(dialog.Label19->text(), "0.000");
  dialog.OKButton->click();
  ASSERT_TRUE(dialog.answer().has_value());
  EXPECT_DOUBLE_EQ(dialog.answer()->Scale, 0.001);
  EXPECT_DOUBLE_EQ(dialog.answer()->XOffset, 10.0);
  EXPECT_DOUBLE_EQ(dialog.answer()->YOffset, 0.0);
}

TEST(DxfScaleFormTest, LeavingABoxTidiesItsNumber) {
  Dialog dialog(kExtents);
  dialog.Text1->setText("abc");
  dialog.Text3->setText("-2.5");
  QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(dialog.Text1, &leave);
  QCoreApplication::sendEvent(dialog.Text3, &leave);
  EXPECT_EQ(dialog.Text1->text(), "abc");  // no number: left as typed, for OK to refuse
  EXPECT_EQ(dialog.Text3->text(), "-2.500");
}

TEST(DxfScaleFormTest, CancelAnswersNothing) {
  kosmcalc::dialogs::forms::DxfScaleDialog port;
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QLineEdit*>("Text1")->setText("2");
    dialog->findChild<QPushButton*>("Command1")->click();
    dialog->findChild<QPushButton*>("CancelButton")->click();
  });
  EXPECT_FALSE(port.Show(kExtents).has_value());
}

}  // namespace
