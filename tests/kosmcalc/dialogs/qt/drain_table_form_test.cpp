#include "kosmcalc/dialogs/qt/drain_table_form.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <memory>

#include "tests/support/grid_user.h"
#include "tests/support/qt_app.h"

namespace {

using kosmcalc::dialogs::forms::Dialog11;
using kosmcalc::model::Project;

TEST(Dialog11FormTest, OkStoresAndComputesBetaCloseBoxStoresNothing) {
  test::QtApp();
  auto project = std::make_unique<Project>();
  project->Counts.SoilBlockCount = 1;
  project->SoilBlocks[0].Name = "Ac1";
  {
    Dialog11 dialog(*project, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "促進工法の入力");
    EXPECT_EQ(dialog.Label1->text(), "係数について");
    EXPECT_EQ(dialog.Qflg_SB->TextMatrix(1, 1), "Ac1");
    EXPECT_EQ(dialog.Qflg_SB->TextMatrix(1, 5), "1.000");
    ASSERT_TRUE(test::Activate(dialog));
    test::TypeIntoCell(*dialog.Qflg_SB, 1, 7, "9");
    dialog.close();
  }
  EXPECT_EQ(project->Improvements[0].StressRatio, 0.0);

  Dialog11 dialog(*project, nullptr);
  ASSERT_TRUE(test::Activate(dialog));
  ASSERT_TRUE(test::ChooseItem(*dialog.Qflg_SB, 1, 2, "ドレーン工法（三角形）"));
  test::TypeIntoCell(*dialog.Qflg_SB, 1, 7, "3");
  test::TypeIntoCell(*dialog.Qflg_SB, 1, 8, "0.2");
  // The block name is shown, not edited: keys there change nothing.
  test::TypeIntoCell(*dialog.Qflg_SB, 1, 1, "X");
  EXPECT_EQ(dialog.Qflg_SB->TextMatrix(1, 1), "Ac1");
  dialog.OKButton->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(project->Improvements[0].Method, 1);
  EXPECT_DOUBLE_EQ(project->Improvements[0].Beta, 0.714);
}

}  // namespace
