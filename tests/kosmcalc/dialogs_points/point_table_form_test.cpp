/*
 * Checks the boundary-point dialog end to end. It writes each edit into the project as soon as the
 * cell is left and warns of points with equal coordinates. It refuses OK while such a pair
 * remains, and restores the opening points when closed by the close box.
 */
#include "kosmcalc/dialogs/forms/point_table_form.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableWidget>
#include <memory>
#include <string>
#include <vector>

#include "tests/kosmcalc/support/recording_window.h"
#include "tests/support/qt_app.h"

namespace {

using kosmcalc::model::Project;

TEST(Dialog0FormTest, EditsLiveReportsDuplicatesAndCloseBoxRestores) {
  test::QtApp();
  auto project = std::make_unique<Project>();
  project->Counts.PointCount = 2;
  project->BoundaryPoints[1] = {4, 5};
  test::RecordingWindow window;
  std::vector<std::string> shown;
  // Every message is recorded and answered Ok, so no modal box blocks the test.
  platform::ScopedMessageAnswerer answerer([&](const ports::Message& m) {
    shown.push_back(m.text);
    return ports::MessageAnswer::Ok;
  });

  kosmcalc::dialogs::forms::Dialog0 dialog(*project, window, nullptr);
  EXPECT_EQ(dialog.windowTitle(), "境界点の入力");
  EXPECT_EQ(dialog.Qflg_NB->TextMatrix(0, 1), "X");
  EXPECT_EQ(dialog.Qflg_NB->TextMatrix(2, 1), "4.000");
  EXPECT_EQ(dialog.Qflg_NB->LastDataRow(), 2);
  dialog.show();

  // The user types (0, 0) into row 2: the first point's coordinates.
  dialog.Qflg_NB->view()->setCurrentCell(1, 0);
  dialog.Qflg_NB->SetTextMatrix(2, 1, "0");
  dialog.Qflg_NB->SetTextMatrix(2, 2, "0");
  // The edit is stored in the project at once, and the duplicate of point 1 is reported straight
  // away.
  emit dialog.Qflg_NB->AfterEdit();
  EXPECT_EQ(project->BoundaryPoints[1].X, 0.0);
  ASSERT_EQ(shown.size(), 1u);
  dialog.OKButton->click();
  EXPECT_TRUE(dialog.isVisible());  // still a duplicate
  ASSERT_EQ(shown.size(), 2u);
  // The OK refusal names the equal pair as 1=2.
  EXPECT_EQ(shown[1], "同一座標の境界点が存在します。\r\r           1=2");

  // Closing undoes the live edit: point 2 reads 4 again and the count stays 2.
  dialog.close();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(project->BoundaryPoints[1].X, 4.0);
  EXPECT_EQ(project->Counts.PointCount, 2);
}

}  // namespace
