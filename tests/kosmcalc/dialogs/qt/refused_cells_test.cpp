// Typed input that has no meaning is refused by its cell, in every table
// dialog that checks one, through real key events on the real widgets: the
// value typed into the cell's editor and, without Return, a quick click on
// OK. The dialog stays open with the current cell (and the keyboard) on the
// value refused and a message naming the table, the row and the column;
// typing the mended value there and OK then store it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kosmcalc/dialogs/qt/block_tables_form.h"
#include "kosmcalc/dialogs/qt/consolidation_curves_form.h"
#include "kosmcalc/dialogs/qt/job_positions_form.h"
#include "kosmcalc/dialogs/qt/soil_layer_table_form.h"
#include "kosmcalc/dialogs/qt/stage_table_form.h"
#include "kosmcalc/dialogs/qt/surface_loads_form.h"
#include "platform/qt_message_box.h"
#include "tests/kosmcalc/dialogs/mode_buttons_log.h"
#include "tests/kosmcalc/dialogs/qt/qt_app.h"
#include "tests/kosmcalc/model/small_project.h"
#include "tests/kosmcalc/support/recording_window.h"
#include "tests/support/grid_user.h"
#include "tests/support/scripted_message_box.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace kosmcalc;
using namespace kosmcalc::dialogs::forms;

struct Ports {
  test::RecordingWindow window;
  test::ModeButtonsLog modes;
  test::TempFolder folder;
  test::ScriptedMessageBox box;
};

struct Typed {
  int row, col;
  const char* text;
};

struct Case {
  const char* what;
  std::function<std::unique_ptr<TableDialogForm>(model::Project&, Ports&)> open;
  const char* grid;
  std::vector<Typed> typed;  // the last one left in its editor, OK clicked at once
  int refused_row, refused_col;
  const char* named;  // the message's last line
  const char* mended;
  std::function<void(const model::Project&)> stored;
};

Dialog5* CurvesOf(TableDialogForm& dialog) {
  return dynamic_cast<Dialog5*>(&dialog);
}

const Case kCases[] = {
    {"a strip typed right to left",
     [](model::Project& p, Ports& s) {
       return std::make_unique<Dialog12>(p, s.modes, s.box, nullptr);
     },
     "Qflg_OK",
     {{1, 3, "30"}},
     1,
     3,
     "等分布帯状荷重 No.1 右-X：「30」",
     "36",
     [](const model::Project& p) { EXPECT_EQ(p.StripLoads[0].X2, 36); }},
    {"an e rising with pressure",
     [](model::Project& p, Ports& s) {
       return std::make_unique<Dialog5>(p, s.folder.path(), s.box, nullptr);
     },
     "Qflg_GD",
     {{5, 1, "800"}, {5, 2, "1.5"}},
     5,
     2,
     "粘性土層 Ac1 e-LogP No.5 e：「1.5」",
     "1.3",
     [](const model::Project& p) {
       EXPECT_EQ(p.ELogPCurves[0].Count, 5);
       EXPECT_EQ(p.ELogPCurves[0].P[4], 80);
       EXPECT_EQ(p.ELogPCurves[0].V[4], 1.3);
     }},
    {"a curve point with its e blank",
     [](model::Project& p, Ports& s) {
       return std::make_unique<Dialog5>(p, s.folder.path(), s.box, nullptr);
     },
     "Qflg_GD",
     {{5, 1, "800"}},
     5,
     2,
     "粘性土層 Ac1 e-LogP No.5 e：（空欄）",
     "1.3",
     [](const model::Project& p) { EXPECT_EQ(p.ELogPCurves[0].V[4], 1.3); }},
    {"a clay's unit weight of 0",
     [](model::Project& p, Ports&) { return std::make_unique<Dialog4>(p, nullptr); },
     "Qflg_DB",
     {{1, 5, "0"}},
     1,
     5,
     "土層情報 No.1 有効重量 (kN/m3)：「0」",
     "7.5",
     [](const model::Project& p) { EXPECT_EQ(p.SoilBlocks[0].UnitWeight, 7.5); }},
    {"a negative Cc",
     [](model::Project& p, Ports&) { return std::make_unique<Dialog4>(p, nullptr); },
     "Qflg_DB",
     {{1, 7, "-0.45"}},
     1,
     7,
     "土層情報 No.1 圧縮指数Cc：「-0.45」",
     "0.5",
     [](const model::Project& p) { EXPECT_EQ(p.SoilProps[0].Cc, 0.5); }},
    {"an N value below 0",
     [](model::Project& p, Ports&) { return std::make_unique<Dialog4>(p, nullptr); },
     "Qflg_DB",
     {{2, 6, "-40000"}},
     2,
     6,
     "土層情報 No.2 N値：「-40000」",
     "15",
     [](const model::Project& p) { EXPECT_EQ(p.SoilProps[1].NValue, 15); }},
    {"an embankment weighing below 0",
     [](model::Project& p, Ports& s) { return std::make_unique<Dialog1>(p, s.box, nullptr); },
     "Qflg_MB",
     {{2, 2, "-19"}},
     2,
     2,
     "盛土情報 No.2 有効重量 (kN/m3)：「-19」",
     "20",
     [](const model::Project& p) { EXPECT_EQ(p.EmbBlocks[1].UnitWeight, 20); }},
    {"a position left of the section",
     [](model::Project& p, Ports& s) {
       return std::make_unique<Dialog7>(p, s.window, s.modes, nullptr);
     },
     "Qflg_KP",
     {{2, 2, "-10"}},
     2,
     2,
     "沈下算出点 No.2 X座標：「-10」",
     "5",
     [](const model::Project& p) { EXPECT_EQ(p.Conditions.PositionX[1], 5); }},
    {"a negative construction period",
     [](model::Project& p, Ports& s) { return std::make_unique<Dialog6>(p, s.modes, nullptr); },
     "Qflg_KK",
     {{2, 1, "-30"}, {2, 2, "-2000"}},
     2,
     2,
     "載荷情報の入力 No.2 施工日数：「-2000」",
     "0",
     [](const model::Project& p) {
       EXPECT_EQ(p.Stages.StartDay[1], -30);  // a start before day 0 stays
       EXPECT_EQ(p.Stages.ConstructionDays[1], 0);
     }},
    {"a construction period no 16-bit field holds",
     [](model::Project& p, Ports& s) { return std::make_unique<Dialog6>(p, s.modes, nullptr); },
     "Qflg_KK",
     {{1, 2, "40000"}},
     1,
     2,
     "載荷情報の入力 No.1 施工日数：「40000」",
     "365",
     [](const model::Project& p) { EXPECT_EQ(p.Stages.ConstructionDays[0], 365); }},
};

TEST(RefusedCellsTest, TheDialogStaysOnTheCellRefusedUntilItIsMended) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    auto project = test::SmallProject();
    Ports ports;
    std::vector<std::string> shown;
    platform::ScopedMessageAnswerer answerer{[&](const ports::Message& m) {
      shown.push_back(m.text);
      return ports::MessageAnswer::Ok;
    }};
    auto dialog = c.open(*project, ports);
    ASSERT_TRUE(test::Activate(*dialog));
    if (Dialog5* curves = CurvesOf(*dialog)) {
      test::ClickCell(*curves->Qflg_YD, 0, 2);  // the clay's e-LogP curve
      test::SettleEvents();
    }
    auto* grid = dialog->findChild<platform::QelGrid*>(c.grid);
    ASSERT_NE(grid, nullptr);
    for (std::size_t i = 0; i + 1 < c.typed.size(); ++i)
      test::TypeIntoCell(*grid, c.typed[i].row, c.typed[i].col, QString::fromUtf8(c.typed[i].text));
    const Typed& last = c.typed.back();
    test::TypeWithoutReturn(*grid, last.row, last.col, QString::fromUtf8(last.text));
    QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
    test::SettleEvents();

    for (const ports::Message& m : ports.box.shown) shown.push_back(m.text);
    ports.box.shown.clear();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].substr(shown[0].rfind("\n\n") + 2), c.named);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(std::pair(grid->Row(), grid->Col()), std::pair(c.refused_row, c.refused_col));
    // The keys are in the table: on the cell, or (a whole number no field
    // holds, refused as it is typed) in its editor open again on the typing.
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus == grid->view() || grid->view()->isAncestorOf(focus));

    // Typed where the keyboard now is: the refused cell.
    test::TypeKeys(QString::fromUtf8(c.mended));
    test::PressKey(Qt::Key_Return);
    test::SettleEvents();
    QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
    test::SettleEvents();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_TRUE(ports.box.shown.empty());
    dialog.reset();
    test::SettleEvents();
    c.stored(*project);
  }
}

// A curve typed so that it makes no sense is not left for another curve:
// the selector stays on it and the point table on the fault.
TEST(RefusedCellsTest, ACurveThatMakesNoSenseIsNotLeft) {
  auto project = test::SmallProject();
  Ports ports;
  Dialog5 dialog(*project, ports.folder.path(), ports.box, nullptr);
  ASSERT_TRUE(test::Activate(dialog));
  test::ClickCell(*dialog.Qflg_YD, 0, 2);
  test::SettleEvents();
  test::TypeIntoCell(*dialog.Qflg_GD, 2, 1, "5");  // 5 kN/m2 after 10
  test::ClickCell(*dialog.Qflg_YD, 0, 3);
  test::SettleEvents();
  ASSERT_EQ(ports.box.shown.size(), 1u);
  EXPECT_EQ(ports.box.shown[0].text,
            "圧力Pには上の行より大きい値を指定してください（点は圧力の小さい順に入力します）\n\n"
            "粘性土層 Ac1 e-LogP No.2 P (kN/m2)：「5」");
  EXPECT_EQ(dialog.Qflg_YD->Col(), 2);
  EXPECT_EQ(dialog.logic().cl(), 2);
  EXPECT_EQ(dialog.Qflg_GD->TextMatrix(2, 1), "5");  // the table keeps the typing
  EXPECT_EQ(dialog.Qflg_YD->item(0, 2)->background().color(), QColor(0, 255, 0));
  EXPECT_EQ(std::pair(dialog.Qflg_GD->Row(), dialog.Qflg_GD->Col()), std::pair(2, 1));

  test::TypeKeys("50");
  test::PressKey(Qt::Key_Return);
  test::SettleEvents();
  test::ClickCell(*dialog.Qflg_YD, 0, 3);
  test::SettleEvents();
  EXPECT_EQ(ports.box.shown.size(), 1u);
  EXPECT_EQ(dialog.logic().cl(), 3);
  EXPECT_EQ(project->ELogPCurves[0].P[1], 5);
}

}  // namespace
