/*
 * Tests the boundary-point dialog Dialog0 on two points, the second at (4, 5). Every message goes
 * to an answerer that records its text and answers Ok, so nothing blocks. The tests cover
 * duplicate coordinates reported while typing and again at OK, restoring the points through the
 * close box or Escape, points the user did not edit keeping their exact decimals, and Ctrl+Insert
 * shifting rows down.
 */
#include "kosmcalc/dialogs/qt/point_table_form.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableWidget>
#include <memory>
#include <string>
#include <vector>

#include "tests/kosmcalc/support/recording_window.h"
#include "tests/support/grid_user.h"
#include "tests/support/qt_app.h"

namespace {

using kosmcalc::model::Project;

class Dialog0FormTest : public testing::Test {
 protected:
  Dialog0FormTest() {
    test::QtApp();
    // Point 0 is left at its default, which the tests treat as (0, 0).
    project->Counts.PointCount = 2;
    project->BoundaryPoints[1] = {4, 5};
  }
  std::unique_ptr<Project> project = std::make_unique<Project>();
  test::RecordingWindow window;
  std::vector<std::string> shown;
  platform::ScopedMessageAnswerer answerer{[this](const ports::Message& m) {
    shown.push_back(m.text);
    return ports::MessageAnswer::Ok;
  }};
};

TEST_F(Dialog0FormTest, EditsLiveReportsDuplicatesAndCloseBoxRestores) {
  kosmcalc::dialogs::forms::Dialog0 dialog(*project, window, nullptr);
  EXPECT_EQ(dialog.windowTitle(), "境界点の入力");
  EXPECT_EQ(dialog.Qflg_NB->TextMatrix(0, 1), "X");
  EXPECT_EQ(dialog.Qflg_NB->TextMatrix(2, 1), "4.000");
  EXPECT_EQ(dialog.Qflg_NB->LastDataRow(), 2);
  ASSERT_TRUE(test::Activate(dialog));

  // The user types (0, 0) into row 2: the first point's coordinates.
  test::TypeIntoCell(*dialog.Qflg_NB, 2, 1, "0");
  test::TypeIntoCell(*dialog.Qflg_NB, 2, 2, "0");
  EXPECT_EQ(project->BoundaryPoints[1].X, 0.0);
  // By the time both cells are typed, the duplicate has been reported once.
  ASSERT_EQ(shown.size(), 1u);
  dialog.OKButton->click();
  EXPECT_TRUE(dialog.isVisible());  // still a duplicate
  // OK refuses while the duplicate stands; the second message is that refusal.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1], "同一座標の境界点が存在します。\r\r           1=2");

  // close() acts as the close box and restores X = 4 and the count of 2.
  dialog.close();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(project->BoundaryPoints[1].X, 4.0);
  EXPECT_EQ(project->Counts.PointCount, 2);
}

// A drawing imported from millimetres leaves points off the 0.001 m grid;
// typing another point keeps them where they are.
TEST_F(Dialog0FormTest, PointsTheUserDidNotEditKeepTheirDecimals) {
  project->BoundaryPoints[0] = {100.0004, -2.000125};
  project->BoundaryPoints[1] = {4.123456, 5};
  kosmcalc::dialogs::forms::Dialog0 dialog(*project, window, nullptr);
  ASSERT_TRUE(test::Activate(dialog));
  // Shown rounded to three decimals, but the stored 100.0004 is not changed.
  EXPECT_EQ(dialog.Qflg_NB->TextMatrix(1, 1), "100.000");
  test::TypeIntoCell(*dialog.Qflg_NB, 2, 2, "6");
  test::TypeIntoCell(*dialog.Qflg_NB, 3, 1, "7.5");
  // Rows inserted above shift the points with their exact values.
  dialog.Qflg_NB->view()->setCurrentCell(0, 0);
  // With the current cell in row 0, Ctrl+Insert adds an empty row at the top, so the original
  // points move to rows 2 and 3 and the 7.5 point to row 4, for a count of 4.
  test::PressKey(Qt::Key_Insert, Qt::ControlModifier);
  test::SettleEvents();
  // The inserted row gets only Y = -1; its X stays 0.
  test::TypeIntoCell(*dialog.Qflg_NB, 1, 2, "-1");
  dialog.OKButton->click();
  EXPECT_FALSE(dialog.isVisible());
  ASSERT_EQ(project->Counts.PointCount, 4);
  EXPECT_EQ(project->BoundaryPoints[0].X, 0.0);
  EXPECT_EQ(project->BoundaryPoints[0].Y, -1.0);
  EXPECT_EQ(project->BoundaryPoints[1].X, 100.0004);
  EXPECT_EQ(project->BoundaryPoints[1].Y, -2.000125);
  EXPECT_EQ(project->BoundaryPoints[2].X, 4.123456);
  EXPECT_EQ(project->BoundaryPoints[2].Y, 6.0);
  EXPECT_EQ(project->BoundaryPoints[3].X, 7.5);
  EXPECT_TRUE(shown.empty());
}

TEST_F(Dialog0FormTest, EscapeIsCancelAndPutsThePointsBack) {
  kosmcalc::dialogs::forms::Dialog0 dialog(*project, window, nullptr);
  ASSERT_TRUE(test::Activate(dialog));
  // Typing into row 3 appends a third point.
  test::TypeIntoCell(*dialog.Qflg_NB, 3, 1, "9");
  EXPECT_EQ(project->Counts.PointCount, 3);
  // Escape in an open editor drops that cell's edit only.
  test::ClickCell(*dialog.Qflg_NB, 1, 1);
  test::TypeKeys("5");
  // The first Escape closes only the open editor and discards the typed 5, so the cell still shows
  // "0.000".
  test::PressKey(Qt::Key_Escape);
  test::SettleEvents();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.Qflg_NB->TextMatrix(1, 1), "0.000");
  // With no editor open, Escape cancels the dialog: the count goes back to 2 and the appended slot
  // is cleared to 0.
  test::PressKey(Qt::Key_Escape);
  test::SettleEvents();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(project->Counts.PointCount, 2);
  EXPECT_EQ(project->BoundaryPoints[2].X, 0.0);
}

}  // namespace
