#include "kosmcalc/dialogs/qt/consolidation_curves_form.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "kosmcalc/dialogs/qt/sand_curve_table_form.h"
#include "kosmcalc/model/project_file.h"
#include "tests/support/grid_user.h"
#include "tests/support/qt_app.h"
#include "tests/support/scripted_message_box.h"
#include "tests/support/temp_folder.h"

namespace {

using kosmcalc::dialogs::forms::Dialog5;
using kosmcalc::dialogs::forms::Dialog8;
using kosmcalc::model::Project;

// Whole curve tables, every slot.
bool Same(const kosmcalc::model::CurveTables& a, const kosmcalc::model::CurveTables& b) {
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].Count != b[i].Count || a[i].P != b[i].P || a[i].V != b[i].V) return false;
  return true;
}

constexpr int kE = 2;
constexpr int kMv = 3;
constexpr int kCv = 4;

// Two clay layers around a sand layer; the first clay has an e-LogP curve
// of two points at 98.123456 and 196.2 kN/m2 (stored 9.8123456 and 19.62).
class Dialog5FormTest : public testing::Test {
 protected:
  Dialog5FormTest() {
    test::QtApp();
    project->Counts.SoilBlockCount = 3;
    const char* names[] = {"粘土A", "砂", "粘土B"};
    for (int i = 0; i < 3; ++i) {
      project->SoilBlocks[i].Name = names[i];
      project->SoilProps[i].SoilType = i == 1 ? 1 : 0;
    }
    auto& e = project->ELogPCurves[0];
    e.Count = 2;
    e.P = {9.8123456, 19.62};
    e.V = {1.5, 1.25};
    opened = std::make_unique<Project>(*project);
    Open();
  }

  void Open() {
    dialog = std::make_unique<Dialog5>(*project, folder.path(), messages, nullptr);
    EXPECT_TRUE(test::Activate(*dialog));
  }
  // The user clicks selector cell (row, col) as the grid counts them.
  void Choose(int row, int col) {
    test::ClickCell(*dialog->Qflg_YD, row - 1, col);
    test::SettleEvents();
  }
  void Type(int row, int col, const QString& text) {
    test::TypeIntoCell(*dialog->Qflg_GD, row, col, text);
  }
  std::string Lbl1() const { return dialog->Picture1->lbl_1->text().toStdString(); }

  test::TempFolder folder;
  test::ScriptedMessageBox messages;
  std::unique_ptr<Project> project = std::make_unique<Project>();
  std::unique_ptr<Project> opened;
  std::unique_ptr<Dialog5> dialog;
};

TEST_F(Dialog5FormTest, ChoosingACurveLoadsItAndTypingStoresIt) {
  EXPECT_EQ(dialog->windowTitle().toStdString(), "土質定数の入力");
  EXPECT_EQ(dialog->cmd_dg5->text().toStdString(), "砂のe-LogP曲線");
  EXPECT_EQ(dialog->Qflg_YD->rowCount(), 2);
  EXPECT_EQ(dialog->Qflg_YD->TextMatrix(2, 1), "粘土B");

  // Nothing chosen: the point table takes no typing and the chart shows
  // the pressure grid only.
  EXPECT_FALSE(dialog->Qflg_GD->isEnabled());
  test::ClickCell(*dialog->Qflg_GD, 1, 1);
  EXPECT_NE(QApplication::focusWidget(), dialog->Qflg_GD->view());
  EXPECT_EQ(project->ELogPCurves[0].Count, 2);
  EXPECT_TRUE(dialog->Picture1->LastPicture().markers.empty());
  EXPECT_EQ(dialog->Picture1->LastPicture().texts.size(), 4u);

  Choose(1, kE);
  EXPECT_TRUE(dialog->Qflg_GD->isEnabled());
  EXPECT_EQ(dialog->Qflg_GD->TextMatrix(1, 1), "98.123");
  EXPECT_EQ(dialog->Qflg_GD->TextMatrix(2, 2), "1.250");
  EXPECT_EQ(dialog->Picture1->LastPicture().markers.size(), 2u);
  EXPECT_EQ(Lbl1(), "ｅ");
  EXPECT_EQ(dialog->Qflg_YD->item(0, kE)->background().color(), QColor(0, 255, 0));

  Type(3, 1, "400");
  Type(3, 2, "1.1");
  const auto& e = project->ELogPCurves[0];
  EXPECT_EQ(e.Count, 3);
  EXPECT_DOUBLE_EQ(e.P[2], 40);
  EXPECT_EQ(e.V[2], 1.1);
  EXPECT_EQ(e.P[0], 9.8123456);  // untouched: not re-read from "98.123"
  EXPECT_EQ(dialog->Picture1->LastPicture().markers.size(), 3u);

  // The third clay-layer row is the third block; its empty Mv curve draws
  // the Mv grid but leaves the title as it was.
  Choose(2, kMv);
  EXPECT_EQ(dialog->Qflg_YD->item(0, kE)->background().color(), QColor(255, 255, 255));
  EXPECT_EQ(dialog->logic().rw(), 3);
  EXPECT_EQ(dialog->Qflg_GD->LastDataRow(), 0);
  EXPECT_EQ(dialog->Qflg_GD->TextMatrix(0, 2), "Mv (m2/kN)");
  EXPECT_EQ(dialog->Picture1->txt_y->text().toStdString(), "0.10");
  EXPECT_EQ(Lbl1(), "ｅ");
  Type(1, 1, "98.1");
  Type(1, 2, "0.005");
  EXPECT_DOUBLE_EQ(project->LogMvCurves[2].V[0], 0.05);
  EXPECT_EQ(Lbl1(), "LogMv");
  EXPECT_EQ(dialog->Qflg_YD->TextMatrix(2, kMv), "○");

  dialog->OKButton->click();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(project->ELogPCurves[0].Count, 3);
  EXPECT_EQ(project->LogMvCurves[2].Count, 1);
}

// Rows emptied with Delete are no points: among the others the curve closes
// up over them, at the end they are no points either (the rows stay in the
// table while it is open), and the chart draws what the curve then holds.
TEST_F(Dialog5FormTest, EmptiedRowsAreNoPointsOfTheCurveOrTheChart) {
  Choose(1, kE);
  Type(3, 1, "400");
  Type(3, 2, "1.1");
  auto empty_row = [this](int row) {
    test::SelectCells(*dialog->Qflg_GD, row, 1, row, 2);
    test::PressKey(Qt::Key_Delete);
    test::SettleEvents();
  };

  const auto& e = project->ELogPCurves[0];
  empty_row(2);
  EXPECT_EQ(dialog->Qflg_GD->LastDataRow(), 3);
  EXPECT_EQ(e.Count, 2);
  EXPECT_EQ(e.P[0], 9.8123456);
  EXPECT_DOUBLE_EQ(e.P[1], 40);
  EXPECT_EQ(e.V[1], 1.1);
  EXPECT_EQ(dialog->Picture1->LastPicture().markers.size(), 2u);
  empty_row(3);
  EXPECT_EQ(dialog->Qflg_GD->LastDataRow(), 3);
  EXPECT_EQ(e.Count, 1);
  EXPECT_EQ(dialog->Picture1->LastPicture().markers.size(), 1u);
  EXPECT_EQ(dialog->Qflg_YD->TextMatrix(1, kE), "○");
}

// Where a chart text's glyphs fall on screen, pixels: the paint puts its
// baseline at the text's top plus the font's ascent.
QRectF ScreenInk(const QFont& font, const kosmcalc::dialogs::ChartText& t) {
  const QFontMetricsF metrics(font);
  const QString text = QString::fromStdString(t.text);
  const QString glyphs = text.trimmed();
  const double lead = metrics.horizontalAdvance(text.left(text.indexOf(glyphs)));
  return metrics.tightBoundingRect(glyphs).translated(t.x / 15 + lead, t.y / 15 + metrics.ascent());
}

// Each curve kind as the user chooses it, at the maxima it comes with: no
// two labels touch in the box's font (the Mv label 0.0001 ran into the
// pressure label 1 at the origin and read "0.00011"), and the top ordinate
// label lies wholly under txt_y, the last pressure label under txt_x.
TEST_F(Dialog5FormTest, ChartLabelsNeitherTouchNorPeepOutOfTheAxisBoxes) {
  for (const int kind : {kE, kMv, kCv}) {
    Choose(1, kind);
    const auto& picture = dialog->Picture1->LastPicture();
    const QFont font = dialog->Picture1->font();
    ASSERT_GE(picture.texts.size(), 8u) << kind;
    std::vector<QRectF> inks;
    for (const auto& t : picture.texts) inks.push_back(ScreenInk(font, t));
    for (std::size_t i = 0; i < inks.size(); ++i)
      for (std::size_t j = i + 1; j < inks.size(); ++j)
        EXPECT_FALSE(inks[i].adjusted(-1, -1, 1, 1).intersects(inks[j]))
            << "kind " << kind << ": \"" << picture.texts[i].text << "\" and \""
            << picture.texts[j].text << "\"";
    // The pressure labels come first (1, 10, 100, 1000), the top ordinate
    // label last.
    EXPECT_TRUE(QRectF(dialog->Picture1->txt_x->geometry()).contains(inks[3])) << kind;
    EXPECT_TRUE(QRectF(dialog->Picture1->txt_y->geometry()).contains(inks.back()))
        << "kind " << kind << ": " << picture.texts.back().text;
  }
}

// Reached with Tab, the selector has a current cell (a name cell, which
// loads nothing), so the arrow keys choose a curve without a click.
TEST_F(Dialog5FormTest, TheSelectorReachedByTabTakesTheArrowKeys) {
  QWidget* selector = dialog->Qflg_YD;
  for (int i = 0; i < 6 && QApplication::focusWidget() != selector; ++i)
    test::PressKey(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), selector);
  EXPECT_EQ(dialog->Qflg_YD->Row(), 1);
  EXPECT_EQ(dialog->Qflg_GD->LastDataRow(), 0);
  test::PressKey(Qt::Key_Right);
  test::SettleEvents();
  EXPECT_EQ(dialog->Qflg_YD->Col(), kE);
  EXPECT_EQ(dialog->Qflg_GD->TextMatrix(2, 2), "1.250");
  test::PressKey(Qt::Key_Down);
  test::SettleEvents();
  EXPECT_EQ(dialog->logic().rw(), 3);
}

TEST_F(Dialog5FormTest, ANameCellStopsTheStoreAndLocksTheTable) {
  Choose(1, kCv);
  Type(1, 1, "40");
  Type(1, 2, "0");
  Choose(1, 1);
  EXPECT_FALSE(dialog->Qflg_GD->isEnabled());
  EXPECT_EQ(dialog->Qflg_GD->TextMatrix(1, 1), "40");  // still showing the Cv curve
  test::ClickCell(*dialog->Qflg_GD, 1, 2);
  EXPECT_NE(QApplication::focusWidget(), dialog->Qflg_GD->view());
  test::TypeKeys("99");
  test::PressKey(Qt::Key_Return);
  test::SettleEvents();
  EXPECT_EQ(project->LogCvCurves[0].V[0], 0);
  EXPECT_TRUE(dialog->Picture1->LastPicture().markers.empty());  // no kind, no points
}

TEST_F(Dialog5FormTest, AxisBoxesRedrawWhileFocusedAndAreRemembered) {
  Choose(1, kE);
  test::TypeIntoBox(*dialog->Picture1->txt_y, "3");
  EXPECT_EQ(project->ChartYMax[0], 3);
  // Whole-number lines 0..3 and their labels after the four pressure ones.
  EXPECT_EQ(dialog->Picture1->LastPicture().texts.back().text, " 3");
  // Typed over, in the same visit to the box, with a text refused for e:
  // not drawn, and the maximum is the one the box was entered with, as it
  // is for a text whose keys passed through numbers on the way ("12abc").
  test::TypeIntoBox(*dialog->Picture1->txt_y, "0.5");
  EXPECT_EQ(project->ChartYMax[0], 6);
  EXPECT_EQ(dialog->Picture1->txt_y->text().toStdString(), "0.5");
  test::TypeIntoBox(*dialog->Picture1->txt_y, "3");
  EXPECT_EQ(project->ChartYMax[0], 3);
  test::TypeIntoBox(*dialog->Picture1->txt_x, "500");
  EXPECT_EQ(project->ChartXMax[0], 500);
  Choose(1, kCv);
  EXPECT_EQ(dialog->Picture1->txt_x->text().toStdString(), "1000");
  Choose(1, kE);
  EXPECT_EQ(dialog->Picture1->txt_x->text().toStdString(), "500");
  EXPECT_EQ(dialog->Picture1->txt_y->text().toStdString(), "3");
}

// Cancel, Escape and the close box put the three curve tables back exactly,
// while sand curves confirmed in the sand-curve dialog stay.
TEST_F(Dialog5FormTest, EveryWayButOkRestoresTheCurves) {
  // One sand point per class (10 kN/m2), so the pressure typed over it
  // leaves whole points.
  for (auto* p : {project.get(), opened.get()})
    for (auto& sand : p->SandCurves) {
      sand.Count = 1;
      sand.P[0] = 10;
      sand.V[0] = 1.0;
    }
  for (int way = 0; way < 3; ++way) {
    if (way > 0) {
      *project = *opened;
      Open();
    }
    Choose(1, kE);
    Type(1, 1, "100");
    Choose(2, kCv);
    Type(1, 2, "150");
    // The sand-curve dialog over this one: a pressure changed and OK.
    QTimer::singleShot(0, [] {
      auto* sand = dynamic_cast<Dialog8*>(QApplication::activeModalWidget());
      ASSERT_NE(sand, nullptr);
      ASSERT_TRUE(test::Activate(*sand));
      test::TypeIntoCell(*sand->Qflg_BK, 1, 1, "12.5");
      sand->OKButton->click();
    });
    QTest::mouseClick(dialog->cmd_dg5, Qt::LeftButton);
    EXPECT_EQ(project->SandCurves[0].P[0], 12.5);

    if (way == 0) dialog->CancelButton->click();
    if (way == 1) QTest::keyClick(dialog.get(), Qt::Key_Escape);
    if (way == 2) dialog->close();
    EXPECT_FALSE(dialog->isVisible()) << way;
    EXPECT_TRUE(Same(project->ELogPCurves, opened->ELogPCurves)) << way;
    EXPECT_TRUE(Same(project->LogCvCurves, opened->LogCvCurves)) << way;
    EXPECT_EQ(project->SandCurves[0].P[0], 12.5) << way;
  }
}

// Pressures and Mv typed are stored as the decimal numbers typed, scaled to
// the stored units, and the project file holds them so: 0.7 kN/m2 as 0.07,
// 7 kN/m2 as 0.7, 0.0007 m2/kN as 0.007 (not 0.06999999999999999,
// 0.7000000000000001, 0.007000000000000001).
TEST_F(Dialog5FormTest, TypedScaledValuesAreStoredAndWrittenAsTyped) {
  Choose(2, kMv);
  Type(1, 1, "0.7");
  Type(1, 2, "0.0007");
  Type(2, 1, "7");
  Type(2, 2, "0.0003");
  dialog->OKButton->click();
  ASSERT_FALSE(dialog->isVisible());
  const auto& mv = project->LogMvCurves[2];
  EXPECT_EQ(mv.P[0], 0.07);
  EXPECT_EQ(mv.P[1], 0.7);
  EXPECT_EQ(mv.V[0], 0.007);

  std::int16_t failed = 0;
  const std::filesystem::path file = folder.path() / "typed.ksm";
  kosmcalc::model::WriteProjectFileAt(*project, file, failed, messages);
  ASSERT_EQ(failed, 0);
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("\r\n0.07,0.007\r\n0.7,0.003\r\n"), std::string::npos);
}

}  // namespace

namespace {

// A pressure of 0 typed into a curve of two points, then OK at once: the
// curve editor refuses it by its cell, in the grid's wording, and stays
// open on it; a curve of one point takes it as its constant.
TEST_F(Dialog5FormTest, APressureOf0IsRefusedWhereTheCurveIsReadOnALogScale) {
  Choose(1, kE);
  test::TypeWithoutReturn(*dialog->Qflg_GD, 1, 1, "0");
  QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
  test::SettleEvents();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text,
            "圧力Pには0より大きい数値を指定してください（2点以上の曲線は圧力の対数で読むため、"
            "0以下の圧力は使えません）\n\n粘土A e-LogP No.1 P (kN/m2)：「0」");
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(std::pair(dialog->Qflg_GD->Row(), dialog->Qflg_GD->Col()), std::pair(1, 1));

  Type(1, 1, "50");  // mended
  Choose(2, kCv);    // an empty curve: one point at P 0 is its constant
  Type(1, 1, "0");
  test::TypeWithoutReturn(*dialog->Qflg_GD, 1, 2, "100");
  QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
  test::SettleEvents();
  EXPECT_EQ(messages.shown.size(), 1u);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_DOUBLE_EQ(project->ELogPCurves[0].P[0], 5);
  const auto& cv = project->LogCvCurves[2];
  EXPECT_EQ(cv.Count, 1);
  EXPECT_EQ(cv.P[0], 0);
  EXPECT_EQ(cv.V[0], 100);
}

}  // namespace

namespace {

// A key that types text on a selected cell opens its editor with that text
// at once, whatever key follows: a full-width digit and at once Return, or
// Tab, store that digit.
TEST_F(Dialog5FormTest, AFullWidthDigitTypedOnASelectedCellIsStored) {
  Choose(1, kE);
  struct Case {
    const char* typed;
    int key;
    const char* text;
    double stored;
  };
  const Case cases[] = {{"１", Qt::Key_Return, "\r", 1},
                        {"０", Qt::Key_Tab, "\t", 0},
                        {"１", Qt::Key_Return, "\r", 1}};
  for (const Case& c : cases) {
    // Last, in a window the application does not count as active, as after
    // a message box closed on a desktop without a window manager.
    if (&c == &cases[2]) QApplication::setActiveWindow(nullptr);
    test::ClickCell(*dialog->Qflg_GD, 2, 2);
    EXPECT_EQ(dialog->isActiveWindow(), &c != &cases[2]);
    test::PressTextKey(*dialog, QString::fromUtf8(c.typed));
    test::PressWindowKey(*dialog, c.key, c.text);
    test::SettleEvents();
    EXPECT_EQ(dialog->Qflg_GD->TextMatrix(2, 2), std::to_string(int(c.stored))) << c.typed;
    EXPECT_EQ(project->ELogPCurves[0].V[1], c.stored) << c.typed;
  }
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
