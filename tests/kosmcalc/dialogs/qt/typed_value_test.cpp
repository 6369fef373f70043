// A value typed into a live-storing table and left by a click, without
// Return, is stored before whatever the click starts: OK keeps it, Cancel
// and the close box restore over it, a curve change stores it into the curve
// it was typed for. The click follows the typing at once (press and release
// together, no queued event run in between), as a quick user or a touchpad
// tap gives it.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kosmcalc/dialogs/qt/consolidation_curves_form.h"
#include "kosmcalc/dialogs/qt/job_positions_form.h"
#include "kosmcalc/dialogs/qt/pile_table_form.h"
#include "kosmcalc/dialogs/qt/point_table_form.h"
#include "platform/qt_message_box.h"
#include "tests/kosmcalc/dialogs/qt/qt_app.h"
#include "tests/kosmcalc/dialogs/mode_buttons_log.h"
#include "tests/kosmcalc/support/recording_window.h"
#include "tests/support/grid_user.h"
#include "tests/support/scripted_message_box.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace kosmcalc::dialogs::forms;
using kosmcalc::model::Project;

// Two boundary points, one sheet pile at X 5, one position "A", and clay
// layer 粘土A whose e-LogP curve has two points (e 1.5 and 1.25) and whose
// LogMv-LogP curve is empty.
std::unique_ptr<Project> StartProject() {
  auto p = std::make_unique<Project>();
  p->Counts.PointCount = 2;
  p->BoundaryPoints[1] = {4, 5};
  p->Counts.SheetPileCount = 1;
  p->SheetPiles[0] = {5, 1, -6};
  p->Counts.PositionCount = 1;
  p->Conditions.PositionName[0] = "A";
  p->Conditions.PositionX[0] = 3.25;
  p->Counts.SoilBlockCount = 1;
  p->SoilBlocks[0].Name = "粘土A";
  p->SoilProps[0].SoilType = 0;
  p->ELogPCurves[0].Count = 2;
  p->ELogPCurves[0].P = {9.81, 19.62};
  p->ELogPCurves[0].V = {1.5, 1.25};
  return p;
}

struct Ports {
  test::RecordingWindow window;
  test::ModeButtonsLog modes;
  test::TempFolder folder;
  test::ScriptedMessageBox messages;
};

enum class Leave { Ok, Cancel, CloseBox, OtherCurve };

struct Case {
  const char* what;
  std::function<std::unique_ptr<TableDialogForm>(Project&, Ports&)> open;
  const char* grid;  // object name of the table typed into
  int row, col;
  const char* text;
  Leave leave;
  std::function<void(const Project&)> expect;
};

std::unique_ptr<TableDialogForm> OpenDialog0(Project& p, Ports& ports) {
  return std::make_unique<Dialog0>(p, ports.window, nullptr);
}
std::unique_ptr<TableDialogForm> OpenDialog5(Project& p, Ports& ports) {
  return std::make_unique<Dialog5>(p, ports.folder.path(), ports.messages, nullptr);
}
std::unique_ptr<TableDialogForm> OpenDialog7(Project& p, Ports& ports) {
  return std::make_unique<Dialog7>(p, ports.window, ports.modes, nullptr);
}
std::unique_ptr<TableDialogForm> OpenDialog15(Project& p, Ports& ports) {
  return std::make_unique<Dialog15>(p, ports.modes, nullptr);
}

const Case kCases[] = {
    {"Dialog0 new point, OK", OpenDialog0, "Qflg_NB", 3, 1, "10", Leave::Ok,
     [](const Project& p) {
       EXPECT_EQ(p.Counts.PointCount, 3);
       EXPECT_EQ(p.BoundaryPoints[2].X, 10.0);
     }},
    {"Dialog7 new position, OK", OpenDialog7, "Qflg_KP", 2, 1, "法尻", Leave::Ok,
     [](const Project& p) {
       EXPECT_EQ(p.Counts.PositionCount, 2);
       EXPECT_EQ(p.Conditions.PositionName[1], "法尻");
     }},
    {"Dialog15 pile X, OK", OpenDialog15, "Qflg_YT", 1, 1, "7", Leave::Ok,
     [](const Project& p) { EXPECT_EQ(p.SheetPiles[0].X, 7.0); }},
    {"Dialog15 pile X, Cancel", OpenDialog15, "Qflg_YT", 1, 1, "7", Leave::Cancel,
     [](const Project& p) { EXPECT_EQ(p.SheetPiles[0].X, 5.0); }},
    {"Dialog7 new position, close box", OpenDialog7, "Qflg_KP", 2, 1, "法尻", Leave::CloseBox,
     [](const Project& p) {
       EXPECT_EQ(p.Counts.PositionCount, 1);
       EXPECT_EQ(p.Conditions.PositionName[1], "");
     }},
    // The e of the second point, then a click on the LogMv-LogP cell.
    {"Dialog5 e value, other curve", OpenDialog5, "Qflg_GD", 2, 2, "1.1", Leave::OtherCurve,
     [](const Project& p) {
       EXPECT_EQ(p.ELogPCurves[0].Count, 2);
       EXPECT_DOUBLE_EQ(p.ELogPCurves[0].V[1], 1.1);
       EXPECT_EQ(p.LogMvCurves[0].Count, 0);
     }},
};

TEST(TypedValueTest, ALeftValueIsStoredBeforeTheClickActs) {
  // Dialog0's own messages (none expected here) go to a scripted answer.
  std::vector<std::string> shown;
  platform::ScopedMessageAnswerer answerer{[&](const ports::Message& m) {
    shown.push_back(m.text);
    return ports::MessageAnswer::Ok;
  }};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    auto project = StartProject();
    Ports ports;
    auto dialog = c.open(*project, ports);
    ASSERT_TRUE(test::Activate(*dialog));
    if (c.leave == Leave::OtherCurve) {
      auto& curves = static_cast<Dialog5&>(*dialog);
      test::ClickCell(*curves.Qflg_YD, 0, 2);  // 粘土A, e-LogP
      test::SettleEvents();
    }
    auto* grid = dialog->findChild<platform::QelGrid*>(c.grid);
    ASSERT_NE(grid, nullptr);
    test::TypeWithoutReturn(*grid, c.row, c.col, QString::fromUtf8(c.text));
    switch (c.leave) {
      case Leave::Ok:
        QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
        break;
      case Leave::Cancel:
        QTest::mouseClick(dialog->CancelButton, Qt::LeftButton);
        break;
      case Leave::CloseBox:
        dialog->close();
        break;
      case Leave::OtherCurve:
        test::ClickCell(*static_cast<Dialog5&>(*dialog).Qflg_YD, 0, 3);
        break;
    }
    if (c.leave != Leave::OtherCurve) {
      EXPECT_FALSE(dialog->isVisible());
      // As its opener does once the dialog has closed; events still queued
      // for it go with it.
      dialog.reset();
    }
    test::SettleEvents();
    c.expect(*project);
  }
  EXPECT_TRUE(shown.empty());
}

}  // namespace
