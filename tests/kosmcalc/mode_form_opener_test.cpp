// The soil-constants and surface-load dialogs opened from the running main
// window where a user finds them, and what their OK stores.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTableWidget>
#include <filesystem>

#include "platform/qt_message_box.h"
#include "tests/kosmcalc/window_fixture.h"

namespace {

class OpenedFromTheWindow : public test::WindowFixture {
 protected:
  OpenedFromTheWindow() {
    project.Counts.SoilBlockCount = 2;
    project.SoilBlocks[0].Name = "砂層";
    project.SoilProps[0].SoilType = 1;
    project.SoilBlocks[1].Name = "粘土層";
  }
};

TEST_F(OpenedFromTheWindow, LoadButtonOpensTheSurfaceLoadsAndOkStoresThem) {
  form->modes().set_cmd_mode(kosmcalc::model::CMD_LINE_ADD);
  bool seen = false;
  test::WhenModal([&](QWidget* dialog) {
    seen = dialog->objectName() == "Dialog12";
    test::TypeRows(test::Grid(dialog, "Qflg_OK"), {{"-20", "0", "20", "0", "50", "1"}});
    test::TypeRows(test::Grid(dialog, "Qflg_SK"), {{"5", "0", "100", "2"}});
    QTest::mouseClick(test::Button(dialog, "OKButton"), Qt::LeftButton);
  });
  ClickModeButton(4);
  EXPECT_TRUE(seen);
  EXPECT_EQ(project.Counts.StripLoadCount, 1);
  EXPECT_EQ(project.StripLoads[0].X1, -20);
  EXPECT_EQ(project.StripLoads[0].Value, 50);
  EXPECT_EQ(project.Counts.PointLoadCount, 1);
  EXPECT_EQ(project.PointLoads[0].X2, 5);
  EXPECT_EQ(project.PointLoads[0].Stage, 2);
  // Closing selected the hidden mode button: idle mode.
  EXPECT_TRUE(form->opt_menu[7]->isChecked());
  EXPECT_EQ(form->members().cmd_mode, 0);
}

TEST_F(OpenedFromTheWindow, BlockPaletteOpensTheSoilConstantsAndOkKeepsTheCurves) {
  ClickModeButton(3);
  QWidget* palette = Palette("ブロック編集");
  ASSERT_NE(palette, nullptr);
  bool seen = false;
  test::WhenModal([&](QWidget* dialog) {
    seen = dialog->objectName() == "Dialog5";
    auto* selector = dialog->findChild<QTableWidget*>("Qflg_YD");
    ASSERT_NE(selector, nullptr);
    ASSERT_EQ(selector->rowCount(), 1);  // the clay layer only
    test::ClickCell(*selector, 0, 4);    // LogCv-LogP
    test::TypeRows(test::Grid(dialog, "Qflg_GD"), {{"40", "100"}, {"400", "60"}});
    QTest::mouseClick(test::Button(dialog, "OKButton"), Qt::LeftButton);
  });
  ClickPaletteButton(palette, 6);
  EXPECT_TRUE(seen);
  const auto& cv = project.LogCvCurves[1];
  ASSERT_EQ(cv.Count, 2);
  EXPECT_DOUBLE_EQ(cv.P[1], 40);  // 400 kN/m2 in units of 10 kN/m2
  EXPECT_EQ(cv.V[1], 60);
  EXPECT_EQ(project.LogCvCurves[0].Count, 0);
  // The palette stays open with no button selected.
  EXPECT_TRUE(palette->isVisible());
  for (auto* button : palette->findChildren<QRadioButton*>()) EXPECT_FALSE(button->isChecked());
}

// The calculation's options dialog closed by its close box after its
// "計算" refused a leave period: nothing runs, nothing is stored, as after
// "ｷｬﾝｾﾙ".
TEST_F(OpenedFromTheWindow, TheOptionsDialogsCloseBoxCancelsTheCalculation) {
  std::vector<std::string> told;
  platform::ScopedMessageAnswerer answerer{[&](const ports::Message& m) {
    told.push_back(m.text);
    return ports::MessageAnswer::Ok;
  }};
  test::WhenModal([](QWidget* dialog) {
    auto* days = dialog->findChild<QLineEdit*>("txt_dg12_0");
    ASSERT_NE(days, nullptr);
    QTest::mouseClick(days, Qt::LeftButton);
    QTest::keyClick(days, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(days, "40000");
    QTest::mouseClick(test::Button(dialog, "OKButton"), Qt::LeftButton);
    ASSERT_TRUE(dialog->isVisible());
    dialog->close();  // the close box
  });
  ClickToolbar(5);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("40000"), std::string::npos);
  EXPECT_TRUE(process.runs.empty());
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "CAL_TNK.DAT"));
  EXPECT_EQ(project.Conditions.LeavePeriodDays, 1000);
  EXPECT_EQ(form->members().cmd_mode, 0);
}

}  // namespace
