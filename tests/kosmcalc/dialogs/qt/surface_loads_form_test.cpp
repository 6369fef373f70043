/*
 * Tests Dialog12, which shows point, strip and line loads in the grids Qflg_SK, Qflg_OK and
 * Qflg_LK, against a project holding one strip load. The fixture fills the project first, and Open
 * then builds the dialog over it, so a test may change the project before opening. OK checks the
 * cells and reports through the ScriptedMessageBox, storing into the project only when every check
 * passes. Each way of leaving appends one "opt_menu 7" line to the buttons log.
 */
#include "kosmcalc/dialogs/qt/surface_loads_form.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <memory>

#include "tests/kosmcalc/dialogs/mode_buttons_log.h"
#include "tests/support/grid_user.h"
#include "tests/support/qt_app.h"
#include "tests/support/scripted_message_box.h"

namespace {

using kosmcalc::dialogs::forms::Dialog12;
using kosmcalc::model::Project;

class Dialog12FormTest : public testing::Test {
 protected:
  Dialog12FormTest() {
    test::QtApp();
    // The first field, -10.0004, is shown in the grid as "-10.000", rounded to the three decimals
    // the cell keeps.
    project->StripLoads[0] = {-10.0004, 0, 10, 0, 50, 1};
    project->Counts.StripLoadCount = 1;
  }
  void Open() {
    // Reassigning the unique_ptr destroys any dialog from an earlier Open, which the three-way
    // loop below relies on.
    dialog = std::make_unique<Dialog12>(*project, buttons, messages, nullptr);
    EXPECT_TRUE(test::Activate(*dialog));
  }

  std::unique_ptr<Project> project = std::make_unique<Project>();
  test::ModeButtonsLog buttons;
  test::ScriptedMessageBox messages;
  std::unique_ptr<Dialog12> dialog;
};

TEST_F(Dialog12FormTest, ShowsTheThreeTablesWhole) {
  Open();
  EXPECT_EQ(dialog->windowTitle().toStdString(), "上載荷重の入力");
  EXPECT_EQ(dialog->Label1->text().toStdString(), "集中荷重");
  EXPECT_EQ(dialog->Label2->text().toStdString(), "等分布帯状荷重");
  EXPECT_EQ(dialog->Label3->text().toStdString(), "等分布線荷重");
  EXPECT_EQ(dialog->Qflg_OK->TextMatrix(1, 1), "-10.000");
  // Every row of every table in view without scrolling, inside the dialog.
  for (platform::QelGrid* grid : {dialog->Qflg_SK, dialog->Qflg_LK, dialog->Qflg_OK}) {
    QTableWidget* view = grid->view();
    // The last row's visualRect lies inside the viewport only if that row can be reached without
    // scrolling.
    const QRect last = view->visualRect(view->model()->index(4, 0));
    EXPECT_TRUE(view->viewport()->rect().contains(last)) << grid->objectName().toStdString();
    EXPECT_TRUE(dialog->rect().contains(grid->geometry())) << grid->objectName().toStdString();
  }
}

TEST_F(Dialog12FormTest, OkChecksThenStoresWhatWasTyped) {
  Open();
  test::TypeIntoCell(*dialog->Qflg_SK, 1, 1, "3");
  test::TypeIntoCell(*dialog->Qflg_SK, 1, 2, "4");
  test::TypeIntoCell(*dialog->Qflg_SK, 1, 3, "100");
  test::TypeIntoCell(*dialog->Qflg_SK, 1, 4, "0");
  dialog->OKButton->click();
  // Stage 0 is outside 1 to 10, so OK keeps the dialog open, shows one message naming the table,
  // row and column, and stores no point load.
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(messages.lines, std::vector<std::string>{"message none ok default=0 [] "
                                                     "段階載荷番号には1～10を指定してください\n\n"
                                                     "集中荷重 No.1 段階載荷番号：「0」"});
  EXPECT_EQ(project->Counts.PointLoadCount, 0);

  // Mending only the stage cell is enough, because the other three typed cells are kept; the
  // second OK stores them and raises the count to 1, while the strip load count stays 1.
  test::TypeIntoCell(*dialog->Qflg_SK, 1, 4, "2");
  dialog->OKButton->click();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(project->Counts.PointLoadCount, 1);
  EXPECT_EQ(project->PointLoads[0].X2, 3);
  EXPECT_EQ(project->PointLoads[0].Y2, 4);
  EXPECT_EQ(project->PointLoads[0].Stage, 2);
  EXPECT_EQ(project->Counts.StripLoadCount, 1);
  EXPECT_EQ(buttons.lines, std::vector<std::string>{"opt_menu 7"});
}

TEST_F(Dialog12FormTest, CancelEscapeAndTheCloseBoxStoreNothing) {
  const Project before = *project;
  // way 0 is Cancel, 1 is Escape and 2 is the close box; each pass opens a fresh dialog over the
  // same project.
  for (int way = 0; way < 3; ++way) {
    Open();
    test::TypeIntoCell(*dialog->Qflg_OK, 1, 5, "80");
    test::TypeIntoCell(*dialog->Qflg_LK, 1, 4, "1");
    if (way == 0) dialog->CancelButton->click();
    if (way == 1) QTest::keyClick(dialog.get(), Qt::Key_Escape);
    if (way == 2) dialog->close();
    EXPECT_FALSE(dialog->isVisible()) << way;
    // Value 50 and LineLoadCount 0 show that neither the strip load edit nor the new line load's
    // stage was stored.
    EXPECT_EQ(project->StripLoads[0].Value, 50) << way;
    EXPECT_EQ(project->Counts.LineLoadCount, 0) << way;
  }
  EXPECT_EQ(buttons.lines, (std::vector<std::string>(3, "opt_menu 7")));
}

}  // namespace
