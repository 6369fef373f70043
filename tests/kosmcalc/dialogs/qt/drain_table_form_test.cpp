/*
 * Tests the soil improvement dialog Dialog11, a grid with one row per soil block where a method is
 * chosen and its values typed. OK validates the drain rows, stores the rows into project
 * Improvements and computes Beta. Closing the dialog another way stores nothing. A refused value
 * raises one message naming the row and field; the dialog stays open until that cell is mended,
 * and rows that were not edited keep method 0.
 */
#include "kosmcalc/dialogs/qt/drain_table_form.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>

#include "tests/support/grid_user.h"
#include "tests/support/qt_app.h"
#include "tests/support/scripted_message_box.h"

namespace {

using kosmcalc::dialogs::kDrainAlphaMessage;
using kosmcalc::dialogs::kDrainDiameterWideMessage;
using kosmcalc::dialogs::forms::Dialog11;
using kosmcalc::model::Improvement;
using kosmcalc::model::Project;

TEST(Dialog11FormTest, OkStoresAndComputesBetaCloseBoxStoresNothing) {
  test::QtApp();
  auto project = std::make_unique<Project>();
  project->Counts.SoilBlockCount = 1;
  project->SoilBlocks[0].Name = "Ac1";
  test::ScriptedMessageBox messages;
  {
    // The first dialog lives only in this scope, so the second one below opens on whatever it
    // stored.
    Dialog11 dialog(*project, messages, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "促進工法の入力");
    EXPECT_EQ(dialog.Label1->text(), "係数について");
    EXPECT_EQ(dialog.Qflg_SB->TextMatrix(1, 1), "Ac1");
    EXPECT_EQ(dialog.Qflg_SB->TextMatrix(1, 5), "1.000");
    ASSERT_TRUE(test::Activate(dialog));
    test::TypeIntoCell(*dialog.Qflg_SB, 1, 7, "9");
    // The close box drops the 9 typed into column 7, so StressRatio stays 0.0.
    dialog.close();
  }
  EXPECT_EQ(project->Improvements[0].StressRatio, 0.0);

  Dialog11 dialog(*project, messages, nullptr);
  ASSERT_TRUE(test::Activate(dialog));
  // The triangular drain choice stores Method 1, and spacing 1.5, diameter 0.05, column 7 of 3 and
  // column 8 of 0.2 are the values Beta is computed from.
  ASSERT_TRUE(test::ChooseItem(*dialog.Qflg_SB, 1, 2, "ドレーン工法（三角形）"));
  test::TypeIntoCell(*dialog.Qflg_SB, 1, 3, "1.5");
  test::TypeIntoCell(*dialog.Qflg_SB, 1, 4, "0.05");
  test::TypeIntoCell(*dialog.Qflg_SB, 1, 7, "3");
  test::TypeIntoCell(*dialog.Qflg_SB, 1, 8, "0.2");
  // The block name is shown, not edited: keys there change nothing.
  test::TypeIntoCell(*dialog.Qflg_SB, 1, 1, "X");
  EXPECT_EQ(dialog.Qflg_SB->TextMatrix(1, 1), "Ac1");
  dialog.OKButton->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(project->Improvements[0].Method, 1);
  // Beta is derived by the dialog on OK; the test checks only its result, 0.714.
  EXPECT_DOUBLE_EQ(project->Improvements[0].Beta, 0.714);
  EXPECT_TRUE(messages.shown.empty());
}

// A drain row with a value it cannot be computed with, typed and OK
// clicked at once, the cell editor still open: an α of 0, or a drain
// diameter typed in mm (50 for 0.05 m), from which no drain factor follows.
// The row is named, nothing is stored and the dialog stays; the value
// mended then stores the row.
TEST(Dialog11FormTest, OkRefusesADrainRowUntilItsValueIsMended) {
  struct Case {
    int col;
    const char* wrong;
    std::string message;
    const char* right;
    // A member pointer lets one loop check whichever Improvement field its case mends.
    double Improvement::*field;
    double stored;
  };
  const Case cases[] = {
      {5, "0", std::string(kDrainAlphaMessage) + "\n\n促進工法の入力 No.2 係数 α：「0」", "0.5",
       &Improvement::Alpha, 0.5},
      {4, "50",
       std::string(kDrainDiameterWideMessage) + "\n\n促進工法の入力 No.2 直径 dw (m)：「50」",
       "0.05", &Improvement::Diameter, 0.05},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wrong);
    // Each case builds its own project and dialog, so the messages and stored rows of one case
    // cannot reach the next.
    test::QtApp();
    auto project = std::make_unique<Project>();
    project->Counts.SoilBlockCount = 2;
    project->SoilBlocks[0].Name = "Ac1";
    project->SoilBlocks[1].Name = "Ac2";
    test::ScriptedMessageBox messages;
    Dialog11 dialog(*project, messages, nullptr);
    ASSERT_TRUE(test::Activate(dialog));
    // Row 2 takes the square drain choice, stored as Method 2, while row 1 is left alone.
    ASSERT_TRUE(test::ChooseItem(*dialog.Qflg_SB, 2, 2, "ドレーン工法（四角形）"));
    test::TypeIntoCell(*dialog.Qflg_SB, 2, 3, "1.5");
    test::TypeIntoCell(*dialog.Qflg_SB, 2, 4, "0.05");
    test::TypeIntoCell(*dialog.Qflg_SB, 2, 7, "3");
    test::ClickCell(*dialog.Qflg_SB, 2, c.col);
    // Keys are typed after a click, with no Return, so OK must read the text still in the cell
    // editor.
    test::TypeKeys(c.wrong);
    QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, c.message);
    EXPECT_TRUE(dialog.isVisible());
    // The refused OK writes nothing to row 2, not even its method or the column 7 ratio.
    EXPECT_EQ(project->Improvements[1].Method, 0);
    EXPECT_EQ(project->Improvements[1].StressRatio, 0.0);

    test::ClickCell(*dialog.Qflg_SB, 2, c.col);
    test::TypeKeys(c.right);
    QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
    // The count is still one, so the mended OK raises no second message.
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(project->Improvements[1].Method, 2);
    EXPECT_EQ(project->Improvements[1].*c.field, c.stored);
    EXPECT_EQ(project->Improvements[1].Spacing, 1.5);
    EXPECT_EQ(project->Improvements[1].StressRatio, 3.0);
    // Row 1 was never edited and stays method 0, so only edited rows are stored.
    EXPECT_EQ(project->Improvements[0].Method, 0);
  }
}

}  // namespace
