#pragma once
// The settlement program's main window with its real dialogs and palettes,
// driven as a user drives it: mouse clicks on the mode buttons, the
// palettes' buttons, the toolbar and the section picture, keys into the
// tables. Modal dialogs are worked by steps queued before the click that
// opens them; a message box nobody expected fails the test and is closed,
// so a failing step cannot leave the test waiting.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <memory>
#include <vector>

#include "kosmcalc/mode_form_opener.h"
#include "tests/kosmcalc/mainwin/qt/form1_fixture.h"
#include "tests/support/grid_user.h"

namespace test {

// Runs act on the modal dialog that the next step opens, once it shows
// (waiting up to two seconds); closes it if act left it open.
inline void WhenModal(std::function<void(QWidget*)> act, int attempts = 200) {
  QTimer::singleShot(10, [act, attempts] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) {
      if (attempts > 0)
        WhenModal(act, attempts - 1);
      else
        ADD_FAILURE() << "no modal dialog opened";
      return;
    }
    EXPECT_TRUE(Activate(*modal));
    act(modal);
    if (QApplication::activeModalWidget() == modal) {
      ADD_FAILURE() << "dialog " << modal->objectName().toStdString() << " left open";
      modal->close();
    }
  });
}

inline QAbstractButton* Button(QWidget* dialog, const char* name) {
  auto* button = dialog->findChild<QAbstractButton*>(name);
  EXPECT_NE(button, nullptr) << name;
  return button;
}

inline platform::QelGrid* Grid(QWidget* dialog, const char* name) {
  auto* grid = dialog->findChild<platform::QelGrid*>(name);
  EXPECT_NE(grid, nullptr) << name;
  return grid;
}

// Types the rows' cells from column 1 on.
inline void TypeRows(platform::QelGrid* grid, const std::vector<std::vector<QString>>& rows) {
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      TypeIntoCell(*grid, static_cast<int>(r) + 1, static_cast<int>(c) + 1, rows[r][c]);
}

class WindowFixture : public Form1Test {
 protected:
  // real_engine: the calculation runs the real engine.
  explicit WindowFixture(bool real_engine = false) : Form1Test(real_engine) {
    stray_boxes.setInterval(200);
    QObject::connect(&stray_boxes, &QTimer::timeout, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        ADD_FAILURE() << "message: " << box->text().toStdString();
        box->reject();
      }
    });
    stray_boxes.start();
    links = kosmcalc::ConnectDialogs(*form, project, picks);
    form->Show();
    form->resize(1000, 700);
    EXPECT_TRUE(Activate(*form));
  }

  void ClickModeButton(int index) {
    QTest::mouseClick(form->opt_menu[index], Qt::LeftButton);
    SettleEvents();
  }
  void ClickToolbar(int index) {
    ClickToolbarButton(index);
    SettleEvents();
  }
  // The open palette with this caption.
  QWidget* Palette(const char* caption) const {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->windowTitle() == QString::fromUtf8(caption)) return w;
    ADD_FAILURE() << "no palette " << caption;
    return nullptr;
  }
  void ClickPaletteButton(QWidget* palette, int index) {
    ASSERT_NE(palette, nullptr);
    const auto buttons = palette->findChildren<QRadioButton*>();
    ASSERT_LT(index, buttons.size());
    QTest::mouseClick(buttons[index], Qt::LeftButton);
    SettleEvents();
  }
  // A click on the section picture at a point in metres, the mouse moved
  // there first.
  void ClickSection(double x, double y, Qt::MouseButton button = Qt::LeftButton) {
    MoveTo(x, y);
    ClickAt(x, y, button);
    SettleEvents();
  }

  QTimer stray_boxes;
  std::unique_ptr<kosmcalc::DialogConnections> links;
};

}  // namespace test
