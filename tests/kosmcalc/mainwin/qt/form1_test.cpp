/*
 * Drives the real main window offscreen through the Form1 fixture, with scripted message boxes,
 * programs and settings. The tests cover loading, menu captions, the mode buttons and their
 * palettes, the zoom buttons and zoom clicks on the picture, the pan bar, resizing, closing a
 * changed project and drawing the section. Each test acts as a user would and then reads back the
 * window's members, the shared view state, the settings store or the program folder.
 */
#include "kosmcalc/mainwin/qt/form1.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <cstdlib>
#include <fstream>

#include "kosmcalc/model/project_file.h"
#include "kosmcalc/model/snapshots.h"
#include "platform/file_dialog.h"
#include "tests/kosmcalc/mainwin/qt/form1_fixture.h"

namespace {

using kosmcalc::mainwin::qt::Form1;

using test::Form1Test;

TEST_F(Form1Test, LoadLeavesAnIdleUntitledWindow) {
  // Two leftover result files are made before loading: the load removes TNK.CSV but keeps
  // TNK1.CSV, and it writes KOSM_JKN.ORG.
  std::ofstream(folder.path() / "TNK.CSV") << "x";
  std::ofstream(folder.path() / "TNK1.CSV") << "x";
  form->Show();
  const auto& m = form->members();
  // Command mode, the previous mode and AUTO_SW all start at 0.
  EXPECT_EQ((std::vector<int>{m.cmd_mode, m.old_mode, m.AUTO_SW}), (std::vector<int>(3, 0)));
  EXPECT_EQ(form->windowTitle().toStdString(), "Kosmara Ver2.0 - 無題");
  EXPECT_EQ(form->dlg1.FileName(), "無題");
  EXPECT_EQ(splash.closes, 1);
  EXPECT_TRUE(form->t_dsp->isChecked());
  EXPECT_TRUE(form->opt_menu[7]->isChecked());
  EXPECT_FALSE(form->opt_menu[7]->isVisible());
  EXPECT_EQ(form->pic_gm->MousePointer(), 0);
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "KOSM_JKN.ORG"));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "TNK.CSV"));
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "TNK1.CSV"));
  EXPECT_TRUE(messages.lines.empty());
}

// The untitled project of a new run saves next to the last project, not in
// the program folder.
TEST_F(Form1Test, FileDialogsStartInTheFolderOfTheLastProject) {
  // The folder of the most recent file in the settings store becomes the folder the open dialog
  // starts in.
  settings.Put("Kosm_SUB", "Recent Files", "RecentFile1", "/site/a/embankment.KSM");
  form->Show();
  std::string folder_shown;
  platform::ScopedFileDialogAnswerer answer([&](const platform::FileDialogRequest& request) {
    folder_shown = request.folder;
    // Cancelling the dialog, so only the folder it was asked to show is recorded.
    return std::nullopt;
  });
  ClickToolbarButton(2);
  EXPECT_EQ(folder_shown, "/site/a");
}

TEST_F(Form1Test, MenusCarryTheirCaptions) {
  EXPECT_EQ(form->mnu_file->title().toStdString(), "ファイル");
  EXPECT_EQ(form->new_->text().toStdString(), "新規作成（&N）");
  EXPECT_EQ(form->end->text().toStdString(), "システムの終了");
  EXPECT_EQ(form->mnu_dsp->title().toStdString(), "表示");
  EXPECT_EQ(form->inp_menu[6]->text().toStdString(), "切り土");
  EXPECT_EQ(form->cal_tnk->text().toStdString(), "沈下計算");
  EXPECT_FALSE(form->cal_jkn->isVisible());
  EXPECT_EQ(form->toolbar_buttons[9]->toolTip().toStdString(), "拡大");
  EXPECT_EQ(form->opt_menu[5]->text().toStdString(), "切り土");
}

TEST_F(Form1Test, ModeButtonSetsTheModeOfItsPaletteAndItsPrompt) {
  form->Show();
  // A stand-in palette: the line palette's 追加 chosen at once.
  form->mode_forms().SetOpener([this](int index, QWidget*) {
    if (index != 2) return;
    form->modes().set_cmd_mode(kosmcalc::model::CMD_LINE_ADD);
    form->SetPanelText(1, "境界線追加＞始点～終点を指定してください　");
  });
  form->opt_menu[2]->click();
  // 3 is CMD_LINE_ADD, the mode set by the palette opener for index 2.
  EXPECT_EQ(form->members().cmd_mode, 3);
  EXPECT_EQ(form->PanelText(1), "境界線追加＞始点～終点を指定してください　");
  EXPECT_TRUE(form->opt_menu[2]->isChecked());
  // Mode button 7 returns to mode 0 and unchecks button 2.
  form->SelectModeButton(7);
  EXPECT_EQ(form->members().cmd_mode, 0);
  EXPECT_FALSE(form->opt_menu[2]->isChecked());
}

TEST_F(Form1Test, ModeButtonClosesAnOpenPalette) {
  form->Show();
  QWidget palette;
  palette.setWindowTitle("ブロック編集");
  palette.show();
  QWidget other;
  other.setWindowTitle("盛土情報の入力");
  other.show();
  // Only the window titled as the block-edit palette is closed; a window with another title stays
  // open.
  form->opt_menu[0]->click();
  EXPECT_FALSE(palette.isVisible());
  EXPECT_TRUE(other.isVisible());
}

TEST_F(Form1Test, ZoomButtonsPressAndFitReleases) {
  form->Show();
  OpenFixture("project_v6.KSM");
  // The zoom-in button sets command mode 1, shows the button pressed, sets mouse pointer 99 and
  // puts its prompt in panel 1.
  form->toolbar_buttons[9]->trigger();
  EXPECT_EQ(form->members().cmd_mode, 1);
  EXPECT_EQ(form->ButtonValue(9), 1);
  EXPECT_EQ(form->pic_gm->MousePointer(), 99);
  EXPECT_EQ(form->PanelText(1), "マウス左クリックで拡大　（解除：右クリック）");
  // Pressing button 10 releases button 9.
  form->toolbar_buttons[10]->trigger();
  EXPECT_EQ(form->ButtonValue(9), 0);
  EXPECT_EQ(form->ButtonValue(10), 1);
  // The fit button ends the zoom mode and releases all three buttons.
  form->toolbar_buttons[8]->trigger();
  EXPECT_EQ(form->members().cmd_mode, 0);
  EXPECT_EQ((std::vector<int>{form->ButtonValue(8), form->ButtonValue(9), form->ButtonValue(10)}),
            (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(form->pic_gm->MousePointer(), 0);
}

TEST_F(Form1Test, ZoomClickOnThePictureScalesTheView) {
  form->Show();
  OpenFixture("project_v6.KSM");
  const double fitted = view.ViewScale;
  form->b_dsp->trigger();
  QTest::mouseClick(form->pic_gm, Qt::LeftButton, {}, form->pic_gm->rect().center());
  // One left click in zoom mode multiplies the scale by 1.35. The tolerance is one millionth of
  // the fitted scale.
  EXPECT_NEAR(view.ViewScale, fitted * 1.35, fitted * 1e-6);
  // The right click ends the zoom mode but keeps the scale. Only the fit command brings back the
  // fitted scale.
  QTest::mouseClick(form->pic_gm, Qt::RightButton, {}, form->pic_gm->rect().center());
  EXPECT_EQ(form->members().cmd_mode, 0);
  form->a_dsp->trigger();
  EXPECT_DOUBLE_EQ(view.ViewScale, fitted);
}

TEST_F(Form1Test, PanBarMovesTheView) {
  form->Show();
  OpenFixture("project_v6.KSM");
  const double left = view.ViewXMin;
  form->hsb_gm->setValue(3);
  // The shift is 600 twips turned into section units by the scale, so it grows smaller as the view
  // zooms in.
  EXPECT_NEAR(view.ViewXMin, left + 600 / view.ViewScale, 1e-9);
  form->hsb_gm->setValue(100);
  // Values past the end are held to 99.
  EXPECT_EQ(form->hsb_gm->value(), 99);
}

TEST_F(Form1Test, ResizeSizesTheDrawingArea) {
  form->Show();
  form->resize(1000, 700);
  QApplication::processEvents();
  // The drawing area is the picture's size in twips, less 60 in each direction.
  EXPECT_EQ(view.PicWidth, form->pic_gm->WidthTwips() - 60);
  EXPECT_EQ(view.PicHeight, form->pic_gm->HeightTwips() - 60);
}

TEST_F(Form1Test, ClosingAChangedProjectAsksAndCancelKeepsTheWindow) {
  form->Show();
  project.Counts.PointCount = 1;
  messages.Script({ports::MessageAnswer::Cancel});
  // Cancel in the save prompt makes close() return false, and the window stays open.
  EXPECT_FALSE(form->close());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "検討条件が更新されています。保存しますか？");
  project.Counts.PointCount = 0;
  // With no points the project no longer counts as changed, so the second close asks nothing.
  EXPECT_TRUE(form->close());
  EXPECT_EQ(messages.shown.size(), 1u);
  // The unload saved the update-check setting.
  EXPECT_EQ(settings.GetSetting("Kosm_SUB", "Settings", "VerCheckFlag", ""), "False");
}

TEST_F(Form1Test, GrabShowsTheSection) {
  form->Show();
  OpenFixture("project_v6.KSM");
  QApplication::processEvents();
  const QImage grab = form->grab().toImage();
  // Something besides the black background is drawn on the picture.
  const QImage& picture = form->pic_gm->image();
  int lit = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) lit += picture.pixelColor(x, y) != Qt::black;
  }
  EXPECT_GT(lit, 100);
  // If KOSM_FRAME_GRAB names a file, the grabbed window is saved there to look at.
  if (const char* out = std::getenv("KOSM_FRAME_GRAB")) grab.save(out);
}

}  // namespace

namespace {

TEST_F(Form1Test, MouseOverThePictureReachesTheEditing) {
  form->Show();
  OpenFixture("project_v6.KSM");
  QTest::mouseMove(form->pic_gm, form->pic_gm->rect().center());
  // The cursor's section coordinates go to panel 2.
  EXPECT_FALSE(form->PanelText(2).empty());
  // The view's cursor x is set from the mouse, so it leaves its starting 0.
  EXPECT_NE(view.CursorX, 0);
}

}  // namespace
