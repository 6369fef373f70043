/*
 * Tests Dialog4, the soil layer table, on a project with one soil block named Ac1 using Method 5.
 * A first dialog shows Method 5 as DeBeer, and OK stores a typed name while keeping the method. A
 * second dialog runs modally through exec, and a zero-delay timer queued before it types a name
 * and clicks Cancel from inside its event loop; the stored name then stays unchanged.
 */
#include "kosmcalc/dialogs/qt/soil_layer_table_form.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>
#include <memory>

#include "tests/support/grid_user.h"
#include "tests/support/qt_app.h"

namespace {

using kosmcalc::dialogs::forms::Dialog4;
using kosmcalc::model::Project;

class Dialog4FormTest : public testing::Test {
 protected:
  Dialog4FormTest() {
    test::QtApp();
    project->Counts.SoilBlockCount = 1;
    project->SoilBlocks[0].Name = "Ac1";
    project->SoilProps[0].Method = 5;
  }
  std::unique_ptr<Project> project = std::make_unique<Project>();
};

TEST_F(Dialog4FormTest, LoadsStoresOnOkAndRestoresOnCancel) {
  {
    Dialog4 dialog(*project, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "土層情報の入力");
    EXPECT_EQ(dialog.CancelButton->text(), "ｷｬﾝｾﾙ");
    EXPECT_EQ(dialog.Qflg_DB->TextMatrix(1, 3), "DeBeer");
    EXPECT_EQ(dialog.Qflg_DB->LastDataRow(), 1);
    ASSERT_TRUE(test::Activate(dialog));
    test::TypeIntoCell(*dialog.Qflg_DB, 1, 1, "Ac2");
    dialog.OKButton->click();
    EXPECT_FALSE(dialog.isVisible());
  }
  EXPECT_EQ(project->SoilBlocks[0].Name, "Ac2");
  EXPECT_EQ(project->SoilProps[0].Method, 5);

  Dialog4 dialog(*project, nullptr);
  // exec blocks until the dialog closes, so the typing must be queued before it starts.
  QTimer::singleShot(0, [&] {
    ASSERT_TRUE(test::Activate(dialog));
    test::TypeIntoCell(*dialog.Qflg_DB, 1, 1, "lost");
    QTest::mouseClick(dialog.CancelButton, Qt::LeftButton);
  });
  dialog.exec();
  EXPECT_EQ(project->SoilBlocks[0].Name, "Ac2");
}

}  // namespace
