/*
 * Tests the DXF scale dialog, which shows a drawing's original extents and asks for a scale and X
 * and Y offsets. Update shows the extents after the transform, each as value × scale + offset. OK
 * gives an answer holding the parsed numbers, and Cancel gives none. The wrapper DxfScaleDialog
 * runs the form modally and returns that answer. ImportDxf uses it when a scripted converter has
 * written a DXF file, and the imported points must match the numbers exactly as typed.
 */
#include "kosmcalc/dialogs/qt/dxf_scale_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "common/line_file.h"
#include "kosmcalc/model/dxf_import.h"
#include "tests/kosmcalc/dialogs/qt/qt_app.h"
#include "tests/kosmcalc/model/custom_dxf_text.h"
#include "tests/kosmcalc/support/recording_window.h"
#include "tests/support/grid_user.h"
#include "tests/support/scripted_message_box.h"
#include "tests/support/scripted_process.h"
#include "tests/support/temp_folder.h"

namespace {

using kosmcalc::dialogs::forms::Dialog;

// The labels are 800 and -100 for X and 250 and 0 for Y, as the Update test's numbers show.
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
  // With scale 0.001 and X offset 10: 800 × 0.001 + 10 = 10.800 and -100 × 0.001 + 10 = 9.900,
  // while Y gives 250 × 0.001 = 0.250 and 0 × 0.001 = 0.000.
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
  dialog.Text2->setText("0.1234");
  dialog.Text3->setText("-2.5");
  // A synthetic focus-out event makes each box tidy its text without needing a shown window.
  QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(dialog.Text1, &leave);
  QCoreApplication::sendEvent(dialog.Text2, &leave);
  QCoreApplication::sendEvent(dialog.Text3, &leave);
  EXPECT_EQ(dialog.Text1->text(), "abc");     // no number: left as typed, for OK to refuse
  EXPECT_EQ(dialog.Text2->text(), "0.1234");  // "0.123" would be another number
  EXPECT_EQ(dialog.Text3->text(), "-2.500");
}

// A drawing imported through the dialog on screen: the scale and the
// offsets typed through real keys, OK clicked at once, are applied as they
// were typed. A line from (60, 10) to (0, 0) scaled by 0.1234 ends at
// 60 × 0.1234 = 7.404 (not 60 × 0.123 = 7.38); an offset of 0.1234 adds
// 0.1234.
TEST(DxfScaleFormTest, AnImportAppliesTheScaleAndOffsetsAsTyped) {
  struct Case {
    const char* scale;
    const char* x_offset;
    double x, y;  // the point imported at (60, 10)
  };
  const Case cases[] = {
      {"0.1234", "0", 7.404, 1.234},
      {"1", "0.1234", 60.1234, 10},
      {"0.0004", "0", 0.024, 0.004},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scale) + " " + c.x_offset);
    test::TempFolder folder;
    test::ScriptedProcess converter;
    // The scripted converter writes a custom.dxf holding one LINE from (60, 10) to (0, 0) into the
    // run folder, which gives the import two boundary points.
    converter.on_run = [](const ports::ProgramRun& run) {
      ASSERT_TRUE(common::WriteFileBytes(run.folder / "custom.dxf",
                                         test::EntitiesFile("0 LINE 10 60 20 10 11 0 21 0")));
    };
    test::ScriptedMessageBox messages;
    test::RecordingWindow window;
    kosmcalc::dialogs::forms::DxfScaleDialog scale_dialog;
    // The timer fires inside the modal loop that ImportDxf starts through scale_dialog, then types
    // into the boxes and clicks OK with no focus change in between.
    QTimer::singleShot(0, [&] {
      auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      ASSERT_TRUE(test::Activate(*dialog));
      test::TypeIntoBox(*dialog->Text1, QString::fromUtf8(c.scale));
      test::TypeIntoBox(*dialog->Text2, QString::fromUtf8(c.x_offset));
      QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
    });
    auto project = std::make_unique<kosmcalc::model::Project>();
    kosmcalc::model::ImportDxf(*project, folder.path(), "/data/section.dxf",
                               {converter, messages, window, scale_dialog});
    // Two points, one for each end of the single line.
    ASSERT_EQ(project->Counts.PointCount, 2);
    EXPECT_DOUBLE_EQ(project->BoundaryPoints[0].X, c.x);
    // For scale 0.0004 the point lands at 60 × 0.0004 = 0.024 and 10 × 0.0004 = 0.004, which a box
    // rounded to three decimals (0.000) would lose.
    EXPECT_DOUBLE_EQ(project->BoundaryPoints[0].Y, c.y);
    EXPECT_TRUE(messages.shown.empty());
  }
}

TEST(DxfScaleFormTest, CancelAnswersNothing) {
  kosmcalc::dialogs::forms::DxfScaleDialog port;
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QLineEdit*>("Text1")->setText("2");
    // Update runs before Cancel, so a 2 already applied in the preview still yields no answer.
    dialog->findChild<QPushButton*>("Command1")->click();
    dialog->findChild<QPushButton*>("CancelButton")->click();
  });
  EXPECT_FALSE(port.Show(kExtents).has_value());
}

}  // namespace
