// The section picture as the user sees it: after a zoom ended by a right
// click in the middle of a line chain and after a resize, the whole section
// is drawn, not the rubber band alone on black; a full drawing leaves no
// point highlight behind to come back at the next click.
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "kosmcalc/dialogs/qt/edit_palette_form.h"
#include "kosmcalc/dialogs/qt/point_table_form.h"
#include "kosmcalc/mode_form_opener.h"
#include "tests/kosmcalc/mainwin/qt/form1_fixture.h"
#include "tests/support/grid_user.h"

namespace {

class PictureTest : public test::Form1Test {
 protected:
  PictureTest() {
    dialogs = kosmcalc::ConnectDialogs(*form, project, picks);
    form->Show();
    QApplication::processEvents();
    OpenFixture("project_v6.KSM");  // points (0, 0), (30, 0), (30, -5), (0, -5)
    QApplication::processEvents();
    full_drawing = LitPixels();
  }

  // Mode button 境界線, then the palette's 追加.
  void StartAddingLines() {
    QTest::mouseClick(form->opt_menu[2], Qt::LeftButton);
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* palette = dynamic_cast<kosmcalc::dialogs::forms::EditPaletteForm*>(w);
          palette && palette->isVisible()) {
        QTest::mouseClick(palette->Option1[0], Qt::LeftButton);
      }
    }
    ASSERT_EQ(form->members().cmd_mode, kosmcalc::model::CMD_LINE_ADD);
  }
  // Pixels that differ between two pictures within radius pixels of at.
  static int ChangedNear(const QImage& a, const QImage& b, QPoint at, int radius) {
    int changed = 0;
    for (int y = at.y() - radius; y <= at.y() + radius; ++y) {
      for (int x = at.x() - radius; x <= at.x() + radius; ++x) {
        if (a.valid(x, y) && a.pixel(x, y) != b.pixel(x, y)) ++changed;
      }
    }
    return changed;
  }

  std::unique_ptr<kosmcalc::DialogConnections> dialogs;
  int full_drawing = 0;
};

TEST_F(PictureTest, ZoomEndedByRightClickDuringALineChainRedrawsTheSection) {
  ASSERT_GT(full_drawing, 1000);
  StartAddingLines();
  ClickAt(0, 0);  // the chain starts at point 1
  MoveTo(15, 2);
  const int status_height = form->stv_gm->height();
  const QSize picture_size = form->pic_gm->size();

  ClickToolbarButton(9);
  ClickAt(15, -2);
  ClickAt(15, -2, Qt::RightButton);
  EXPECT_EQ(form->members().cmd_mode, kosmcalc::model::CMD_LINE_ADD);
  QApplication::processEvents();
  MoveTo(20, -1);  // the band follows the mouse again
  QApplication::processEvents();

  // The prompts came and went without moving the picture's edges.
  EXPECT_EQ(form->stv_gm->height(), status_height);
  EXPECT_EQ(form->pic_gm->size(), picture_size);
  // The zoomed section is drawn whole: at least as much as the fitted one
  // shows, far more than a band.
  EXPECT_GT(LitPixels(), full_drawing / 2);
  EXPECT_EQ(form->members().old_mode, 0);
}

TEST_F(PictureTest, ResizeDuringALineChainRedrawsTheSection) {
  StartAddingLines();
  ClickAt(0, 0);
  MoveTo(15, 2);
  form->resize(form->width() + 120, form->height() + 80);
  QApplication::processEvents();
  MoveTo(20, -1);
  QApplication::processEvents();
  EXPECT_GT(LitPixels(), full_drawing / 2);

  // The band still follows the mouse and the chain still adds lines.
  ClickAt(30, -5);
  EXPECT_EQ(project.Counts.LineCount, 5);
  EXPECT_GT(LitPixels(), full_drawing / 2);
}

TEST_F(PictureTest, StatusBarKeepsItsHeightWhateverThePrompt) {
  const int height = form->stv_gm->height();
  for (const char* text : {"マウス左クリックで拡大　（解除：右クリック）", "", "NO: 1 X:   0.00"}) {
    form->SetPanelText(1, text);
    QApplication::processEvents();
    EXPECT_EQ(form->stv_gm->height(), height) << text;
  }
  // The prompt's Japanese text shows whole.
  for (QLabel* panel : form->stv_gm->findChildren<QLabel*>()) {
    EXPECT_GE(panel->contentsRect().height(), panel->fontMetrics().height());
  }
}

// Points typed into the boundary-point table beyond the part of the section
// shown come into sight.
TEST_F(PictureTest, PointsTypedOutsideTheViewRefitIt) {
  QTest::mouseClick(form->opt_menu[1], Qt::LeftButton);  // 境界点
  kosmcalc::dialogs::forms::EditPaletteForm* palette = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* p = dynamic_cast<kosmcalc::dialogs::forms::EditPaletteForm*>(w); p && p->isVisible())
      palette = p;
  }
  ASSERT_NE(palette, nullptr);
  bool typed = false;
  QTimer::singleShot(0, [&] {
    auto* table =
        dynamic_cast<kosmcalc::dialogs::forms::Dialog0*>(QApplication::activeModalWidget());
    ASSERT_NE(table, nullptr);
    test::Activate(*table);
    // The palette that opened it may still take the activation first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == table; }));
    test::TypeIntoCell(*table->Qflg_NB, 5, 1, "200");
    test::TypeIntoCell(*table->Qflg_NB, 5, 2, "40");
    typed = project.Counts.PointCount == 5;
    QTest::mouseClick(table->OKButton, Qt::LeftButton);
  });
  QTest::mouseClick(palette->Option1[0], Qt::LeftButton);  // 一覧表編集
  EXPECT_TRUE(typed);
  EXPECT_FALSE(kosmcalc::mainwin::PointsOutsideView(project, view));
  const QPoint far = PixelOf(200, 40);
  EXPECT_TRUE(form->pic_gm->rect().contains(far));
}

TEST_F(PictureTest, AFullDrawingLeavesNoHighlightForTheNextClick) {
  ClickAt(0, 0);  // highlights point 1
  EXPECT_EQ(picks.PickedIndex, 0);
  form->a_dsp->trigger();  // 表示 > 全体: a full drawing
  QApplication::processEvents();
  const QImage before = form->pic_gm->image().copy();

  ClickAt(30, -5);  // point 3
  QApplication::processEvents();
  const QImage after = form->pic_gm->image();
  EXPECT_EQ(picks.PickedIndex, 2);
  EXPECT_GT(ChangedNear(before, after, PixelOf(30, -5), 6), 0);
  EXPECT_EQ(ChangedNear(before, after, PixelOf(0, 0), 6), 0);
  EXPECT_EQ(form->PanelText(1), "NO: 3 X:  30.00 Y:  -5.00");

  // A click elsewhere takes the highlight of point 3 away again.
  ClickAt(0, -5);
  QApplication::processEvents();
  EXPECT_EQ(ChangedNear(before, form->pic_gm->image(), PixelOf(30, -5), 6), 0);
}

}  // namespace
